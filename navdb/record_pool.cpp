#include "navdb/record_pool.hpp"

#include <array>
#include <new>

namespace corvan::record_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Cells are whole multiples of the strictest alignment; bigger objects take the heap.
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 512;
constexpr std::size_t kBlockBytes = 256 * 1024;

struct FreeCell {
    FreeCell* next;
};

struct SizeClass {
    FreeCell* free = nullptr;
    char* fresh = nullptr;  // the unused rest of the newest block
    char* freshEnd = nullptr;
};

// Records are made and dropped on the window thread; each thread has lists of its own, so
// that a stray thread cannot corrupt them and no cell costs a lock. A cell given back on
// another thread than the one it came from joins that thread's list.
thread_local std::array<SizeClass, kLargest / kGrain> classes;

std::size_t cellSize(std::size_t size) {
    return (size + kGrain - 1) / kGrain * kGrain;
}

}  // namespace

void* allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) {
        return ::operator new(size);
    }
    const std::size_t cell = cellSize(size);
    SizeClass& c = classes[cell / kGrain - 1];
    if (FreeCell* reused = c.free) {
        c.free = reused->next;
        return reused;
    }
    if (c.fresh == nullptr || static_cast<std::size_t>(c.freshEnd - c.fresh) < cell) {
        // Blocks are never given back: records may be deleted as late as the static
        // destructors run, in any order.
        c.fresh = static_cast<char*>(::operator new(kBlockBytes));
        c.freshEnd = c.fresh + kBlockBytes / cell * cell;
    }
    void* made = c.fresh;
    c.fresh += cell;
    return made;
}

void release(void* cell, std::size_t size) noexcept {
    if (cell == nullptr) {
        return;
    }
    if (!kPooled || size == 0 || size > kLargest) {
#if defined(__cpp_sized_deallocation)
        ::operator delete(cell, size);  // sized: a sanitizer checks it against the new
#else
        ::operator delete(cell);
#endif
        return;
    }
    SizeClass& c = classes[cellSize(size) / kGrain - 1];
    auto* freed = static_cast<FreeCell*>(cell);
    freed->next = c.free;
    c.free = freed;
}

}  // namespace corvan::record_pool
