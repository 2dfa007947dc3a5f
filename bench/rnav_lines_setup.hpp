#pragma once

#include <cstdlib>

#include "navdb/rnav/nav_page.hpp"
#include "panel/panel_command.hpp"

namespace corvan::bench {

// Every line of the RNAV page with its OBS on: line A the nearest airport, line B the
// nearest VOR, line C the runway approach.
inline void showThreeLines(NavPage& page) {
    PageId active = PageId::rnav;
    auto send = [&](int code, int value) {
        PanelCommand c{code, value};
        page.handle(c, active);
    };
    for (const int steps : {-1, 0, 3}) {
        send(command::knob4, 1);
        send(command::knob4, 1);
        send(command::id, 0);
        for (int i = 0; i < std::abs(steps); ++i) {
            send(command::knob2, steps < 0 ? -1 : 1);
        }
        send(command::nav, 0);
        send(command::selectKnob, 1);
    }
}

}  // namespace corvan::bench
