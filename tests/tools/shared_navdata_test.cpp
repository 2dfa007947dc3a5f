// Conversions of the public navigation data in the shared folder; skipped without it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "navdb/airport_db.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/marker_list.hpp"
#include "navdb/radio_aid_db.hpp"
#include "tests/tools/navdb_build_test_support.hpp"
#include "tools/navdb-build/navdb_build.hpp"

namespace corvan::navbuild {
namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::filesystem::file_size(path), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

class SharedNavdataTest : public test::BuildTest {
  protected:
    void SetUp() override {
        test::BuildTest::SetUp();
        if (!std::filesystem::exists(test::sharedNavdata() / "apt.dat.gz")) {
            GTEST_SKIP() << "no public navigation data at " << test::sharedNavdata()
                         << " (set CORVAN_SHARED_DIR to the folder holding navdata/)";
        }
    }
    BuildSummary convert(bool regional, double lat, double lon, double radius) {
        BuildOptions o;
        o.from = test::sharedNavdata();
        o.to = folder / "out";
        o.regional = regional;
        o.centreLat = lat;
        o.centreLon = lon;
        o.radiusNm = radius;
        BuildSummary summary;
        std::string error;
        EXPECT_TRUE(buildDatabase(o, summary, error)) << error;
        return summary;
    }
    // Loads every file and checks the counts against the summary.
    void expectLoads(BuildSummary& summary) {
        const std::filesystem::path out = folder / "out";
        AirportDb airports(out);
        VorDb vors(out);
        NdbDb ndbs(out);
        IlsDb ils(out);
        FixDb fixes(out);
        MarkerList markers(out);
        AirwayDb airways(out);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(exitCodes.empty());
        EXPECT_EQ(airports.size(), summary.records["aptfile.lst"] + 1);
        EXPECT_EQ(airports.runwayCount(), summary.runways);
        EXPECT_EQ(vors.size(), summary.records["vorfile.lst"]);
        EXPECT_EQ(ndbs.size(), summary.records["ndbfile.lst"]);
        EXPECT_EQ(ils.size(), summary.records["ilsfile.lst"] + 1);
        EXPECT_EQ(fixes.size(), summary.records["fixfile.lst"]);
        EXPECT_EQ(markers.size(), summary.records["marker.lst"]);
        EXPECT_EQ(airways.size(), summary.records["awyfile.lst"]);
    }
};

TEST_F(SharedNavdataTest, CapeCodSpotChecks) {
    BuildSummary summary = convert(true, 41.67, -70.28, 150);
    expectLoads(summary);
    const std::filesystem::path out = folder / "out";
    AirportDb airports(out);
    auto* hya = static_cast<Airport*>(airports.lookup("KHYA", 0, 0));
    ASSERT_STREQ(hya->ident, "KHYA");
    // True headings and lengths from the end points of the source rows.
    struct Expected {
        const char* name;
        int heading;
        int length;
        int displaced;
    };
    const Expected expected[] = {
        {"06", 50, 5425, 407}, {"15", 140, 5252, 0}, {"24", 230, 5425, 0}, {"33", 320, 5252, 151}};
    const Runway* r = hya->firstRunway();
    for (const Expected& e : expected) {
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->name, e.name);
        EXPECT_EQ(r->heading, angleFromReal(e.heading * kUnitsPerDegree)) << e.name;
        EXPECT_NEAR(r->length, e.length, 5) << e.name;
        EXPECT_EQ(r->e3, e.displaced) << e.name;
        r = static_cast<const Runway*>(r->next);
    }
    IlsDb ils(out);
    auto* ibcu = static_cast<Ils*>(ils.lookup("IBCU", 0, 0));
    ASSERT_STREQ(ibcu->ident, "IBCU");
    EXPECT_EQ(ibcu->airport, "HYA");
    EXPECT_EQ(ibcu->name, "KHYA_RWY_15");
    EXPECT_NEAR(ibcu->course / kShortUnitsPerDegree, 139.901, 0.02);
    EXPECT_EQ(ibcu->glide, static_cast<ShortAngle>(3 * kShortUnitsPerDegree));
    EXPECT_LT(distance(ibcu->gspos, pointFromDegrees(41.673175, -70.288467)), 0.001);
    VorDb vors(out);
    EXPECT_EQ(static_cast<RadioAid*>(vors.lookup("ACK", 0, 0))->frequency, "116.20");
    AirwayDb airways(out);
    bool linked = false;
    ring::forEach(airways.head(), [&](RingLink* e) {
        const auto* p = static_cast<AirwayPoint*>(e);
        if (std::strcmp(p->ident, "V141") == 0 && p->previous != nullptr) {
            linked = linked || (p->text == "GROGG" && p->previous->text == "ACK") ||
                     (p->text == "ACK" && p->previous->text == "GROGG");
        }
    });
    EXPECT_TRUE(linked);
}

TEST_F(SharedNavdataTest, TheShippedDemoDatabaseIsWhatTheToolMakes) {
    convert(true, 41.67, -70.28, 60);
    const std::filesystem::path shipped =
        std::filesystem::path(CORVAN_SOURCE_DIR) / "resources/faadata";
    for (const char* name : {"aptfile.lst", "aptkey.lst", "vorfile.lst", "ndbfile.lst",
                             "ilsfile.lst", "fixfile.lst", "marker.lst", "awyfile.lst"}) {
        EXPECT_EQ(fileText(folder / "out" / name), fileText(shipped / name)) << name;
    }
}

TEST_F(SharedNavdataTest, TheWorldConvertsAndLoads) {
    BuildSummary summary = convert(false, 0, 0, 0);
    EXPECT_GT(summary.records["aptfile.lst"], 30000);
    EXPECT_GT(summary.records["fixfile.lst"], 100000);
    expectLoads(summary);
}

}  // namespace
}  // namespace corvan::navbuild
