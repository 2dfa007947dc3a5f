#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "navdb/geodesy.hpp"
#include "planner/map/map_painter.hpp"
#include "planner/map/planner_commands.hpp"
#include "planner/map/planner_databases.hpp"
#include "planner/map/planner_map.hpp"
#include "planner/map/planner_path.hpp"
#include "planner/map/record_search.hpp"

namespace corvan::planner {

// The home position: the map opens centred here and stepping measures from here.
inline constexpr GeoPoint kHomePosition{497134112, -838476638};
inline constexpr double kInitialScale = 0.0001;
inline constexpr double kMinimumScale = 1.5625e-6;
inline constexpr double kMaximumScale = 0.0032;
inline constexpr int kInitialMask = 31;
// Radius of the first nearest-first ordering, before the window has a size.
inline constexpr double kStartRadiusNm = 20;
// Stepping orders alphabetically everything within this range of the home position.
inline constexpr double kStepRangeNm = 5000;
// A click takes an object or waypoint drawn this near to the pointer: the symbols are 16
// dots square.
inline constexpr int kPickDots = 10;

// All of the planner's state and what the commands, keys and mouse do to it; the window
// only shows it.
class PlannerView {
  public:
    PlannerView(PlannerDatabases databases, const std::filesystem::path& notesFile);
    PlannerView(const PlannerView&) = delete;
    PlannerView& operator=(const PlannerView&) = delete;
    ~PlannerView();

    // Orders the databases nearest-first around the centre for the first time.
    void start();
    void resize(int width, int height);
    void recompute();
    void paint(MapPainter& painter) const;

    // A state command of the toolbar or menus; false for ids it does not know.
    bool execute(int command);
    // Whether the command's button shows pressed and its menu item ticked.
    bool isChecked(int command) const;
    // "A" and "S"; false for other keys.
    bool key(int keyCode);

    void pointerAt(int x, int y);
    // Moves, or adds, inserts or deletes a waypoint, by the click action.
    void leftClick(int x, int y);
    // Scales by 2 to the power of steps (clamped) keeping the position under the point where
    // it is on the window.
    void zoomAround(int x, int y, double steps);
    // Moves the map with the pointer by so many dots.
    void panBy(int dx, int dy);
    // Centres on the object of that identifier (any kind, case ignored), shows its data;
    // false when there is none.
    bool find(const std::string& ident);
    void stepSelection(int n);
    // Appends the first line of the data text to the notes file; false when it could not be
    // written.
    bool appendNote();

    // Objects currently on the map with kind, identifier, distance and bearing from the
    // centre, one a line. This and the other texts the view keeps for the desktop are UTF-8.
    std::string databaseListing() const;

    GeoPoint pointerPosition(int x, int y) const;

    // The planned path and its files in the cockpit's folder (config/NAME.pth below it).
    void setCorvanFolder(const std::filesystem::path& folder);
    std::filesystem::path configFolder() const { return corvanFolder_ / "config"; }
    // Where the cockpit keeps its recorded flights.
    std::filesystem::path flightFolder() const { return corvanFolder_ / "flight"; }
    // The path file the cockpit loads at start, where the path is saved first.
    std::filesystem::path defaultPathFile() const;
    const PlannerPath& path() const { return path_; }
    // Selects a waypoint (-1 for none) and shows its data.
    void selectWaypoint(int index);
    bool savePath(const std::filesystem::path& file);
    void openPath(const std::filesystem::path& file);
    // The file the path was last opened from or saved to; empty for a new path.
    const std::filesystem::path& pathFile() const { return pathFile_; }
    std::string pathTable() const;
    // Whether the path was edited since it was last opened or saved.
    bool pathChanged() const { return pathChanged_; }

    // A recorded flight's track, drawn over the map, shown whole as an opened path is.
    void showTrack(std::vector<GeoPoint> track);
    const std::vector<GeoPoint>& track() const { return track_; }

    const PlannerMap& map() const { return map_; }
    const MapSources& sources() const { return sources_; }
    GeoPoint centre() const { return centre_; }
    void setCentre(const GeoPoint& centre) { centre_ = centre; }
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    const Projection& projection() const { return projection_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int typeMask() const { return mask_; }
    PointedType pointedType() const { return pointed_; }
    ClickAction clickAction() const { return clickAction_; }
    bool relative() const { return relative_; }
    bool readout() const { return readout_; }
    bool quickHelp() const { return quickHelp_; }
    bool dataBase() const { return dataBase_; }
    const std::string& statusText() const { return statusText_; }
    GeoPoint pointer() const { return pointer_; }
    // The data window's text: the information of the selected object.
    const std::string& dataText() const { return dataText_; }
    double radiusNm() const { return radiusNm_; }

  private:
    navaid* database(PointedType type) const { return sources_.database(type); }
    void orderNearestFirst(double radiusNm);
    void moveToNearest();
    NavRecord* nearestTo(PointedType type, const GeoPoint& position) const;
    void editPath(int x, int y);
    // Centres the map on the points and zooms to show them all.
    void showWhole(const std::vector<GeoPoint>& points);
    void showSelectedWaypoint();
    void select(navaid& database, NavRecord& record);

    PlannerDatabases databases_;
    PlannerMap map_;
    RecordSearch search_;
    int width_ = 0;
    int height_ = 0;
    GeoPoint centre_ = kHomePosition;
    MapSources sources_;
    std::ofstream notes_;
    std::string statusText_;
    GeoPoint pointer_ = kHomePosition;
    double scale_ = kInitialScale;
    int mask_ = kInitialMask;
    PointedType pointed_ = PointedType::airport;
    ClickAction clickAction_ = ClickAction::move;
    int lastStepped_ = -1;
    bool relative_ = false;
    bool readout_ = true;
    bool quickHelp_ = false;
    bool dataBase_ = false;

    Projection projection_;
    double radiusNm_ = kStartRadiusNm;
    std::string dataText_;
    // Stepping: the entry shown last and its identifier.
    NavRecord* stepped_ = nullptr;
    std::string steppedIdent_;

    std::filesystem::path corvanFolder_;
    CorvanSettings settings_;
    PlannerPath path_;
    std::filesystem::path pathFile_;
    bool pathChanged_ = false;
    std::vector<GeoPoint> track_;
    // Points to show whole when the map first has a size.
    std::vector<GeoPoint> shownWhole_;
};

}  // namespace corvan::planner
