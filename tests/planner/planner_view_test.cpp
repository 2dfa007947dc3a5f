/*
 * Tests the planner view's own behaviour on the fixture's data. They cover scale limits and key
 * commands, the projection of the home position, reading the pointer's position, picking symbols
 * with clicks, command toggles and their checked state, stepping through the records of one type,
 * note appending, a view with no databases, and the database listing. Most tests drive the view
 * only through `execute`, `key`, `leftClick` and `stepSelection`. They then check the scale, the
 * centre, the projection, `dataText` or `statusText`.
 */
#include "planner/map/planner_view.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "navdb/units.hpp"
#include "tests/planner/planner_fixture.hpp"

namespace corvan::planner {
namespace {

using test::PlannerViewTest;

TEST_F(PlannerViewTest, ScaleStopsAtItsBoundsWhateverTheKeysAsk) {
    struct Case {
        int key;
        double bound;
    };
    // 'A' and 'S' move the scale towards its two bounds. Twenty presses are more than enough to
    // reach either bound, and each press still reports the key as handled.
    for (const Case& c : {Case{'A', kMaximumScale}, Case{'S', kMinimumScale}}) {
        view->setScale(kInitialScale);
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(view->key(c.key));
        }
        EXPECT_EQ(view->scale(), c.bound) << static_cast<char>(c.key);
        // The projection's latitude scale follows the view's scale with no rounding.
        EXPECT_EQ(view->projection().latScale, c.bound);
    }
    view->setScale(kInitialScale);
    // Expanding the range halves the scale and contracting doubles it, so two contracts from half
    // give twice the initial scale.
    view->execute(kExpandRange);
    EXPECT_EQ(view->scale(), kInitialScale / 2);
    view->execute(kContractRange);
    view->execute(kContractRange);
    EXPECT_EQ(view->scale(), kInitialScale * 2);
    // A key with no command returns false.
    EXPECT_FALSE(view->key('Q'));
}

// At the fixture's home view and window size these projection fields are pinned exactly, so any
// change in how the projection rounds its edges shows up here.
TEST_F(PlannerViewTest, ProjectionPutsTheCentreInTheMiddle) {
    const Projection& p = view->projection();
    EXPECT_DOUBLE_EQ(p.lonScale, 7.46994517152863e-05);
    EXPECT_EQ(p.bottomLat, 494134112);
    EXPECT_EQ(p.leftLon, -843831429);
    EXPECT_EQ(p.height, 602);
    EXPECT_NEAR(view->radiusNm(), 40.868361, 1e-5) << "half the diagonal, and 10 NM more";
    // The home position lands on the centre cross (one dot of border on each side).
    const MapPoint centre = p.windowPoint(kHomePosition);
    // Truncating the left edge towards zero puts it a fraction of a unit east.
    EXPECT_EQ(centre.x, 400);
    EXPECT_EQ(centre.y, 301);
}

TEST_F(PlannerViewTest, PointerPositionIsTheMiddleOfTheDotUnderTheHotSpot) {
    // The bottom-left dot: half a dot north and east of the map's corner.
    EXPECT_EQ(view->pointerPosition(1, 601), (GeoPoint{494134112 + 5000, -843824735}));
    const GeoPoint p = view->pointerPosition(401, 301);
    EXPECT_EQ(p.lat, 494134112 + 3005000);
    EXPECT_EQ(p.lon, -838469943) << "the sum is truncated towards zero, not its parts";

    // Pointing at the centre cross reads the home position to within the dots between them.
    EXPECT_LT(distance(p, kHomePosition), 2 / view->scale() * kNmPerUnit);
    view->pointerAt(401, 301);
    // The status line gives latitude and longitude in degrees and decimal minutes, with hemisphere
    // letters.
    EXPECT_EQ(view->statusText(), " 41\u00B040.18' N  70\u00B016.78' W");
}

// Pointing at the middle of a symbol as drawn reads its position and a left click selects it,
// even where its neighbours are a few dots away (the fixes of the DELTA run are 1 NM apart).
TEST_F(PlannerViewTest, PointingAtASymbolGetsThatSymbolAndItsPosition) {
    struct Case {
        int select;
        MapIcon icon;
        double scale;
    };
    // Covers each pickable kind, and fixes at two scales, where symbols are close together.
    for (const Case& c :
         {Case{kSelectFix, MapIcon::fix, 0.00005}, Case{kSelectFix, MapIcon::fix, 0.0001},
          Case{kSelectVor, MapIcon::vor, 0.0001}, Case{kSelectNdb, MapIcon::ndb, 0.0001},
          Case{kSelectIls, MapIcon::localizer, 0.0002},
          Case{kSelectAirport, MapIcon::airport, 0.0001}}) {
        view->execute(c.select);
        // Restores the home view at this case's scale. Each left click re-centres the map, so this
        // runs before every symbol to measure it against the same drawing.
        const auto showHome = [&] {
            view->setCentre(kHomePosition);
            view->setScale(c.scale);
            view->recompute();
        };
        showHome();
        test::RecordingPainter painter;
        view->paint(painter);
        int symbols = 0;
        for (const auto& [topLeft, icon] : painter.icons) {
            // Icons are drawn from their top-left corner; the middle is taken 8 dots right and 8
            // down. Symbols whose middle is off the window are skipped.
            const MapPoint middle{topLeft.x + 8, topLeft.y + 8};
            if (icon != c.icon || middle.x < 0 || middle.y < 0 || middle.x >= view->width() ||
                middle.y >= view->height()) {
                continue;
            }
            ++symbols;
            showHome();
            const Projection drawn = view->projection();
            view->pointerAt(middle.x, middle.y);
            // The pointer's position must project back onto the very dot pointed at, using the
            // projection the symbol was drawn with.
            EXPECT_EQ(drawn.windowPoint(view->pointer()), middle) << c.select << " " << c.scale;
            view->leftClick(middle.x, middle.y);
            EXPECT_EQ(drawn.windowPoint(view->centre()), middle)
                << c.select << " " << c.scale << " selected " << view->dataText();
        }
        // At least one symbol of the kind must be seen, so the checks above are never skipped for
        // every icon.
        EXPECT_GT(symbols, 0) << c.select;
    }
}

TEST_F(PlannerViewTest, TypeToggleCommandsFlipTheirBitAndShowPressed) {
    struct Case {
        int command;
        int bit;
    };
    // Each toggle owns one bit of the type mask, from 1 for airports to 64 for jet airways.
    // Executing it flips only that bit and its checked state, and rebuilds the map with the new
    // mask.
    for (const Case& c : {Case{kToggleAirports, 1}, Case{kToggleNdbs, 2}, Case{kToggleVors, 4},
                          Case{kToggleFixes, 8}, Case{kToggleIls, 16}, Case{kVictorAirways, 32},
                          Case{kJetAirways, 64}}) {
        const bool before = (view->typeMask() & c.bit) != 0;
        EXPECT_EQ(view->isChecked(c.command), before) << c.command;
        EXPECT_TRUE(view->execute(c.command));
        EXPECT_EQ((view->typeMask() & c.bit) != 0, !before) << c.command;
        EXPECT_EQ(view->isChecked(c.command), !before) << c.command;
        EXPECT_EQ(view->map().mask(), view->typeMask()) << "recomputed";
    }
}

TEST_F(PlannerViewTest, SelectionAndClickCommandsAreExclusive) {
    struct Case {
        int command;
        PointedType type;
    };
    for (const Case& c : {Case{kSelectVor, PointedType::vor}, Case{kSelectNdb, PointedType::ndb},
                          Case{kSelectFix, PointedType::fix}, Case{kSelectIls, PointedType::ils},
                          Case{kSelectAirport, PointedType::airport}}) {
        view->execute(c.command);
        EXPECT_EQ(view->pointedType(), c.type);
        for (int other : {kSelectAirport, kSelectVor, kSelectNdb, kSelectFix, kSelectIls}) {
            // The five select commands behave as one radio group: only the one last executed is
            // checked.
            EXPECT_EQ(view->isChecked(other), other == c.command) << other;
        }
    }
    // Pan-to-cursor is the click action at start; choosing insert replaces it.
    EXPECT_TRUE(view->isChecked(kPanToCursor));
    view->execute(kInsertWaypoint);
    EXPECT_EQ(view->clickAction(), ClickAction::insert);
    EXPECT_FALSE(view->isChecked(kPanToCursor));
    EXPECT_TRUE(view->isChecked(kInsertWaypoint));
    EXPECT_TRUE(view->readout());
    view->execute(kReadout);
    EXPECT_FALSE(view->isChecked(kReadout));
    // `kAbout` is not handled by the view, so `execute` reports false.
    EXPECT_FALSE(view->execute(kAbout));
}

TEST_F(PlannerViewTest, LeftClickMovesToTheNearestOfThePointedType) {
    // Near the HYA VOR, pointing at VORs: the centre jumps to it and its data is shown.
    view->execute(kSelectVor);
    const MapPoint hya = view->projection().windowPoint(
        GeoPoint{signedAngleFromReal((41 * 3600 + 40 * 60) * kUnitsPerArcSecond),
                 signedAngleFromReal(-(70 * 3600 + 17 * 60) * kUnitsPerArcSecond)});
    // A click 20 dots right and 20 up from the VOR still takes it as the nearest VOR. The centre
    // moves to the VOR's exact latitude.
    view->leftClick(hya.x + 20, hya.y - 20);
    EXPECT_EQ(view->dataText().substr(0, 9), "VOR - HYA");
    EXPECT_EQ(view->centre().lat, signedAngleFromReal((41 * 3600 + 40 * 60) * kUnitsPerArcSecond));

    // Pointing at airports near the same spot gives KHYA, never its pseudo copy.
    view->execute(kSelectAirport);
    view->leftClick(401, 301);
    EXPECT_EQ(view->dataText().find("KHYA"), 0u) << view->dataText();
}

TEST_F(PlannerViewTest, RelativeClickCentresExactlyOnThePointer) {
    // In relative mode a click centres on the exact position under the pointer and selects no
    // record, so no data is shown.
    view->execute(kRelative);
    const GeoPoint pointed = view->pointerPosition(100, 100);
    view->leftClick(100, 100);
    EXPECT_EQ(view->centre(), pointed);
    EXPECT_TRUE(view->dataText().empty());
}

TEST_F(PlannerViewTest, RelativeClicksStopShortOfThePole) {
    view->execute(kRelative);
    view->setScale(kMinimumScale);
    for (int i = 0; i < 10; ++i) {
        // Each click on the top row moves the centre north at the smallest scale. Ten clicks would
        // pass the pole, but the centre stops at 89° and the longitude scale stays positive.
        view->leftClick(401, 0);
        EXPECT_GT(view->projection().lonScale, 0) << i;
    }
    EXPECT_EQ(view->centre().lat, static_cast<int32_t>(89 * kUnitsPerDegree));
}

TEST_F(PlannerViewTest, ClicksInTheWaypointModesChangeNothing) {
    for (int command : {kAddWaypoint, kInsertWaypoint, kDeleteWaypoint}) {
        view->execute(command);
        const Projection before = view->projection();
        // With an empty path nothing is added, inserted or deleted, so the view, projection and
        // data text stay as they were.
        view->leftClick(100, 100);
        EXPECT_EQ(view->centre(), kHomePosition) << command;
        EXPECT_EQ(view->projection(), before) << command;
        EXPECT_TRUE(view->dataText().empty()) << command;
        EXPECT_FALSE(view->statusText().empty()) << "the pointer is still shown";
    }
}

// Fixes of the fixture, by name: ALPHA, BRAVO x3, CHARL, DELTA x8 (latitudes 41-41 to
// 41-48), ECHO.
class StepTest : public PlannerViewTest {
  protected:
    // Every step test starts with fixes as the pointed type.
    StepTest() { view->execute(kSelectFix); }
    // Takes only the first line of the data text, up to its first carriage return.
    std::string shown() const { return view->dataText().substr(0, view->dataText().find('\r')); }
};

TEST_F(StepTest, StepsContinueFromTheLastEntryAndSkipARunOfOneIdentifier) {
    // The first step starts from the first entry, ALPHA, and moves forward from there.
    view->stepSelection(1);
    EXPECT_EQ(shown(), "Fix - BRAVO");
    view->stepSelection(1);  // over the other two BRAVOs
    EXPECT_EQ(shown(), "Fix - CHARL");
    view->stepSelection(1);
    EXPECT_EQ(shown(), "Fix - DELTA");
    // A run of eight, which each sort may reorder, is still passed in one step.
    view->stepSelection(1);
    EXPECT_EQ(shown(), "Fix - ECHO");
    view->stepSelection(1);  // clamped at the last entry
    EXPECT_EQ(shown(), "Fix - ECHO");
    view->stepSelection(-1);
    EXPECT_EQ(shown(), "Fix - DELTA");
    view->stepSelection(-1);
    EXPECT_EQ(shown(), "Fix - CHARL");
    view->stepSelection(-2);  // two entries, not two identifiers
    EXPECT_EQ(shown(), "Fix - BRAVO");
    view->stepSelection(-1);
    EXPECT_EQ(shown(), "Fix - ALPHA");
    view->stepSelection(-1);  // clamped at the first entry
    EXPECT_EQ(shown(), "Fix - ALPHA");
}

TEST_F(StepTest, AnotherTypeRestartsFromTheStartOfItsOrdering) {
    view->stepSelection(1);
    view->stepSelection(1);
    EXPECT_EQ(shown(), "Fix - CHARL");
    view->execute(kSelectVor);
    view->stepSelection(1);
    // Switching to VORs starts again at the first of their ordering, ACK, so one step gives HYA.
    EXPECT_EQ(view->dataText().substr(0, 9), "VOR - HYA");  // ACK, HYA, MVY: one step from ACK
    view->execute(kSelectFix);
    // Coming back to fixes also restarts at ALPHA rather than at the earlier CHARL.
    view->stepSelection(1);
    EXPECT_EQ(shown(), "Fix - BRAVO");
}

TEST_F(StepTest, SteppingBackNeverShowsAPseudoRecord) {
    view->execute(kSelectAirport);
    // Stepping back from the start of the airport and ILS orderings lands on real records only.
    view->stepSelection(-3);
    EXPECT_EQ(view->dataText().find("2B1"), 0u) << view->dataText();
    view->execute(kSelectIls);
    view->stepSelection(-1);
    EXPECT_EQ(view->dataText().find("ILS - IBCU"), 0u) << view->dataText();
}

TEST_F(PlannerViewTest, SpaceAppendsTheFirstLineOfTheDataText) {
    view->execute(kSelectVor);
    view->stepSelection(1);
    // Each note is the first line of the data text followed by a newline. The VOR's line carries
    // more text after its name, and all of it is written.
    EXPECT_TRUE(view->appendNote());
    view->execute(kSelectFix);
    view->stepSelection(1);
    EXPECT_TRUE(view->appendNote());
    std::ifstream in(notes, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), "VOR - HYA   ....   -.--   .-\nFix - BRAVO\n");
}

