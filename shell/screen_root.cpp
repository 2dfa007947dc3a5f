#include "shell/screen_root.hpp"

#include <cmath>
#include <cstdio>

#include "config/adaptation.hpp"
#include "display/message_line.hpp"
#include "platform/host.hpp"
#include "shell/panel_command.hpp"

namespace corvan {

namespace {

size_t indexOf(PageId page) {
    return static_cast<size_t>(page);
}

// Pages whose lines are redrawn whenever they come up.
bool listsLines(PageId page) {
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

ScreenRoot::ScreenRoot()
    // Until the real pages are in, the three pages of the start-up path move as they will:
    // NAV+DATA on the RNAV page opens the options, ID+PANIC there the introduction, and
    // GOTO on the introduction closes the program.
    : rnav_("RNAV",
            [](PanelCommand& command, PageId& page) {
                if (command.code == command::navData) {
                    page = PageId::options;
                }
            }),
      options_("options", [](PanelCommand& command, PageId& page) {
          if (command.code == command::idPanic) {
              page = PageId::intro;
          } else if (command.code != command::navData && command.code != command::navId) {
              page = PageId::rnav;
          }
      }) {
    intro_ = PlaceholderPanel("introduction", [](PanelCommand& command, PageId& page) {
        if (command.code == command::goTo) {
            if (Host* host = currentHost()) {
                host->post(command::closeProgram, 0);
            }
        } else if (command.code != command::idPanic) {
            page = PageId::rnav;
        }
    });
    // The pages the RNAV page leads to that are still to come give the way back with NAV.
    const auto navBack = [](PanelCommand& command, PageId& page) {
        if (command.code == command::nav) {
            page = PageId::rnav;
        }
    };
    pathPanic_ = PlaceholderPanel("path panic bug land", navBack);
    gotoMenu_ = PlaceholderPanel("goto menu", navBack);
    flightPath_ = PlaceholderPanel("flight path", navBack);
    snapshot_ = PlaceholderPanel("snapshot", navBack);
    // Until the situation display is in, its page hands the buttons it passes on to the
    // RNAV page, as the real one does.
    situ_ = PlaceholderPanel("situation display", [](PanelCommand& command, PageId& page) {
        if (command.code == command::nav || command.code == command::navData ||
            command.code == command::navId || command.code == command::selectKnob) {
            int next = static_cast<int>(page);
            navSource().button(command.code, command.value, next);
            page = static_cast<PageId>(next);
        }
    });
    dataPage_.describe = [this] { return navPage_.info(); };
    faaFilesPage_.headers = [this] { return navPage_.headerLines(); };
    handlers_[indexOf(PageId::rnav)] = &navPage_;
    handlers_[indexOf(PageId::situ)] = &situ_;
    handlers_[indexOf(PageId::flightPath)] = &flightPath_;
    handlers_[indexOf(PageId::adaptation)] = &adaptationPage_;
    handlers_[indexOf(PageId::options)] = &options_;
    handlers_[indexOf(PageId::pathPanic)] = &pathPanic_;
    handlers_[indexOf(PageId::gotoMenu)] = &gotoMenu_;
    handlers_[indexOf(PageId::data)] = &dataPage_;
    handlers_[indexOf(PageId::patternSetup)] = &patternSetup_;
    handlers_[indexOf(PageId::snapshot)] = &snapshot_;
    handlers_[indexOf(PageId::fileList)] = &fileList_;
    handlers_[indexOf(PageId::faaFiles)] = &faaFilesPage_;
    handlers_[indexOf(PageId::savedFiles)] = &savedFiles_;
    handlers_[indexOf(PageId::intro)] = &intro_;
}

void ScreenRoot::createDataPages() {
    const Adaptation& a = theAdaptation();
    if (pageRoot_.create(1, 0, 0, a.cxb, a.cyb, nullptr) == 0) {
        return;
    }
    const int b = pageRoot_.border();
    const int h = a.cxa == 6 ? a.cya * 9 + 33 : a.cya * 6 + 99;
    const int width = a.sidebyside != 0 ? a.cxb - 2 * b - 320 : a.cxb - 2 * b;
    const int x = a.sidebyside != 0 ? 320 : 0;
    const int y = a.sidebyside != 0 ? 0 : a.cyb - 2 * b - h;
    dataPage_.create(2, x, y, width, h, &pageRoot_);
    navPage_.create(2, x, y, width, h, &pageRoot_);
    faaFilesPage_.create(2, x, y, width, h, &pageRoot_);
}

void ScreenRoot::showDataPage(PageId page, bool on) {
    Item* figure = page == PageId::rnav       ? static_cast<Item*>(&navPage_)
                   : page == PageId::data     ? static_cast<Item*>(&dataPage_)
                   : page == PageId::faaFiles ? static_cast<Item*>(&faaFilesPage_)
                                              : nullptr;
    if (figure == nullptr || figure->parent() == nullptr) {
        return;
    }
    figure->Show(on ? 1 : 0, 1);
    if (on && page == PageId::faaFiles) {
        faaFilesPage_.showlines();
    }
}

bool ScreenRoot::create() {
    createDataPages();
    navPage_.load();
    refreshSituTexts();
    // The select knob back and forth settles the RNAV page's selection.
    dispatch(command::selectKnob, -1);
    dispatch(command::selectKnob, -1);
    dispatch(command::selectKnob, 1);
    dispatch(command::selectKnob, 1);
    setView(ViewId::skyPlot);
    setPageShown(activePage_);
    return true;
}

void ScreenRoot::setHandler(PageId page, PageHandler* handler) {
    handlers_[indexOf(page)] = handler;
}

PageHandler* ScreenRoot::handlerOf(PageId page) {
    return indexOf(page) < handlers_.size() ? handlers_[indexOf(page)] : nullptr;
}

Panel& ScreenRoot::pagePanel(PageId page) {
    switch (page) {
        case PageId::flightPath:
            return flightPath_;
        case PageId::adaptation:
            return adaptation_;
        case PageId::options:
            return options_;
        case PageId::pathPanic:
            return pathPanic_;
        case PageId::gotoMenu:
            return gotoMenu_;
        case PageId::data:
            return data_;
        case PageId::patternSetup:
            return patternSetup_;
        case PageId::snapshot:
            return snapshot_;
        case PageId::fileList:
            return fileList_;
        case PageId::faaFiles:
            return faaFiles_;
        case PageId::savedFiles:
            return savedFiles_;
        case PageId::intro:
            return intro_;
        default:
            return rnav_;
    }
}

Panel& ScreenRoot::viewPanel(ViewId view) {
    switch (view) {
        case ViewId::situ:
            return situ_;
        case ViewId::sentences:
            return sentences_;
        default:
            return skyPlot_;
    }
}

void ScreenRoot::dispatch(int code, int value) {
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
            refreshSituTexts();
        }
        return;
    }
    if (code == command::nav) {
        setView(ViewId::situ);
    }
    if (activePage_ != PageId::noHandler) {
        PanelCommand command{code, value};
        PageId before;
        do {
            before = activePage_;
            if (activePage_ == PageId::leave) {
                refreshSituTexts();
                activePage_ = PageId::rnav;
            } else if (PageHandler* handler = handlerOf(activePage_)) {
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
    if (page == shownPage_) {
        return;
    }
    if (shownPage_ != PageId::none && shownPage_ != PageId::noHandler) {
        pagePanel(shownPage_).show(false, true);
        showDataPage(shownPage_, false);
    }
    shownPage_ = page;
    if (page == PageId::none || page == PageId::noHandler || page == PageId::leave) {
        return;
    }
    Panel& panel = pagePanel(page);
    panel.show(true, true);
    showDataPage(page, true);
    if (listsLines(page)) {
        panel.showLines();
    }
}

ViewId ScreenRoot::setView(ViewId view) {
    const ViewId previous = view_;
    if (view != view_) {
        viewPanel(view_).show(false, true);
        view_ = view;
    }
    viewPanel(view_).show(true, true);
    return previous;
}

void ScreenRoot::toggleMapView() {
    setView(view_ != ViewId::skyPlot ? ViewId::skyPlot : ViewId::situ);
}

void ScreenRoot::toggleDataView() {
    if (view_ == ViewId::sentences) {
        setView(viewBeforeData_);
    } else {
        viewBeforeData_ = view_;
        setView(ViewId::sentences);
    }
}

void ScreenRoot::tick(bool replaying) {
    bool stale = false;
    if (!replaying) {
        stale = staleTicks_++ > 20;
    }
    if (!stale && activePage_ == PageId::intro) {
        stale = true;
    }
    if (stale) {
        if (view_ == ViewId::situ) {
            setView(ViewId::skyPlot);
            skyPlotStatus_ = "NO HARDWARE";
        }
    } else if (!situ_.shown() && !options_.shown()) {
        setView(ViewId::situ);
    }
}

void ScreenRoot::replayStarted() {
    if (view_ == ViewId::skyPlot) {
        setView(ViewId::situ);
    }
}

void ScreenRoot::position(const GpsFix& fix) {
    lastFix_ = fix;
    if (std::isfinite(fix.latitude) && std::isfinite(fix.longitude) &&
        std::isfinite(fix.variation)) {
        // Until the situation display takes the fixes (it hands each to the navigation page
        // itself), the RNAV page follows them here. The receiver gives west positive;
        // positions are held east positive.
        navPage_.fix(pointFromDegrees(fix.latitude, -fix.longitude), altitudeFeet_, fix.variation);
    }
}

void ScreenRoot::shutdown() {
    ++shutdownWalks_;
    navPage_.shutdown();
    for (Panel* panel : {static_cast<Panel*>(&intro_), static_cast<Panel*>(&faaFiles_),
                         static_cast<Panel*>(&patternSetup_), static_cast<Panel*>(&situ_),
                         static_cast<Panel*>(&rnav_), static_cast<Panel*>(&skyPlot_),
                         static_cast<Panel*>(&sentences_), static_cast<Panel*>(&options_),
                         static_cast<Panel*>(&pathPanic_), static_cast<Panel*>(&gotoMenu_),
                         static_cast<Panel*>(&data_), static_cast<Panel*>(&flightPath_),
                         static_cast<Panel*>(&fileList_), static_cast<Panel*>(&savedFiles_),
                         static_cast<Panel*>(&snapshot_), static_cast<Panel*>(&adaptation_)}) {
        panel->shutdown();
    }
}

}  // namespace corvan
