#pragma once

#include <string>

namespace corvan {

// The part of the program that names the legs of one range of ids for the pilot. Until a
// part is in, the neutral namer announces nothing.
class LegNamer {
  public:
    virtual ~LegNamer() = default;
    virtual std::string legLabel(int /*legId*/, bool /*approaching*/, bool /*inPhase*/) {
        return {};
    }
};

// What the flight director needs of the flight path page: the names of its legs and the
// patterns started from it.
class FlightPathLink : public LegNamer {
  public:
    // Forgets the running and the armed pattern.
    virtual void clearPatternIndexes() {}
    virtual bool patternRunning() const { return false; }
    // Takes up the flight path again after a pattern started from it ends.
    virtual void restartGuidance() {}
};

}  // namespace corvan
