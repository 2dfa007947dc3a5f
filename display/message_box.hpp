#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/host.hpp"

namespace corvan {

// The message boxes of the cockpit program: drawn over the display inside its own window,
// one at a time. The cockpit has no mouse, so a box never waits for a click: the next
// button takes it away (and does nothing else), or it goes by itself after 10 seconds.
// A text that is up or waiting already is not shown twice. Window thread only.
class MessageBoxes : public MessageBoxView {
  public:
    static constexpr int ticksShown = 100;  // 100 ms ticks: 10 seconds
    static constexpr std::size_t maxWaiting = 8;

    void showBox(const std::string& text) override;

    bool up() const { return !boxes_.empty(); }
    // The text of the box that is up, empty when none is.
    std::string text() const { return up() ? boxes_.front() : std::string(); }
    std::size_t waiting() const { return boxes_.size(); }

    // One 100 ms tick. True when the box that was up went away (the display under it
    // needs drawing again).
    bool tick();
    // Takes the box that is up away. False when none was up.
    bool dismiss();

    // Draws the box that is up over the screen, in the middle of the logical page of
    // pageWidth x pageHeight, upright or turned as the display is.
    void drawOver(Bitmap& screen, int pageWidth, int pageHeight, bool portrait) const;

    // The box's text as it is laid out: the given lines, each cut into pieces of at most
    // columns characters.
    static std::vector<std::string> layout(const std::string& text, int columns);

  private:
    std::deque<std::string> boxes_;
    int ticksUp_ = 0;
};

}  // namespace corvan
