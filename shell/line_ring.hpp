#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace corvan {

// The received text lines between the ports' reader threads and the window thread: 20
// fixed slotCount of 85 bytes. One slot stays free so that a full ring is never taken for an
// empty one; a line that finds the ring full is dropped. The consumer takes no lock: a
// producer fills the slot before publishing the write index, and the consumer copies the
// slot out before publishing the read index. Both ports' reader threads produce, so the
// producers take turns on a lock of their own; without it two lines arriving at once on
// the two ports could land in the same slot.
class LineRing {
  public:
    static constexpr int slotCount = 20;
    static constexpr int slotSize = 85;  // a line of at most 84 characters and its NUL

    // Producer side. Lines longer than 84 characters are cut. False when the line was
    // dropped because the ring is full.
    bool push(std::string_view line);

    // Consumer side: the oldest waiting line, or nothing when the ring is empty.
    std::optional<std::string> pop();

    bool empty() const;

  private:
    std::mutex producers_;
    std::array<std::array<char, slotSize>, slotCount> lines_{};
    std::atomic<int> written_{0};  // slot last written
    std::atomic<int> read_{0};     // slot last consumed
};

}  // namespace corvan
