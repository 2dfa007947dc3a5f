#pragma once

#include <string>

namespace corvan {

// What recording and replay need of the display around them.
class FlightDisplay {
  public:
    virtual ~FlightDisplay() = default;
    // The situation display's spare line, the recording and replay label: "RECORD",
    // "REPLAY" or " ".
    virtual void setFlightLabel(const std::string& text) = 0;
    // A replay started: leave the sky plot for the situation display if it is shown.
    virtual void replayStarted() = 0;
    // A replay stopped: the situation display forgets its derived rates.
    virtual void replayStopped() = 0;
    // As if NAV had been pressed (command 0, value 0): the situation display becomes the view.
    virtual void pressNav() = 0;
};

}  // namespace corvan
