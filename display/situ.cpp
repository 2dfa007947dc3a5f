/*
 * Builds and drives the elements of the situation page. createx computes the layout from the
 * adaptation and creates every element through element(), which gives the port, pointer, lamps,
 * height bar and switch by name and any other element number as a text. It then sets the starting
 * texts, icons and height bar. The show helpers push strings into the texts through settext. The
 * constructor points the port's inputs at the live estimates and wind, while the bug reaches the
 * port only as a copy that showBug refreshes. render paints only the panel background inside the
 * border; Show and refresh draw the wind lines again afterwards.
 */
#include "display/situ.hpp"

#include "config/adaptation.hpp"
#include "display/my_mem.hpp"
#include "display/nav_source.hpp"
#include "display/path_source.hpp"
#include "display/situ_texts.hpp"
#include "navdb/nav_texts.hpp"
#include "platform/fixed_text.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

using S = SituElement;

std::size_t indexOf(SituElement e) {
    return static_cast<std::size_t>(e);
}

// Icons of the marker lamps, dark and lit, by lamp; the second set for the small font.
constexpr int lampIcons[2][3][2] = {{{138, 155}, {139, 155}, {140, 155}},
                                    {{198, 201}, {200, 201}, {199, 201}}};
constexpr int barOnIcon = 234;
constexpr int barOffIcon = 203;
constexpr int pointerIcon = 143;

}  // namespace

// The bug starts at 30 degrees, which matches the "030`" text that createx shows.
Situ::Situ() : bug_(angleFromReal(30 * kUnitsPerDegree)) {
    portInputs_.estimates = &estimates_;
    portInputs_.wind = &wind_;
    // The bug is copied by value, unlike the estimates and wind, so every change of bug_ must go
    // through showBug for the port to see it.
    portInputs_.bug = bug_;
    port_.setInputs(&portInputs_);
}

Item& Situ::element(SituElement e) {
    switch (e) {
        case S::port:
            return port_;
        case S::pointer:
            return pointer_;
        case S::lamp1:
            return lamps_[0];
        case S::lamp2:
            return lamps_[1];
        case S::lamp3:
            return lamps_[2];
        case S::heightBar:
            return heightBar_;
        case S::barSwitch:
            return barSwitch_;
        default:
            // Every element number without its own member indexes texts_, so texts_ holds a slot
            // for each of the situElementCount numbers.
            return texts_[indexOf(e)];
    }
}

Textfig& Situ::textfig(SituElement e) {
    return texts_[indexOf(e)];
}

const Textfig& Situ::text(SituElement e) const {
    return texts_[indexOf(e)];
}

// Lamps are numbered from 1: lamp(1) is lamps_[0].
const Iconfig& Situ::lamp(int number) const {
    return lamps_[static_cast<std::size_t>(number - 1)];
}

int Situ::createx() {
    const Adaptation& a = theAdaptation();
    // The layout gets the inner size, with the border taken off both sides.
    layout_ = situLayout(a.cxa, a.cya, logicalWidth_ - 2 * border_, logicalHeight_ - 2 * border_,
                         a.aspect, a.sidebyside != 0);
    for (int i = 0; i < situElementCount; ++i) {
        const auto e = static_cast<SituElement>(i);
        const SituRect& r = layout_[e];
        if (element(e).create(r.style, r.x, r.y, r.width, r.height, this) == 0) {
            // The first element that fails to create fails the whole page; the elements created
            // before it are left as they are.
            return 0;
        }
    }
    // Lines start plain and empty; the value boxes stay greyed until their first value.
    for (int i = 0; i < situElementCount; ++i) {
        const auto e = static_cast<SituElement>(i);
        if (layout_[e].style == 0 && e != S::heightBar && e != S::port) {
            show(e, "");
        }
    }
    show(S::gsLabel, "GS:");
    show(S::altLabel, "ALT:");
    show(S::vsLabel, "VS:");
    show(S::bugLabel, "BUG:");
    show(S::bug, "030`");
    show(S::sourceLine, "NAV");
    pointer_.set(pointerIcon, 0, Iconfig::onPanel);
    // The second icon set is chosen when the adaptation's cxa is 6.
    const int set = a.cxa == 6 ? 1 : 0;
    for (std::size_t i = 0; i < lamps_.size(); ++i) {
        lamps_[i].set(lampIcons[set][i][0], lampIcons[set][i][1], Iconfig::onPanel);
    }
    show(S::rangeLine, rangeText(a.PortRange));
    // The bar's colours and labels are set first and its values after that. With the height off,
    // the bar shows only panel colour.
    setHeightBarLook();
    updateHeightBar();
    showHeight();
    showWind();
    return 1;
}

void Situ::render(int whole) {
    {
        // The braces end the MyMem before the surface is copied to the screen.
        MyMem surface(surface_.get(), "Situ::render");
        surface.canvas().fillRect(border_, border_, width_ - border_, height_ - border_,
                                  theAdaptation().col_panel);
    }
    // Copying happens only for a whole render of a page that is shown.
    if (whole != 0 && shown_ != 0) {
        copySurfaceToScreen(0, 0, width_, height_);
    }
}

