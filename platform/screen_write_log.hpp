#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/pixel_box.hpp"

namespace corvan {

// Where the screen was written lately. A figure whose picture has not changed since it last
// copied it to the screen may leave the copy out, as long as nothing was written over that
// place since: pages put every line again on each fix, and copying the unchanged ones was
// the larger part of a fix's cost.
class ScreenWriteLog {
  public:
    // Names one write. Stamps grow across every log, so that a stamp taken on one screen is
    // never mistaken for a later write on another.
    using Stamp = std::uint64_t;

    // A new screen shows nothing anybody copied to it.
    ScreenWriteLog() { noteEverywhere(); }

    // Notes a write of width x height pixels at (x, y).
    Stamp note(int x, int y, int width, int height);
    // Notes a write that may have touched any pixel.
    Stamp noteEverywhere();

    // True when no write after the one stamped touched the rectangle; the stamp then moves
    // up to the newest write, so that the next look starts there. False when the log no
    // longer reaches back that far, and for the stamp 0 (nothing copied yet).
    bool untouchedSince(Stamp& stamp, int x, int y, int width, int height) const;

  private:
    struct Write {
        Stamp stamp = 0;
        PixelBox box;
    };

    Stamp add(const PixelBox& box);

    // A fix writes a few dozen rectangles; a figure looks back over the writes since its own.
    static constexpr std::size_t kKept = 128;
    std::array<Write, kKept> writes_{};
    std::size_t next_ = 0;    // the slot the next write takes
    std::uint64_t made_ = 0;  // writes noted in all
};

}  // namespace corvan
