#include "display/nav_source.hpp"

namespace corvan {

namespace {
NavSource neutralSource;
NavSource* currentSource = &neutralSource;

constexpr int navData = 9;
constexpr int navId = 14;
constexpr int selectKnob = 25;
constexpr int optionsPage = 4;
constexpr int flightPathPage = 2;
constexpr int rnavPage = 0;
}  // namespace

void NavSource::button(int code, int value, int& page) {
    // The neutral page still leads where the real one does: NAV+DATA to the options,
    // NAV+ID to the flight path, the select knob forward onto the lines.
    if (code == navData) {
        page = optionsPage;
    } else if (code == navId) {
        page = flightPathPage;
    } else if (code == selectKnob && value > 0) {
        page = rnavPage;
    }
}

NavSource& navSource() {
    return *currentSource;
}

void setNavSource(NavSource* source) {
    currentSource = source != nullptr ? source : &neutralSource;
}

}  // namespace corvan
