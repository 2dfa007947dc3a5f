#include "config/flight_path_patterns.hpp"

#include <memory>
#include <string>

#include "config/flight_path_page.hpp"
#include "config/pattern_setup.hpp"
#include "guidance/trackline.hpp"

namespace corvan {

void connectPatterns(FlightPathPage& path, PatternSetup& setup) {
    path.patternPoint = [&setup](const GeoPoint& point) { setup.setPoint(point); };
    path.pattern.start = [&setup] { setup.startCurrent(); };
    path.pattern.startNow = [&setup] {
        // The trackline flies the path: with none there is nothing to fly.
        if (setup.currentIndex() != PatternSetup::trackline) {
            setup.startNow();
        }
    };
    path.pattern.name = [&setup] {
        const Pattern* chosen = setup.current();
        return chosen != nullptr ? chosen->name() : std::string();
    };
    auto trackline = std::make_unique<Trackline>(path, setup.route());
    // Back abeam its start the trackline is done: the flight director takes up the path.
    trackline->finished = [&setup] { setup.context().finishGuidance(); };
    setup.setTrackline(std::move(trackline));
}

}  // namespace corvan
