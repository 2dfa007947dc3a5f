/*
 * Records recent screen writes in a ring of kKept slots, each tagged with a stamp from one counter
 * shared by every log. It also answers whether a rectangle stayed untouched after a given stamp.
 * note and noteEverywhere both go through add, and untouchedSince walks the ring from newest to
 * oldest until it meets a write at or before the stamp.
 */
#include "platform/screen_write_log.hpp"

#include <atomic>
#include <limits>

namespace corvan {

namespace {

std::atomic<ScreenWriteLog::Stamp> lastStamp{0};

}  // namespace

ScreenWriteLog::Stamp ScreenWriteLog::add(const PixelBox& box) {
    // fetch_add returns the old value, so the first stamp handed out is 1 and 0 stays free to mean
    // nothing copied.
    const Stamp stamp = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    writes_[next_] = {stamp, box};
    next_ = (next_ + 1) % kKept;
    ++made_;
    return stamp;
}

ScreenWriteLog::Stamp ScreenWriteLog::note(int x, int y, int width, int height) {
    return add(PixelBox::of(x, y, width, height));
}

ScreenWriteLog::Stamp ScreenWriteLog::noteEverywhere() {
    constexpr int far = std::numeric_limits<int>::max() / 2;
    return add({-far, -far, far, far});
}

bool ScreenWriteLog::untouchedSince(Stamp& stamp, int x, int y, int width, int height) const {
    if (stamp == 0) {
        return false;
    }
    const PixelBox shown = PixelBox::of(x, y, width, height);
    // Before the ring wraps, only made_ slots hold writes: after 5 writes, only 5 are checked.
    const std::size_t kept = made_ < kKept ? static_cast<std::size_t>(made_) : kKept;
    for (std::size_t back = 1; back <= kept; ++back) {
        // back 1 is the newest write, in the slot before next_; with next_ at 0 this reads slot
        // 127.
        const Write& w = writes_[(next_ + kKept - back) % kKept];
        if (w.stamp <= stamp) {
            // Every later write was looked at.
            stamp = writes_[(next_ + kKept - 1) % kKept].stamp;
            return true;
        }
        if (w.box.overlaps(shown)) {
            return false;
        }
    }
    // Writes after the stamp were dropped, or the stamp is older than this screen.
    return false;
}

}  // namespace corvan
