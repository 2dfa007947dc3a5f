#pragma once

namespace corvan {

// What the sentence parser needs of the two GPS diagnostic views: whether each is shown
// (their data is only rebuilt then) and a nudge to redraw after it changed.
class GpsPages {
  public:
    virtual ~GpsPages() = default;
    virtual bool skyPlotShown() const = 0;
    virtual bool sentencePageShown() const = 0;
    virtual void skyPlotChanged() = 0;
    virtual void sentencesChanged() = 0;
};

// The count of 100 ms ticks without a valid fix; every valid fix restarts it.
class StaleTicks {
  public:
    virtual ~StaleTicks() = default;
    virtual void resetStaleTicks() = 0;
};

}  // namespace corvan
