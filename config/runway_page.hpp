#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/adaptation_page.hpp"
#include "config/traffic_pattern.hpp"
#include "navdb/airport.hpp"
#include "navdb/ils_db.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

class FlightDirector;

// The runway and approach selection page: lists the runway ends and the ILS approaches of the
// selected airport, lets the pilot choose one, for a runway end the traffic side and the
// entry, and on the second GOTO builds the traffic pattern and lands there, or flies the
// chosen ILS approach.
class RunwayPage : public PageHandler {
  public:
    RunwayPage(FlightDirector& director, TrafficPattern& pattern);

    // The airport of the RNAV page's current line; the situation display's wind (a length
    // of 0 is calm).
    std::function<const Airport*()> airport;
    std::function<PolarVector()> wind;
    // The ILS approaches of an airport, and the start of an ILS approach (glide-path ground
    // point, course, elevation, glide angle, speed) as the RNAV page starts one.
    std::function<std::vector<const Ils*>(const Airport&)> approaches;
    std::function<void(const GeoPoint&, Angle, int, ShortAngle, double)> startIls;

    void handle(PanelCommand& command, PageId& page) override;
    const PageLines& shown() const { return shown_; }

    // The first GOTO: fills the lines for the airport. False when it has no runway.
    bool open(const Airport& airport, PolarVector windNow);
    void select(int line);
    void setSide(bool right);
    void setEntry(PatternEntry entry);
    // The second GOTO: the traffic pattern of the selected runway line, flown in LAND mode,
    // or the ILS approach of the selected approach line.
    void land();
    const RoutePoint& chosenThreshold() const { return threshold_; }

  private:
    struct Choice {
        std::string head;  // the runway line up to and with its side letter
        std::string tail;  // after the entry
        RoutePoint threshold;
        int entry = static_cast<int>(PatternEntry::any);
        // An ILS approach: where its glide path meets the ground, its glide angle.
        bool approach = false;
        GeoPoint ground;
        ShortAngle glide = 0;
    };
    Choice runwayChoice(const Runway& runway, char code) const;
    void addApproaches(const Airport& airport);
    Choice* selectedChoice();
    std::string lineText(const Choice& choice) const;
    void redraw();

    FlightDirector& director_;
    TrafficPattern& pattern_;
    std::vector<Choice> choices_;
    PageLines shown_;
    bool firstGoto_ = true;
    RoutePoint threshold_;
};

RunwayPage& runwayPage();

}  // namespace corvan
