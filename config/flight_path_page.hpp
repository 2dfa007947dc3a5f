#pragma once

#include <functional>
#include <string>
#include <vector>

#include "navdb/flight_path.hpp"
#include "config/leg_namer.hpp"
#include "guidance/trackline.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

class FlightDirector;
class GuidanceRoute;

// What the flight path page shows: a title and ten lines; the selected line (-1: none) and
// one line with a field that stands out (the field being edited).
struct PathPageLines {
    std::string title;
    std::vector<std::string> lines;
    int selected = -1;
    int markedLine = -1;
    int markStart = 0;
    int markEnd = 0;
    // The record description view: the text, word-wrapped by the page that shows it, and
    // the first wrapped line shown.
    std::string description;
    int scroll = 0;
    bool operator==(const PathPageLines&) const = default;
};

// The pattern armed at a waypoint of the path: the pattern setup page starts it when the
// aircraft reaches the waypoint after it.
struct ArmedPattern {
    std::function<void()> start;
    // With no path to arm it on: the pattern starts at once, in PATH mode.
    std::function<void()> startNow;
    std::function<std::string()> name;
};

// The flight path page: the pilot's route as a leg table, built and edited with the switch
// box, kept in path files, flown by the flight director in PATH mode.
class FlightPathPage : public PageHandler, public FlightPathLink, public TracklinePath {
  public:
    enum View { table = 0, fileMenu = 1, description = 2, actionMenu = 3 };
    enum EditMode { chooseRecord = 1, editOffset = 2, definePoint = 3 };
    static constexpr int visibleRows = 7;

    FlightPathPage(FlightDirector& director, GuidanceRoute& route);

    // The RNAV page's current point (kind and record; null when none) and its magnetic
    // variation; where the pattern setup page takes its point.
    std::function<std::pair<int, NavRecord*>()> currentAid;
    std::function<Angle()> variation;
    std::function<void(const GeoPoint&)> patternPoint;
    ArmedPattern pattern;

    void setDatabases(const FlightPath::Databases& databases);
    // Lets go of every record before the databases go.
    void detach();
    // At start: the start point, then the locked records and the path named by PathData.
    void start(const GeoPoint& startPoint, const std::filesystem::path& folder = "config");

    void handle(PanelCommand& command, PageId& page) override;
    const PathPageLines& shown() const { return shown_; }

    // Flight path legs: "TO %s" / "AT %s".
    std::string legLabel(int legId, bool approaching, bool inPhase) override;
    void clearPatternIndexes() override;
    bool patternRunning() const override { return runningAt_ >= 0; }
    void restartGuidance() override;

    // The RNAV page marked or unmarked a record: it is added to or removed from the locked
    // records, whose file is rewritten.
    void lockToggle(int kind, NavRecord* record, bool add);

    void startGuidance();

    // The path as the trackline flies it.
    int currentLeg() const override { return selected_; }
    int waypointCount() const override { return path_.count(); }
    GeoPoint legStart(int index) const override;
    GeoPoint waypoint(int index) const override;
    std::string ident(int index) const override;
    double altitude(int index) const override;
    // The leg values from the path as it is now.
    void recomputeNow();
    // Arms or disarms the pattern at the selected waypoint (command 23); started from the
    // setup page's GOTO with an empty path, the pattern is flown at once.
    void togglePattern(bool started = false);

    FlightPath& path() { return path_; }
    const FlightPath& locked() const { return locked_; }
    int selectedWaypoint() const { return selected_; }
    int firstRow() const { return first_; }
    View view() const { return view_; }
    int editMode() const { return editMode_; }
    int prefixLength() const { return prefix_; }
    int menuSelection() const { return menu_; }
    int patternAt() const { return patternAt_; }
    int runningAt() const { return runningAt_; }
    const GeoPoint& startPoint() const { return start_; }
    std::filesystem::path pathFile(const std::string& name) const;

    // Formats of the table.
    std::string rowText(int index) const;
    std::string totalText() const;
    static std::string header();

  private:
    void redraw();
    void drawTable();
    void drawMenu(const char* title, const std::vector<std::string>& items);
    void drawDescription();
    void resetToTable();
    void idCommand();
    void rnavCommand();
    void gotoCommand(PanelCommand& command, PageId& page);
    void fileAction(PanelCommand& command, PageId& page);
    void action(PanelCommand& command, PageId& page);
    void deleteSelected();
    void moveSelection(int steps);
    void knob1(int v);
    void knob2(int v);
    void knob4(int v);
    void sortAround(int kind, NavRecord* pin);
    NavRecord* nearest(int kind);
    GeoPoint legReference() const;
    void stepRecord(Waypoint& waypoint, int v);
    void loadPath();
    void saveLocked() const;
    Waypoint* current();

    FlightDirector& director_;
    GuidanceRoute& route_;
    FlightPath path_;
    FlightPath locked_;
    std::filesystem::path folder_ = "config";
    GeoPoint start_;
    int selected_ = 0;
    int first_ = 0;
    View view_ = table;
    int menu_ = 0;
    int editMode_ = chooseRecord;
    int prefix_ = 0;
    int patternAt_ = -1;
    int runningAt_ = -1;
    PathPageLines shown_;
};

FlightPathPage& flightPathPage();

}  // namespace corvan
