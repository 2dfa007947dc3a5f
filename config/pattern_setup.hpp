#pragma once

#include <array>
#include <memory>
#include <string>

#include "config/adaptation_page.hpp"
#include "config/leg_namer.hpp"
#include "guidance/holding_pattern.hpp"
#include "guidance/ils_pattern.hpp"
#include "guidance/pattern.hpp"
#include "guidance/pattern_context.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

class FlightDirector;

// The pattern setup page: owns one pattern of each kind, lets the pilot choose one and set
// its point, altitude, direction, speed, length and width with the knobs, and starts it at
// once or hands it to the flight path page to be armed at a waypoint. The RNAV page starts
// the ILS approach and the direct track through it, and the flight director gets the running
// pattern's leg labels from it.
class PatternSetup : public PageHandler, public LegNamer {
  public:
    // Pattern indexes.
    enum : int {
        ils = 0,
        holding = 1,
        trackline = 2,
        parallelTrack = 3,
        creepingLine = 4,
        square = 5,
        sector = 6,
        patternCount = 7
    };

    explicit PatternSetup(FlightDirector& director, GuidanceRoute& route = guidanceRoute());

    void handle(PanelCommand& command, PageId& page) override;
    // The running pattern's label of a leg below -10.
    std::string legLabel(int legId, bool approaching, bool inPhase) override;

    // For the GO TO MENU and the flight path page: the point patterns are flown at.
    void setPoint(const GeoPoint& point);
    // Starts the chosen pattern (a pattern borrowed by the ILS or direct mode gives its slot
    // back first); "DEFAULT PATTERN NOT SET" when none was ever chosen.
    void startCurrent();
    // As the page's own second GOTO: the present position on the unannounced leg into the
    // pattern, the chosen pattern started, the flight director in PATH mode.
    void startNow();
    // For the RNAV page: an ILS approach from what it hands over for an ILS (see
    // ilsThreshold), and a direct track to a point. Both fly in PATH mode, and both start
    // from the present position: refused with a message until there is one.
    void startIls(const GeoPoint& groundPoint, Angle course, double elevationFeet,
                  double glideDegrees, double speed);
    void startDirect(const GeoPoint& point);
    // The flight path page's trackline takes index 2.
    void setTrackline(std::unique_ptr<Pattern> pattern);

    // What the page shows: the title and the label and value lines, then the turn text.
    const PageLines& shown() const { return shown_; }
    // In each label and value line the value starts at valueColumn; the turn text is the
    // last line.
    static constexpr int valueColumn = 8;
    static constexpr int turnLine = 5;
    // Whether a line's value is highlighted: the altitude always, the fields the knobs
    // change in the field group the others (direction and speed, or length and width).
    bool highlighted(int line) const;
    // The pattern shown: the chosen one, the holding until one is chosen.
    const Pattern& shownPattern() const;
    int fieldGroup() const { return fieldGroup_; }
    int currentIndex() const { return index_; }
    Pattern* current() const { return current_; }
    Pattern& pattern(int index) { return *patterns_[static_cast<size_t>(index)]; }
    PatternContext& context() { return context_; }
    GuidanceRoute& route() { return route_; }
    int callingPage() const { return callingPage_; }

  private:
    void choose(int index);
    int firstChoice() const;
    void redraw();
    void borrowForIls();
    bool presentKnown();

    FlightDirector& director_;
    GuidanceRoute& route_;
    PatternContext context_;
    std::array<std::unique_ptr<Pattern>, patternCount> patterns_;
    IlsPattern* ils_ = nullptr;
    Pattern* current_ = nullptr;
    int index_ = -1;
    Pattern* saved_ = nullptr;
    int savedIndex_ = -1;
    int callingPage_ = 0;
    int fieldGroup_ = 1;
    bool firstGoto_ = true;
    PageLines shown_;
};

PatternSetup& patternSetup();

}  // namespace corvan
