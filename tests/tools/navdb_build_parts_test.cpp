/*
 * Table-driven checks of the navdb-build pieces on their own: AIRAC cycle dates, command-line
 * parsing, position text in degrees, minutes and seconds, and the words used in list files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "navdb/nav_texts.hpp"
#include "tools/navdb-build/airac_cycle.hpp"
#include "tools/navdb-build/build_options.hpp"
#include "tools/navdb-build/lst_writer.hpp"

namespace corvan::navbuild {
namespace {

TEST(AiracCycleTest, ValidityOfACycle) {
    struct Case {
        const char* cycle;
        bool ok;
        const char* from;
        const char* to;
    };
    // Cycles come as YYYY.NN or YYNN; 2013.10 runs 28 days from 19-SEP-2013, 2020 has a 14th cycle
    // and 2013 does not, and a rejected cycle leaves both dates empty.
    const Case cases[] = {
        {"2013.10", true, "19-SEP-2013", "17-OCT-2013"},
        {"1301", true, "10-JAN-2013", "07-FEB-2013"},
        {"2020.01", true, "02-JAN-2020", "30-JAN-2020"},
        {"2020.14", true, "31-DEC-2020", "28-JAN-2021"},
        {"2013.14", false, "", ""},
        {"2013.0", false, "", ""},
        {"CYCLE", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string from;
        std::string to;
        EXPECT_EQ(airacValidity(c.cycle, from, to), c.ok) << c.cycle;
        EXPECT_EQ(from, c.from) << c.cycle;
        EXPECT_EQ(to, c.to) << c.cycle;
    }
}

TEST(BuildOptionsTest, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Per these cases --from and --to are required, --centre and --radius come only together,
    // latitude 95 and radius -1 are refused, '#' is refused in a cycle, and --valid needs two
    // words.
    const Case cases[] = {
        {{"--from", "a", "--to", "b"}, true},
        {{"--from", "a", "--to", "b", "--centre", "41.67", "-70.28", "--radius", "60"}, true},
        {{"--from", "a", "--to", "b", "--cycle", "X", "--valid", "F", "T"}, true},
        {{"--from", "a"}, false},
        {{"--from", "a", "--to", "b", "--centre", "41", "-70"}, false},
        {{"--from", "a", "--to", "b", "--radius", "60"}, false},
        {{"--from", "a", "--to", "b", "--centre", "95", "0", "--radius", "60"}, false},
        {{"--from", "a", "--to", "b", "--centre", "41", "x", "--radius", "60"}, false},
        {{"--from", "a", "--to", "b", "--centre", "41", "-70", "--radius", "-1"}, false},
        {{"--from", "a", "--to", "b", "--cycle", "A#B"}, false},
        {{"--from", "a", "--to", "b", "--valid", "F"}, false},
        {{"--bogus"}, false},
    };
    for (const Case& c : cases) {
        BuildOptions options;
        std::string error;
        EXPECT_EQ(parseOptions(c.args, options, error), c.ok) << c.args.size();
        // Success and an empty error must go together, both ways.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    BuildOptions options;
    std::string error;
    ASSERT_TRUE(
        parseOptions({"--from", "a", "--to", "b", "--centre", "41.67", "-70.28", "--radius", "60"},
                     options, error));
    EXPECT_TRUE(options.regional);
    EXPECT_DOUBLE_EQ(options.centreLon, -70.28);
    EXPECT_TRUE(parseOptions({"--help"}, options, error));
    EXPECT_TRUE(options.help);
    EXPECT_NE(usageText().find("--centre LAT LON --radius NM"), std::string::npos);
}

TEST(PositionTextTest, ReadsBackWithinOneAngleUnit) {
    uint64_t state = 12345;
    // A fixed-seed 64-bit linear congruential step repeats the same samples on each run; the top
    // 53 bits over 2^53 give a double in [0, 1).
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 20000; ++i) {
        const double lat = (next() - 0.5) * 180;
        const double lon = (next() - 0.5) * 360;
        const GeoPoint expected = pointFromDegrees(lat, lon);
        const GeoPoint read = parsepos(latitudeText(lat), longitudeText(lon));
        // Text read back must land within one integer unit of the direct conversion on each axis.
        ASSERT_LE(std::abs(static_cast<int64_t>(read.lat) - expected.lat), 1) << lat;
        ASSERT_LE(std::abs(static_cast<int64_t>(read.lon) - expected.lon), 1) << lon;
    }
    EXPECT_EQ(latitudeText(41.6693), "41-40-09.48000N");
    EXPECT_EQ(longitudeText(-70.28), "70-16-48.00000W");
    EXPECT_EQ(latitudeText(-0.5 / 3600), "0-00-00.50000S");
    // A value that rounds to zero is written as zero east, with no sign.
    EXPECT_EQ(longitudeText(-1e-12), "0-00-00.00000E");
    // 59.9999999999 carries through seconds and minutes into 60-00-00.
    EXPECT_EQ(latitudeText(59.9999999999), "60-00-00.00000N");
}

TEST(FileWordTest, SafeInEveryFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"MARTHAS VINEYARD", "MARTHAS_VINEYARD"}, {"A#B%C,D", "A_B_C_D"},  {"", "-"},
        {"\xC3\xA9t\xC3\xA9", "??t??"},           {"TAB\tEND", "TAB_END"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(fileWord(in, 40), out) << in;
    }
    EXPECT_EQ(fileWord("ABCDEFGHIJ", 7), "ABCDEFG");
}

}  // namespace
}  // namespace corvan::navbuild
