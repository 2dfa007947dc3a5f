/*
 * Situ's handling of buttons and knobs. handle() reads the command's code and value. For most
 * commands the effect depends on the navigation source's knob mode: mode 0 acts on the selected
 * height, bug and symbol, and any other mode acts on the wind. Before it dispatches, handle ends
 * any runway learning and stops a running wind calculation, except for RNAV, which toggles the
 * calculation itself. After every command it shows the event name on the input line, redraws the
 * wind box and writes the next page back through page.
 */
#include <algorithm>
#include <cstdlib>

#include "config/adaptation.hpp"
#include "panel/message_line.hpp"
#include "display/nav_source.hpp"
#include "display/path_source.hpp"
#include "display/situ.hpp"
#include "platform/text_format.hpp"
#include "panel/panel_command.hpp"

namespace corvan {

namespace {
using S = SituElement;
constexpr int maxHeight = 50000;
constexpr int heightStep = 100;
constexpr double learnSpeed = 20;  // knots: faster is a run on the runway
}  // namespace

// The name of a command for the input line. Knob commands carry their signed value, and any code
// not listed shows as "CODE n".
std::string Situ::eventText(int code, int value) const {
    switch (code) {
        case command::nav:
            return "NAV";
        case command::id:
            return "ID";
        case command::rnav:
            return "RNAV";
        case command::panic:
            return "PANIC";
        case command::goTo:
            return "GOTO";
        case command::idRnav:
            return "ID+RNAV";
        case command::navData:
            return "NAV+DATA";
        case command::idPanic:
            return "ID+PANIC";
        case command::navId:
            return "NAV+ID";
        case command::selectKnob:
            return formatText("SELECT %+d", value);
        case command::knob1:
            return formatText("KNOB1 %+d", value);
        case command::knob2:
            return formatText("KNOB2 %+d", value);
        case command::knob4:
            return formatText("KNOB4 %+d", value);
        default:
            return formatText("CODE %d", code);
    }
}

void Situ::endLearning(bool /*store*/) {
    // Clearing the flag and redrawing replaces the LEARN lines in the wind box.
    learning_ = false;
    showWind();
}

void Situ::turnBug(int v) {
    // The turn is v·|v| degrees, so fast knob turns go further while keeping their sign: v = 3
    // turns 9 degrees and v = -2 turns -4. The angle addition wraps round the circle.
    bug_ = static_cast<Angle>(bug_ + static_cast<Angle>(angleFromReal(
                                         static_cast<double>(v) * std::abs(v) * kUnitsPerDegree)));
    showBug();
}

void Situ::handle(PanelCommand& command, PageId& page) {
    const int code = command.code;
    const int v = command.value;
    const int knobMode = navSource().knobMode();
    int nextPage = static_cast<int>(page);
    // The flag is kept because learning ends just below; pressing GOTO while learning then only
    // cancels the learning.
    const bool wasLearning = learning_;
    if (learning_) {
        endLearning(false);
    }
    if (windCalc_.state() != WindCalculation::idle && code != command::rnav) {
        windCalc_.stop();
    }
    const Adaptation& a = theAdaptation();
    switch (code) {
        case command::nav:
            if (knobMode == 0) {
                // The height is switched off and the selected value is kept for the next time it
                // is switched on.
                setHeight(false, selectedHeight_);
            } else {
                wind_.mode = SituWind::none;
            }
            navSource().button(code, v, nextPage);
            break;
        case command::id:
            if (knobMode == 0) {
                // If the height is already on, the present altitude becomes the selected height;
                // otherwise the last selected height comes back on.
                setHeight(true, heightOn_ ? altitude_ : selectedHeight_);
            } else {
                wind_.mode = SituWind::manual;
            }
            break;
        case command::rnav:
            // In head-wind mode RNAV starts or stops the wind calculation, whatever the knob mode.
            if (wind_.mode == SituWind::head) {
                if (windCalc_.state() == WindCalculation::idle) {
                    windCalc_.start();
                } else {
                    windCalc_.stop();
                }
            } else if (knobMode == 0) {
                setHeight(true, heightOn_ ? altitude_ : selectedHeight_);
            } else {
                wind_.mode = SituWind::head;
            }
            break;
        case command::panic:
            break;
        case command::goTo:
            if (wasLearning) {
                break;
            }
            if (pathSource().approachActive()) {
                pathSource().endApproach();
            } else if (knobMode == 0) {
                // GOTO in knob mode 0 holds the present altitude and hands the bug to the path
                // source.
                setHeight(true, altitude_);
                pathSource().takeBug(bug_);
            } else {
                learning_ = true;
                learnStart_ = position_;
                // The mark records whether the ground speed was above 20 kt when learning began.
                learnMark_.assign(1, groundSpeed_ > learnSpeed ? '+' : '-');
                learnName_ = navSource().proposeRunwayName(position_);
            }
            break;
        case command::idRnav:
            showMessage("NO DIGIT IN SITUATION");
            break;
        case command::navData:
        case command::navId:
            navSource().button(code, v, nextPage);
            break;
        case command::idPanic:
            // This command is the only one here that sets the next page itself; navSource().button
            // may change it in the other cases.
            nextPage = static_cast<int>(PageId::intro);
            break;
        case command::selectKnob:
            navSource().button(code, v, nextPage);
            showBug();
            break;
        case command::knob1:
            // Knob 1 moves the height 100 ft per step, clamped to 0 to 50000: 49950 plus one step
            // gives 50000. It does not switch the height on.
            selectedHeight_ = std::clamp(selectedHeight_ + heightStep * v, 0, maxHeight);
            showHeight();
            break;
        case command::knob2:
            if (knobMode == 0) {
                turnBug(v);
            } else {
                if (wind_.mode == SituWind::none) {
                    // Turning a wind knob while the wind is off switches the wind to manual first.
                    wind_.mode = SituWind::manual;
                }
                wind_.turn(v, bug_, a.SpeedNe);
            }
            break;
        case command::knob4:
            if (knobMode == 0) {
                port_.moveSymbol(v);
            } else {
                if (wind_.mode == SituWind::none) {
                    wind_.mode = SituWind::manual;
                }
                wind_.changeSpeed(v, port_.fullSpeed());
            }
            break;
        default:
            showMessage("Unknown char");
            break;
    }
    show(S::inputLine, eventText(code, v));
    showWind();
    // The page is written last, so a page change from any branch takes effect.
    page = static_cast<PageId>(nextPage);
}

}  // namespace corvan
