#pragma once

#include "gps/gps_fix.hpp"

namespace corvan {

// Where fixes go: the situation display's position and altitude updates. Both the sentence
// parser and the replay of a recorded flight feed it.
class FixSink {
  public:
    virtual ~FixSink() = default;
    virtual void position(const GpsFix& fix) = 0;
    virtual void altitude(const GpsAltitudeFix& fix) = 0;
};

}  // namespace corvan
