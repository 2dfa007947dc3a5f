#include "gps/snapshot_report.hpp"

#include <gtest/gtest.h>

#include <string>

namespace corvan {
namespace {

struct ReportCase {
    const char* legend;
    SnapshotResult result;
    std::string text;
};

TEST(SnapshotReport, ThreeLinesWithHemispheresFromTheSigns) {
    const ReportCase cases[] = {
        {"north and west",
         {42.51, 71.255, 0, 0, 8},
         "Location =  42.5100000N Latitude  71.2550000W Longitude\n"
         "   8 Samples -> Standard deviation of 0.0 feet\n"
         "FAA format in seconds: 153036.00000N 256518.00000W\n"},
        // Longitudes are west positive: 0 is written west, a negative one east.
        {"longitude 0 is west",
         {10, 0, 0, 0, 1},
         "Location =  10.0000000N Latitude   0.0000000W Longitude\n"
         "   1 Samples -> Standard deviation of 0.0 feet\n"
         "FAA format in seconds:  36000.00000N      0.00000W\n"},
        {"south and east",
         {-37.7847917, -175.3148967, 0, 0, 16},
         "Location =  37.7847917S Latitude 175.3148967E Longitude\n"
         "  16 Samples -> Standard deviation of 0.0 feet\n"
         "FAA format in seconds: 136025.25012S 631133.62812E\n"},
        // One minute of arc north is 6076.1155 ft; east it shrinks with the cosine of 60
        // degrees to half, so the two together give sqrt(1 + 1/4) of it.
        {"spread north and east",
         {60, 100, 1.0 / 60, 1.0 / 60, 8},
         "Location =  60.0000000N Latitude 100.0000000W Longitude\n"
         "   8 Samples -> Standard deviation of 6793.3 feet\n"
         "FAA format in seconds: 216000.00000N 360000.00000W\n"},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(snapshotReportText(c.result), c.text) << c.legend;
    }
}

}  // namespace
}  // namespace corvan
