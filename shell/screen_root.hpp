#pragma once

#include <array>
#include <string>

#include "config/file_list_page.hpp"
#include "config/saved_files_page.hpp"
#include "display/flight_director_path.hpp"
#include "display/gps_views.hpp"
#include "display/item.hpp"
#include "display/sentence_page.hpp"
#include "display/situ.hpp"
#include "display/sky_plot_page.hpp"
#include "display/snapshot_page.hpp"
#include "gps/flight_display.hpp"
#include "gps/flight_recorder.hpp"
#include "gps/flight_replay.hpp"
#include "gps/gps_pages.hpp"
#include "gps/sentence_parser.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "panel/page_handler.hpp"
#include "panel/page_id.hpp"
#include "shell/adaptation_text_page.hpp"
#include "shell/data_page.hpp"
#include "shell/faa_files_page.hpp"
#include "shell/flight_path_text_page.hpp"
#include "shell/goto_menu.hpp"
#include "shell/intro_page.hpp"
#include "shell/lines_text_page.hpp"
#include "shell/options_page.hpp"
#include "shell/pattern_setup_text_page.hpp"
#include "shell/placeholder_page.hpp"
#include "shell/runway_text_page.hpp"

namespace corvan {

// The top figure of the display: it holds every page and view, routes each panel command to
// the active page, and decides which view is up on every 100 ms tick.
class ScreenRoot : public Item, private StaleTicks, private FlightDisplay {
  public:
    ScreenRoot();
    ~ScreenRoot() override;

    // Lays out the pages in the panel area and the views above (or beside) it, then shows
    // the RNAV page with the sky plot as the view.
    int createx() override;
    void Show(int on, int draw) override;

    // Codes 0 to 29; every panel command enters here, its value bounded to
    // +-mostCommandValue.
    void dispatch(int code, int value);
    void setPageShown(PageId page);
    ViewId setView(ViewId view);
    void toggleMapView();   // code 30
    void toggleDataView();  // code 31
    void tick(bool replaying);
    // Runs the shutdown walk over the whole figure tree, once.
    void shutdownOnce();

    PageId activePage() const { return activePage_; }
    PageId shownPage() const { return shownPage_; }
    ViewId view() const { return view_; }
    int staleTicks() const { return staleTicks_; }
    int shutdownWalks() const { return shutdownWalks_; }

    // Lets a page (or a test) take over a page number.
    void setHandler(PageId page, PageHandler* handler);
    // The figure shown for a page number (the RNAV page for page 1), or null.
    Item* pageFigure(PageId page);
    Item& viewFigure(ViewId view);

    Situ& situ() { return situ_; }
    // The RNAV page with the databases, and the two pages that show their data.
    NavPage& navPage() { return navPage_; }
    const NavPage& navPage() const { return navPage_; }
    DataPage& dataPage() { return dataPage_; }
    const DataPage& dataPage() const { return dataPage_; }
    FaaFilesPage& faaFilesPage() { return faaFilesPage_; }
    FlightPathTextPage& flightPathPage() { return flightPath_; }
    const SnapshotPage& snapshotPage() const { return snapshot_; }
    SentenceParser& parser() { return parser_; }
    FlightRecorder& recorder() { return recorder_; }
    FlightReplay& replay() { return replay_; }
    const std::string& skyPlotStatus() const { return parser_.skyPlot().status; }

  private:
    struct PageSlot {
        Item* figure = nullptr;
        PageHandler* handler = nullptr;
    };

    void resetStaleTicks() override { staleTicks_ = 0; }
    void setFlightLabel(const std::string& text) override { situ_.setFlightLabel(text); }
    void replayStarted() override;
    void replayStopped() override { situ_.forgetRates(); }
    void pressNav() override { dispatch(0, 0); }

    PageSlot& slot(PageId page) { return pages_[static_cast<std::size_t>(page)]; }
    void linkFlightPath();

    // The pages and views, in the order the program builds them.
    IntroPage intro_;
    FaaFilesPage faaFilesPage_;
    PatternSetupTextPage patternSetup_;
    Situ situ_;
    NavPage navPage_;
    SkyPlotPage skyPlot_;
    SentencePage sentences_;
    OptionsPage options_;
    RunwayTextPage pathPanic_;
    FlightDirectorPath path_;
    GotoMenu gotoMenu_;
    DataPage dataPage_;
    FlightPathTextPage flightPath_;
    LinesTextPage<FileListPage> fileList_;
    LinesTextPage<SavedFilesPage> savedFiles_;
    SnapshotPage snapshot_;
    AdaptationTextPage adaptation_;

    GpsViews gpsViews_{skyPlot_, sentences_};
    FlightRecorder recorder_{this};
    SentenceParser parser_{{&situ_, &recorder_, &snapshot_, &gpsViews_, this}};
    FlightReplay replay_{recorder_, &situ_, this};

    std::array<PageSlot, 17> pages_{};
    PageId activePage_ = PageId::rnav;
    PageId shownPage_ = PageId::none;
    ViewId view_ = ViewId::skyPlot;
    ViewId viewBeforeData_ = ViewId::situ;
    int staleTicks_ = 0;
    int shutdownWalks_ = 0;
};

}  // namespace corvan