void Situ::Show(int on, int draw) {
    Item::Show(on, draw);
    // The wind frame was created before its lines and would cover them.
    if (on != 0 && draw != 0) {
        for (const S e : {S::wind1, S::wind2, S::wind3}) {
            textfig(e).render(1);
        }
        // The port is drawn last, on top of the frame.
        port_.render(0);
    }
}

void Situ::refresh() {
    Item::refresh();
    if (shown_ != 0) {
        for (const S e : {S::wind1, S::wind2, S::wind3}) {
            textfig(e).render(1);
        }
    }
}

void Situ::show(SituElement e, const std::string& text) {
    textfig(e).settext(text, -1, 0);
}

void Situ::showSelected(SituElement e, const std::string& text, bool selected) {
    // A selected text gets the two settext flags swapped from the (-1, 0) pair that show() always
    // uses.
    textfig(e).settext(text, selected ? 0 : -1, selected ? -1 : 0);
}

void Situ::showBug() {
    portInputs_.bug = bug_;
    // The bug box is marked selected in knob mode 0, the mode in which knob 2 turns the bug.
    showSelected(S::bug, headtext(bug_, navSource().variation()), navSource().knobMode() == 0);
}

void Situ::showHeight() {
    show(S::heightLine, heightText(heightOn_, selectedHeight_));
}

void Situ::setHeightBarLook() {
    const Adaptation& a = theAdaptation();
    if (heightOn_) {
        heightBar_.setcolors(a.col_above, a.col_below, a.col_ground);
        show(S::barTopLabel, "+500");
        show(S::barBottomLabel, "-500");
    } else {
        heightBar_.setcolors(a.col_panel, a.col_panel, a.col_panel);
        show(S::barTopLabel, "");
        show(S::barBottomLabel, "");
    }
    barSwitch_.set(heightOn_ ? barOnIcon : barOffIcon, 0, Iconfig::onPanel);
}

void Situ::updateHeightBar() {
    // The bar spans 1000 ft centred on the present altitude. At 3000 ft, a selected height of 3200
    // gives 700 and ground at 2500 gives 0.
    heightBar_.setvalue(1000, selectedHeight_ - altitude_ + 500,
                        navSource().currentElevation() - altitude_ + 500);
}

// The selected height changes only when the height is switched on. The bar's look is redrawn only
// when the on state changes. Switching off updates the bar once, because positionFollowUps updates
// it only while the height is on.
void Situ::setHeight(bool on, double feet) {
    const bool changed = on != heightOn_;
    if (on) {
        selectedHeight_ = static_cast<int>(feet);
    }
    heightOn_ = on;
    showHeight();
    if (changed) {
        setHeightBarLook();
        if (!on) {
            updateHeightBar();
        }
    }
}

void Situ::showWind() {
    const bool selected = navSource().knobMode() == 1;
    std::array<std::string, 3> lines;
    if (learning_) {
        // The third line is the mark followed by the proposed name without its first character:
        // mark "+" and name "R09" give "+09".
        lines = {"LEARN", "RUNWAY", learnMark_ + (learnName_.empty() ? "" : learnName_.substr(1))};
    } else if (windCalc_.state() != WindCalculation::idle) {
        lines = {" CALC", "", windCalc_.degreesText()};
    } else {
        lines = wind_.lines(navSource().variation(), bug_);
    }
    showSelected(S::wind1, lines[0], selected);
    showSelected(S::wind2, lines[1], selected);
    showSelected(S::wind3, lines[2], selected);
}

void Situ::showNavigationLines() {
    port_.setSpeeds();  // a changed aircraft takes effect here
    showSource();
    show(S::navigationLine, navSource().navigationText());
    showSmoothingLine();
}

// While a route leg lies ahead, its distance to go is the navigation text of this line.
void Situ::showSmoothingLine() {
    if (port_.symbolOffset() == SituPort::maxSymbolOffset) {
        // At the largest symbol offset this line shows the update factor instead of a distance.
        show(S::smoothingLine, fixedText(factor_, 0, 3));
        return;
    }
    const std::string distance = pathSource().distanceText();
    show(S::smoothingLine, distance.empty() ? navSource().navigationText() : distance);
}

// While the flight director guides, its mode word and countdown stand for the source.
void Situ::showSource() {
    const std::string mode = pathSource().modeText();
    show(S::sourceLine, mode.empty() ? navSource().sourceText() : mode);
}

void Situ::refreshTexts() {
    port_.setSpeeds();
    show(S::rangeLine, rangeText(theAdaptation().PortRange));
    showNavigationLines();
    showBug();
    showHeight();
    showWind();
}

void Situ::showRange(int range) {
    show(S::rangeLine, rangeText(range));
}

void Situ::setFlightLabel(const std::string& text) {
    show(S::spareLine, text);
}

void Situ::message(const std::string& text) {
    // The text goes into the port, and the beep sounds only when there is a host.
    port_.setMessage(text);
    if (Host* host = currentHost()) {
        host->beep();
    }
}

}  // namespace corvan