TEST(PlannerBareViewTest, NoDatabasesAndNoNotesFileAreSurvived) {
    // A view built with empty databases and a notes path that cannot exist must still start,
    // resize, take clicks and steps, and paint.
    PlannerView view(PlannerDatabases{}, "/nonexistent-folder/notes01.txt");
    EXPECT_FALSE(view.appendNote());
    view.start();
    view.resize(100, 100);
    view.leftClick(5, 5);
    view.stepSelection(1);
    test::RecordingPainter painter;
    view.paint(painter);
    // With nothing to draw, the only lines are the two strokes of the centre cross.
    EXPECT_EQ(painter.lines.size(), 2u) << "only the centre cross";
    EXPECT_EQ(view.centre(), kHomePosition);
}

TEST_F(PlannerViewTest, DatabaseListingNamesWhatIsOnTheMap) {
    const std::string listing = view->databaseListing();
    // Each listing line gives the kind, the identifier, the distance in NM and the true bearing.
    // The home airport is at 0.0 NM.
    EXPECT_NE(listing.find("APT KHYA        0.0 NM  "), std::string::npos) << listing;
    EXPECT_NE(listing.find("APT KCQX       13.1 NM  085\u00B0T"), std::string::npos) << listing;
    EXPECT_NE(listing.find("VOR HYA "), std::string::npos) << listing;
    // Records found beyond the map, records of hidden kinds and pseudo records marked `*` are left
    // out.
    EXPECT_EQ(listing.find("ACK"), std::string::npos) << "off the map";
    EXPECT_EQ(listing.find("*"), std::string::npos) << "no pseudo records";
    view->execute(kToggleVors);
    EXPECT_EQ(view->databaseListing().find("VOR HYA"), std::string::npos) << "hidden kind";
}

}  // namespace
}  // namespace corvan::planner
