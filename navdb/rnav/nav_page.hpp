#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/iconfig.hpp"
#include "display/item.hpp"
#include "display/nav_source.hpp"
#include "display/textfig.hpp"
#include "navdb/airport_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/radio_aid_db.hpp"
#include "navdb/rnav/nav_line.hpp"
#include "panel/page_handler.hpp"

namespace corvan {

// Knob modes of the page.
enum KnobMode : int { knobSwitching = -1, knobObs = 0, knobName = 1, knobRnav = 2, knobDefine = 3 };

// Selections of the select knob: the heading bug, the wind, then lines A, B, C.
inline constexpr int selectBug = 0;
inline constexpr int selectWind = 1;
inline constexpr int selectLineA = 2;
inline constexpr int selectLast = 4;

// The placeholders of the pages that act on the page's points: the runway page, the pattern
// setup, the flight path page and the situation display. Links left unset do nothing.
struct NavPageLinks {
    // The pattern setup starts an ILS approach: point, course, glide-slope height, glide
    // angle and the climb speed.
    std::function<void(const GeoPoint&, Angle, int, ShortAngle, double)> startIlsApproach;
    std::function<void(const GeoPoint&)> goDirect;
    std::function<void(const GeoPoint&)> patternPoint;
    // The flight path page is told of a marked or learned point.
    std::function<void(NavRecord*)> pathPoint;
    // The situation display: the range line, a knob handed on, the values of the last fix.
    std::function<void(int)> showRange;
    std::function<void(PanelCommand&)> situCommand;
    std::function<void(double altitudeFeet, double variation)> situResume;
};

// The RNAV page: three lines A, B, C, each holding one point per database kind, with OBS
// course, needles and offsets. It owns the databases, follows the nearest airport and
// runway on every fix and keeps its selections in config/selfile.dat.
class NavPage : public Item, public PageHandler, public NavSource {
  public:
    explicit NavPage(const std::filesystem::path& folder = defaultDatabaseFolder());
    ~NavPage() override;

    int createx() override;
    void Show(int on, int draw) override;
    void shutdown() override;

    void handle(PanelCommand& command, PageId& page) override;

    // The selections: read at start, written at the end and when the options page asks.
    void load(const std::filesystem::path& file = "config/selfile.dat");
    bool save(const std::filesystem::path& file = "config/selfile.dat") const;

    // Each GPS fix: the approach marker bits when a line shows the runway approach.
    int fixPosition(const GeoPoint& position, double altitudeFeet, double variationDegrees);
    void regroupairports();
    // Both near lists sorted around the present position; the nearest runway.
    Runway* regroupnear();
    // A move between two fixes beyond which the near lists are sorted again, NM.
    static constexpr double nearListJumpMiles = 1.0;
    // The line's shown slot with its needles advanced, or null when its OBS is off.
    NavLine* tickLine(int line, bool advance);
    void learnrunway(const GeoPoint& first, const GeoPoint& second, double altitudeFeet, bool mark,
                     const std::string& name);
    void gotopoint();
    // The held point moved by its offset to the pattern setup; with selectHeight the
    // situation display's selected height goes on at the altitude of the last fix.
    void gotoderived(bool selectHeight = true);
    Angle variationfor() const;
    // The description of the current line's point for the DATA page.
    std::string info();
    std::string statusText() const;
    // The header lines of the database files: airports, NDB, VOR, fixes, ILS, markers.
    std::vector<std::string> headerLines() const;

    // The situation display's view of the page.
    Angle variation() const override { return variationfor(); }
    Angle headingReference() const override { return variationfor(); }
    int knobMode() const override { return selection_ == selectWind ? 1 : 0; }
    int fix(const GeoPoint& position, double altitudeFeet, double variation) override;
    int markerBits(const GeoPoint& position) override;
    const NavPoint* tickLine(int line) override;
    double currentElevation() const override;
    std::string navigationText() const override { return statusText(); }
    std::string proposeRunwayName(const GeoPoint& position) override;
    void learnRunway(const GeoPoint& first, const GeoPoint& second, double altitudeFeet,
                     const std::string& mark, const std::string& name) override;
    void button(int code, int value, int& page) override;

    NavLine& slot(int line, int kind) { return slots_[static_cast<size_t>(line * 5 + kind)]; }
    NavLine& shownSlot(int line) { return slot(line, shownkind_[static_cast<size_t>(line)]); }
    NavLine* current();
    navaid& database(int kind);
    AirportDb& airports() { return airports_; }
    IlsDb& ils() { return ils_; }
    MarkerList& markers() { return markers_; }
    int shownkind(int line) const { return shownkind_[static_cast<size_t>(line)]; }
    int obsmode(int line) const { return obsmode_[static_cast<size_t>(line)]; }
    int selection() const { return selection_; }
    int knobmode() const { return knobmode_; }
    const GeoPoint& position() const { return position_; }
    Runway* lastrunway() const { return lastrunway_; }
    const Textfig& upperText(int line) const { return views_[static_cast<size_t>(line)].upper; }
    const Textfig& lowerText(int line) const { return views_[static_cast<size_t>(line)].lower; }
    int obsIcon(int line);
    int classIcon(int line);

    NavPageLinks links;

  private:
    struct LineView {
        Iconfig obsIcon;
        Iconfig classIcon;
        Textfig upper;
        Textfig lower;
        // The lower row as last formatted, and what it was formatted from.
        std::string lowerRow;
        GeoPoint lowerPos;
        PolarVector lowerOffset;
        Angle lowerVariation = 0;
        bool lowerValid = false;
    };
    // The held point's offset and derived position; formatted again only when they change.
    static const std::string& lowerRow(LineView& view, const NavRecord& held, Angle variation);

    void moveSelection(int steps, PageId& page);
    void setKnobMode(int mode);
    void enterName(NavLine& slot);
    void leaveName();
    void changePrefix(NavLine& slot, int steps);
    void stepName(NavLine& slot, int steps);
    void changeKind(NavLine& slot, int steps);
    void changeObsMode(NavLine& slot, int steps);
    void gotoCommand(PageId& page);
    void toggleMark();
    void holdStepped(NavLine& slot, NavRecord* record);
    void sortAround(navaid& db, NavRecord* pin, bool byName);
    void redraw(int line);
    void redrawAll();
    void updateNeedles(double altitudeFeet);

    AirportDb airports_;
    IlsDb ils_;
    VorDb vors_;
    NdbDb ndbs_;
    FixDb fixes_;
    MarkerList markers_;
    std::array<NavLine, 15> slots_;
    std::array<int, 3> shownkind_{1, 1, 1};
    std::array<int, 3> obsmode_{0, 0, 0};
    int selection_ = selectLineA;
    int knobmode_ = knobObs;
    GeoPoint position_;
    Angle variation_ = kUnknownVariation;
    Runway* lastrunway_ = nullptr;
    bool hadFix_ = false;  // the near lists are sorted on the first fix
    int resumemode_ = -1;
    double altitude_ = 0;
    double variationDegrees_ = 0;
    bool saved_ = false;
    bool echoPending_ = false;

    Textfig title_;
    std::array<LineView, 3> views_;
    std::array<NavPoint, 3> points_;
};

// The one RNAV page of the program, null while there is none.
NavPage* currentNavPage();

}  // namespace corvan
