/*
 * Passes text lines from the reader threads to one consumer through a fixed ring of slots, copying
 * each line in on push and out on pop.
 */
#include "shell/line_ring.hpp"

#include <algorithm>

namespace corvan {

bool LineRing::push(std::string_view line) {
    std::lock_guard producerTurn(producers_);
    const int current = written_.load(std::memory_order_relaxed);
    // Indices wrap: with written_ at 19 the next slot is 0, and if read_ is also 0 the line is
    // dropped, so at most 19 lines wait.
    const int next = (current + 1) % slotCount;
    if (next == read_.load(std::memory_order_acquire)) {
        return false;
    }
    auto& slot = lines_[static_cast<size_t>(next)];
    const size_t length = std::min(line.size(), static_cast<size_t>(slotSize - 1));
    std::copy_n(line.data(), length, slot.data());
    slot[length] = '\0';
    written_.store(next, std::memory_order_release);
    return true;
}

std::optional<std::string> LineRing::pop() {
    // Relaxed is enough here because only the consumer side stores read_.
    const int current = read_.load(std::memory_order_relaxed);
    if (current == written_.load(std::memory_order_acquire)) {
        return std::nullopt;
    }
    const int next = (current + 1) % slotCount;
    std::string line(lines_[static_cast<size_t>(next)].data());
    read_.store(next, std::memory_order_release);
    return line;
}

bool LineRing::empty() const {
    return read_.load(std::memory_order_acquire) == written_.load(std::memory_order_acquire);
}

}  // namespace corvan
