#pragma once

#include <string_view>

namespace corvan {

// Where the bytes of a serial port go once decoded, besides the posted panel commands.
// Called on the port's reader thread.
class DecodedInput {
  public:
    virtual ~DecodedInput() = default;
    // A complete text line, without its line end, at most 84 characters.
    virtual void line(std::string_view text) = 0;
    // A switch-box error for the pilot's message line (shown with a beep).
    virtual void status(std::string_view message) = 0;
};

}  // namespace corvan
