/*
 * Builds and owns the whole screen: the panel pages, the three large views, and their links to
 * each other and to the flight director. The constructor gives each page a slot holding the figure
 * to show and the handler for commands, and wires the pages' callbacks. createx lays the figures
 * out and starts the first display. dispatch passes each panel command to the active page,
 * following page changes, while setPageShown and setView swap which page and which view is
 * visible, and tick switches views when the data goes stale.
 */
#include "shell/screen_root.hpp"

#include <algorithm>
#include <cstdio>

#include "config/adaptation.hpp"
#include "config/file_kind.hpp"
#include "config/flight_path_patterns.hpp"
#include "navdb/ils_approaches.hpp"
#include "panel/message_line.hpp"
#include "panel/panel_command.hpp"
#include "platform/host.hpp"

namespace corvan {

namespace {

// Pages whose lines are redrawn whenever they come up.
bool listsLines(PageId page) {
    // Only these pages get showlines called by setPageShown.
    switch (page) {
        case PageId::adaptation:
        case PageId::options:
        case PageId::fileList:
        case PageId::faaFiles:
        case PageId::savedFiles:
        case PageId::intro:
            return true;
        default:
            return false;
    }
}

}  // namespace

ScreenRoot::ScreenRoot() {
    const auto set = [this](PageId page, Item& figure, PageHandler& handler) {
        slot(page) = {&figure, &handler};
    };
    set(PageId::rnav, navPage_, navPage_);
    // Here figure and handler differ: while the situation display takes the commands, the RNAV
    // page stays on screen.
    slot(PageId::situ) = {&navPage_, &situ_};  // the RNAV page stays the panel
    set(PageId::flightPath, flightPath_, flightPath_);
    set(PageId::adaptation, adaptation_, adaptation_);
    set(PageId::options, options_, options_);
    set(PageId::pathPanic, pathPanic_, pathPanic_);
    set(PageId::gotoMenu, gotoMenu_, gotoMenu_);
    set(PageId::data, dataPage_, dataPage_);
    set(PageId::patternSetup, patternSetup_, patternSetup_);
    set(PageId::snapshot, snapshot_, snapshot_);
    set(PageId::fileList, fileList_, fileList_);
    set(PageId::faaFiles, faaFilesPage_, faaFilesPage_);
    set(PageId::savedFiles, savedFiles_, savedFiles_);
    set(PageId::intro, intro_, intro_);

    options_.showRange = [this](int range) { situ_.showRange(range); };
    gotoMenu_.patternSetup = &patternSetup_;
    gotoMenu_.goDirect = [this] {
        NavLine* line = navPage_.current();
        // Going direct needs a current line that holds a record; otherwise only the message is
        // shown.
        if (line == nullptr || line->held() == nullptr) {
            showMessage("NO POINT TO GO DIRECT");
            return;
        }
        navPage_.gotopoint();
    };
    gotoMenu_.pointToPattern = [this](bool withHeight) { navPage_.gotoderived(withHeight); };
    navPage_.links.goDirect = [](const GeoPoint& point) { patternSetup().startDirect(point); };
    navPage_.links.patternPoint = [](const GeoPoint& point) { patternSetup().setPoint(point); };
    navPage_.links.startIlsApproach = [](const GeoPoint& point, Angle course, int elevation,
                                         ShortAngle glide, double speed) {
        patternSetup().startIls(point, course, elevation, glide / kShortUnitsPerDegree, speed);
    };
    flightDirector().setPatternNamer(&patternSetup_.logic());
    options_.saveSelections = [this] { navPage_.save(); };
    navPage_.links.showRange = [this](int range) { situ_.showRange(range); };
    // The selected height goes on at the altitude the aircraft flies (the variation comes to
    // the display with every fix anyway).
    navPage_.links.situResume = [this](double altitudeFeet, double) {
        situ_.setHeight(true, altitudeFeet);
    };
    navPage_.links.situCommand = [this](PanelCommand& command) {
        PageId page = PageId::situ;
        situ_.handle(command, page);
    };
    // The flight being recorded is neither renamed nor deleted under the recorder.
    savedFiles_.logic().fileInUse = [this](FileKind kind, std::string_view name) {
        // True only for a playback file while recording, when its full path matches the recorder's
        // file name.
        return kind == FileKind::Playback && recorder_.recording() &&
               recorder_.fileName() == filePathOf(kind, name);
    };
    dataPage_.describe = [this] { return navPage_.info(); };
    faaFilesPage_.headers = [this] { return navPage_.headerLines(); };
    setPathSource(&path_);
    flightDirector().setTrafficPatternNamer(&trafficPattern());
    linkFlightPath();
    pathPanic_.logic().airport = [this]() -> const Airport* {
        NavLine* line = navPage_.current();
        // Only an airport line holding a record yields an airport; any other line gives nullptr.
        return line != nullptr && line->kind() == kindApt && line->held() != nullptr
                   ? static_cast<const Airport*>(line->held())
                   : nullptr;
    };
    pathPanic_.logic().approaches = [this](const Airport& airport) {
        return approachesOf(navPage_.ils(), airport);
    };
    pathPanic_.logic().startIls = navPage_.links.startIlsApproach;
    pathPanic_.logic().wind = [this] {
        // With no wind mode, a zero vector is returned instead of the stored vector.
        return situ_.wind().mode != SituWind::none ? situ_.wind().vector : PolarVector{};
    };
    skyPlot_.setData(&parser_.skyPlot());
    sentences_.setLog(&parser_.sentences());
}

// Unhooks each pointer the constructor handed to the flight director, and stops it, before the
// members are destroyed.
ScreenRoot::~ScreenRoot() {
    // The flight director outlives the screen; it forgets the guidance shown here.
    setPathSource(nullptr);
    flightDirector().setPatternNamer(nullptr);
    flightDirector().stop(true);
    // The flight path page outlives the databases it holds records of.
    flightDirector().setFlightPath(nullptr);
    flightPath_.logic().detach();
}

void ScreenRoot::linkFlightPath() {
    FlightPathPage& path = flightPath_.logic();
    connectPatterns(path, patternSetup_.logic());
    path.setDatabases({&navPage_.database(kindApt), &navPage_.database(kindVor),
                       &navPage_.database(kindNdb), &navPage_.database(kindFix),
                       &navPage_.database(kindIls)});
    // With no current line, the aid is kind 0 with no record.
    path.currentAid = [this] {
        NavLine* line = navPage_.current();
        return line != nullptr ? std::pair<int, NavRecord*>(line->kind(), line->held())
                               : std::pair<int, NavRecord*>(0, nullptr);
    };
    path.variation = [this] { return navPage_.variationfor(); };
    navPage_.links.pathPoint = [this](NavRecord* record) {
        // A learned airport comes from the airport database; a marked point from the line.
        NavLine* line = navPage_.current();
        // The line's kind is used only when the current line holds this very record; otherwise the
        // record is taken as an airport.
        const int kind = line != nullptr && line->held() == record ? line->kind() : kindApt;
        flightPath_.logic().lockToggle(kind, record, (record->flags & kImportBit1) != 0);
    };
    flightDirector().setFlightPath(&path);
}

int ScreenRoot::createx() {
    const Adaptation& adaptation = theAdaptation();
    // Panel height grows with the character height: cxa 6 with cya 10 gives 123, and other widths
    // with cya 16 give 195.
    const int panelHeight = adaptation.cxa == 6 ? adaptation.cya * 9 + 33 : adaptation.cya * 6 + 99;
    const int inner = 2 * border_;
    const bool sideBySide = adaptation.sidebyside != 0;

    // Side by side, the pages take the width right of a 320-dot view column; otherwise they run
    // full width along the bottom, below the view.
    const int pageX = sideBySide ? 320 : 0;
    const int pageY = sideBySide ? 0 : logicalHeight_ - inner - panelHeight;
    const int pageWidth = sideBySide ? logicalWidth_ - inner - 320 : logicalWidth_ - inner;
    for (Item* page : {static_cast<Item*>(&snapshot_), static_cast<Item*>(&dataPage_),
                       static_cast<Item*>(&navPage_), static_cast<Item*>(&flightPath_),
                       static_cast<Item*>(&patternSetup_), static_cast<Item*>(&adaptation_),
                       static_cast<Item*>(&pathPanic_), static_cast<Item*>(&gotoMenu_),
                       static_cast<Item*>(&options_), static_cast<Item*>(&fileList_),
                       static_cast<Item*>(&faaFilesPage_), static_cast<Item*>(&savedFiles_),
                       static_cast<Item*>(&intro_)}) {
        if (page->create(2, pageX, pageY, pageWidth, panelHeight, this) == 0) {
            return 0;
        }
    }

    const int viewWidth = sideBySide ? 320 : logicalWidth_ - inner;
    const int viewHeight =
        sideBySide ? logicalHeight_ - inner : logicalHeight_ - inner - panelHeight;
    if (situ_.create(0, 0, 0, viewWidth, viewHeight, this) == 0 ||
        skyPlot_.create(2, 0, 0, viewWidth, viewHeight, this) == 0 ||
        sentences_.create(2, 0, 0, viewWidth, viewHeight, this) == 0) {
        return 0;
    }
    // The message line is drawn by the situation display.
    setMessageLine(&situ_);

    navPage_.load();
    situ_.refreshTexts();
    // The path's first leg starts where the aircraft is; before the first fix, that is the
    // position the RNAV page kept.
    GeoPoint here = situ_.currentPosition();
    // A position of exactly 0,0 is taken as no fix yet.
    if (here.lat == 0 && here.lon == 0) {
        here = navPage_.position();
    }
    flightPath_.logic().start(here);
    flightPath_.refresh();
    // The select knob back and forth settles the RNAV page's selection.
    dispatch(command::selectKnob, -1);
    dispatch(command::selectKnob, -1);
    dispatch(command::selectKnob, 1);
    dispatch(command::selectKnob, 1);
    // The sky plot is the first view, until tick finds the data fresh.
    setView(ViewId::skyPlot);
    setPageShown(activePage_);
    Show(1, 1);
    return 1;
}

void ScreenRoot::Show(int on, int draw) {
    shown_ = on;
    if (on == 0) {
        return;  // the children keep their marks for the next time
    }
    // Showing draws the root's own image first, then re-shows only the children whose flag is set.
    image();
    for (Item* child = firstChild_; child != nullptr; child = child->nextSibling()) {
        if (child->shown() != 0) {
            child->Show(1, draw);
        }
    }
}

void ScreenRoot::setHandler(PageId page, PageHandler* handler) {
    slot(page).handler = handler;
}

Item* ScreenRoot::pageFigure(PageId page) {
    // Out-of-range page ids give no figure instead of indexing past the slots.
    return static_cast<size_t>(page) < pages_.size() ? slot(page).figure : nullptr;
}

Item& ScreenRoot::viewFigure(ViewId view) {
    switch (view) {
        case ViewId::situ:
            return situ_;
        case ViewId::sentences:
            return sentences_;
        default:
            // Sky plot and any other view id fall through to the sky plot.
            return skyPlot_;
    }
}

void ScreenRoot::dispatch(int code, int value) {
    // Values beyond mostCommandValue in either direction are cut to it.
    value = std::clamp(value, -mostCommandValue, mostCommandValue);
    // Brightness never reaches a page: a nonzero value changes it and shows the percentage, while
    // zero asks the host to reform and refreshes the situation texts.
    if (code == command::brightness) {
        if (value != 0) {
            theAdaptation().changeBrightness(value);
            char text[40];
            std::snprintf(text, sizeof text, "BRIGHTNESS %3d %%", theAdaptation().icon_bright);
            showMessage(text);
        } else {
            if (Host* host = currentHost()) {
                host->post(command::reform, 0);
            }
            situ_.refreshTexts();
        }
        return;
    }
    if (code == command::panic) {
        // The flight director reacts to PANIC first; the command still goes on to the active page.
        flightDirector().panic(situ_.altitudeFeet(), navPage_.currentElevation());
    }
    if (code == command::nav) {
        setView(ViewId::situ);
    }
    if (activePage_ != PageId::noHandler) {
        PanelCommand command{code, value};
        PageId before;
        // The same command object goes to each new page for as long as a handler changes the page,
        // so a page can hand on a rewritten command: DATA on options item 0 becomes a GOTO for the
        // FAA files page. The loop ends when a handler leaves the page alone or the page has no
        // handler. Leave becomes the RNAV page after a text refresh.
        do {
            before = activePage_;
            if (activePage_ == PageId::leave) {
                situ_.refreshTexts();
                activePage_ = PageId::rnav;
            } else if (PageHandler* handler = slot(activePage_).handler) {
                handler->handle(command, activePage_);
            }
        } while (activePage_ != before);
    }
    setPageShown(activePage_);
}

void ScreenRoot::setPageShown(PageId page) {
    if (page == PageId::situ) {
        page = PageId::rnav;  // commands go to the situation display, the RNAV page stays up
    }
    // Asking for the page already shown does nothing, so it is neither redrawn nor are its lines
    // redisplayed.
    if (page == shownPage_) {
        return;
    }
    if (Item* old = pageFigure(shownPage_)) {
        old->Show(0, 1);
    }
    shownPage_ = page;
    Item* figure = pageFigure(page);
    if (figure == nullptr) {
        return;  // pages 8 and 16 show nothing
    }
    figure->Show(1, 1);
    if (listsLines(page)) {
        // Only figures that are text pages can redraw their lines.
        if (auto* text = dynamic_cast<Textpage*>(figure)) {
            text->showlines();
        }
    }
}

// Returns the view from before the call; the target view is shown again even when it is unchanged.
ViewId ScreenRoot::setView(ViewId view) {
    const ViewId previous = view_;
    if (view != view_) {
        viewFigure(view_).Show(0, 1);
        view_ = view;
    }
    viewFigure(view_).Show(1, 1);
    return previous;
}

void ScreenRoot::toggleMapView() {
    // From the sky plot this goes to the situation display; from any other view it goes to the sky
    // plot.
    setView(view_ != ViewId::skyPlot ? ViewId::skyPlot : ViewId::situ);
}

void ScreenRoot::toggleDataView() {
    if (view_ == ViewId::sentences) {
        setView(viewBeforeData_);
    } else {
        // The view in use is remembered, so the second toggle returns to it instead of to a fixed
        // view.
        viewBeforeData_ = view_;
        setView(ViewId::sentences);
    }
}

void ScreenRoot::tick(bool replaying) {
    bool stale = false;
    if (!replaying) {
        // Post-increment: starting from 0, the check sees 0 to 20 on the first 21 ticks and turns
        // stale on the 22nd. Replay ticks neither count nor go stale.
        stale = staleTicks_++ > 20;
    }
    // The introduction page counts as stale too.
    if (!stale && activePage_ == PageId::intro) {
        stale = true;
    }
    if (stale) {
        if (view_ == ViewId::situ) {
            setView(ViewId::skyPlot);
            parser_.skyPlot().status = "NO HARDWARE";
            skyPlot_.changed();
        }
    } else if (situ_.shown() == 0 && options_.shown() == 0) {
        // With fresh data the situation display comes back, unless it is already up or the options
        // page is shown.
        setView(ViewId::situ);
    }
    situ_.tick();
}

void ScreenRoot::replayStarted() {
    // Replay brings the situation display up if the sky plot was showing.
    if (view_ == ViewId::skyPlot) {
        setView(ViewId::situ);
    }
}

void ScreenRoot::shutdownOnce() {
    // The counter lets the walk run only once from here, however often this is called.
    if (shutdownWalks_ == 0) {
        ++shutdownWalks_;
        shutdownWalk();
    }
}

}  // namespace corvan
