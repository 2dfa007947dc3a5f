#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "config/adaptation_page.hpp"
#include "display/item.hpp"
#include "gps/fix_sink.hpp"
#include "gps/flight_display.hpp"
#include "gps/flight_recorder.hpp"
#include "gps/flight_replay.hpp"
#include "gps/gps_fix.hpp"
#include "gps/gps_pages.hpp"
#include "gps/sentence_parser.hpp"
#include "navdb/rnav/nav_page.hpp"
#include "shell/data_page.hpp"
#include "shell/faa_files_page.hpp"
#include "shell/page_handler.hpp"
#include "shell/page_id.hpp"
#include "shell/panel.hpp"

namespace corvan {

// The top of the display: it holds every page and view, routes each panel command to the
// active page, and decides which view is up on every 100 ms tick.
class ScreenRoot : private GpsPages, private StaleTicks, private FlightDisplay, private FixSink {
  public:
    ScreenRoot();
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;

    // Lays out and shows the pages and views; the program starts on the RNAV page with
    // the sky plot as the view.
    bool create();

    // Codes 0 to 29.
    void dispatch(int code, int value);
    void setPageShown(PageId page);
    ViewId setView(ViewId view);
    void toggleMapView();   // code 30
    void toggleDataView();  // code 31
    void tick(bool replaying);
    // Runs the shutdown of every page and view once.
    void shutdown();

    PageId activePage() const { return activePage_; }
    PageId shownPage() const { return shownPage_; }
    ViewId view() const { return view_; }
    int staleTicks() const { return staleTicks_; }
    void validFix() { staleTicks_ = 0; }

    // The received sentences, the recorder and the replay of a recorded flight.
    SentenceParser& parser() { return parser_; }
    FlightRecorder& recorder() { return recorder_; }
    FlightReplay& replay() { return replay_; }
    // The last fix handed to the situation display (none yet: no valid position).
    const std::optional<GpsFix>& lastFix() const { return lastFix_; }
    const std::string& flightLabel() const { return flightLabel_; }
    const std::string& skyPlotStatus() const { return skyPlotStatus_; }
    int shutdownWalks() const { return shutdownWalks_; }

    // The RNAV page with the databases, and the two pages that show their data.
    NavPage& navPage() { return navPage_; }
    const NavPage& navPage() const { return navPage_; }
    DataPage& dataPage() { return dataPage_; }
    const DataPage& dataPage() const { return dataPage_; }
    FaaFilesPage& faaFilesPage() { return faaFilesPage_; }

    // Lets a page (or a test) take over a page number.
    void setHandler(PageId page, PageHandler* handler);
    Panel& pagePanel(PageId page);
    Panel& viewPanel(ViewId view);

  private:
    bool skyPlotShown() const override { return view_ == ViewId::skyPlot; }
    bool sentencePageShown() const override { return view_ == ViewId::sentences; }
    void skyPlotChanged() override {}
    void sentencesChanged() override {}
    void resetStaleTicks() override { staleTicks_ = 0; }
    void setFlightLabel(const std::string& text) override { flightLabel_ = text; }
    void replayStarted() override;
    void replayStopped() override {}
    void pressNav() override { dispatch(0, 0); }
    void position(const GpsFix& fix) override;
    void altitude(const GpsAltitudeFix& fix) override { altitudeFeet_ = fix.altitude; }

    PageHandler* handlerOf(PageId page);
    // Until the screen root is a figure itself, the pages with navigation data are laid out
    // on a root of their own, in the page area, and shown with their placeholders.
    void createDataPages();
    void showDataPage(PageId page, bool on);
    void refreshSituTexts() {}

    PlaceholderPanel intro_{"introduction"};
    PlaceholderPanel faaFiles_{"FAA files"};
    PlaceholderPanel patternSetup_{"pattern setup"};
    PlaceholderPanel situ_{"situation display"};
    PlaceholderPanel rnav_;
    PlaceholderPanel skyPlot_{"sky plot"};
    PlaceholderPanel sentences_{"sentences"};
    PlaceholderPanel options_;
    PlaceholderPanel pathPanic_{"path panic bug land"};
    PlaceholderPanel gotoMenu_{"goto menu"};
    PlaceholderPanel data_{"data"};
    PlaceholderPanel flightPath_{"flight path"};
    PlaceholderPanel fileList_{"file list"};
    PlaceholderPanel savedFiles_{"saved files"};
    PlaceholderPanel snapshot_{"snapshot"};
    PlaceholderPanel adaptation_{"adaptation"};
    AdaptationPage adaptationPage_;
    NavPage navPage_;
    DataPage dataPage_;
    FaaFilesPage faaFilesPage_;
    double altitudeFeet_ = 0;
    Item pageRoot_;

    std::array<PageHandler*, 17> handlers_{};
    PageId activePage_ = PageId::rnav;
    PageId shownPage_ = PageId::none;
    ViewId view_ = ViewId::skyPlot;
    ViewId viewBeforeData_ = ViewId::situ;
    int staleTicks_ = 0;
    std::string skyPlotStatus_;
    int shutdownWalks_ = 0;

    FlightRecorder recorder_{this};
    SentenceParser parser_{{this, &recorder_, nullptr, this, this}};
    FlightReplay replay_{recorder_, this, this};
    std::optional<GpsFix> lastFix_;
    std::string flightLabel_;
};

}  // namespace corvan
