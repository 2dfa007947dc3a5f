/*
 * Tests FlightPathTextPage against the demo airport database in the source tree. SetUp loads the
 * airports and gives the page logic only the airport database, with the other four slots null. It
 * then finds the KHYA record by walking the database ring. The database exit hook is a no-op for
 * the test's span and is cleared again in TearDown, after the logic is detached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "navdb/airport_db.hpp"
#include "navdb/messages.hpp"
#include "navdb/ring.hpp"
#include "shell/flight_path_text_page.hpp"
#include "tests/shell/page_fixture.hpp"

namespace corvan {
namespace {

class FlightPathTextPageTest : public test::PageTest<FlightPathTextPage> {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        setDatabaseExitHook([](int) {});
        airports = std::make_unique<AirportDb>(std::filesystem::path(CORVAN_SOURCE_DIR) /
                                               "resources/faadata");
        page.logic().setDatabases({airports.get(), nullptr, nullptr, nullptr, nullptr});
        // Walks every record in the ring and keeps the one whose identifier is KHYA; the assertion
        // below stops the test if the demo data lacks it.
        ring::forEach(airports->head(), [&](RingLink* e) {
            if (std::string(static_cast<NavRecord*>(e)->ident) == "KHYA") {
                khya = static_cast<NavRecord*>(e);
            }
        });
        ASSERT_NE(khya, nullptr);
    }
    void TearDown() override {
        // Detaching leaves the logic with no pointer into the airport database, which is destroyed
        // with the fixture.
        page.logic().detach();
        setDatabaseExitHook({});
        PageTest::TearDown();
    }
    std::unique_ptr<AirportDb> airports;
    NavRecord* khya = nullptr;
};

TEST_F(FlightPathTextPageTest, TableWithTheEditedFieldMarked) {
    send(command::navId, 0, PageId::flightPath);
    EXPECT_EQ(page.titleText(), FlightPathPage::header());
    // With an empty path the total row shows zero distance and zero time.
    EXPECT_EQ(page.line(7).text(), " TOTAL   0.0                       0:00:00");
    // Inserts KHYA at 1500 feet as the first entry; a second NAV+ID redraws the table with it.
    page.logic().path().insert(0, 0, khya, 1500);
    send(command::navId, 0, PageId::flightPath);
    EXPECT_NE(page.line(0).text().find("APT KHYA"), std::string::npos);
    EXPECT_EQ(page.line(0).markEnd(), -1);  // the selected row
    EXPECT_EQ(page.line(8).markStart(), 1);  // the identifier, chosen with the knobs
    EXPECT_EQ(page.line(8).markEnd(), 5);
    EXPECT_NE(page.line(9).text().find(" 1500FT"), std::string::npos);
}

TEST_F(FlightPathTextPageTest, DescriptionIsWrappedAndScrolled) {
    page.logic().path().insert(0, 0, khya, 1500);
    send(command::data, 0, PageId::flightPath);
    EXPECT_EQ(page.titleText(), "KHYA");
    const std::string first = page.line(0).text();
    EXPECT_FALSE(first.empty());
    EXPECT_LE(static_cast<int>(first.size()), page.charsPerLine());
    // One step of the select knob scrolls the wrapped text, so the first line changes.
    send(command::selectKnob, 1, PageId::flightPath);
    EXPECT_NE(page.line(0).text(), first);
}

}  // namespace
}  // namespace corvan
