/*
 * Keeps the shipped adaptation files equal to what the code writes from its defaults, and shows a
 * fresh install starting from them. shippedFiles gives each file its table, its heading and the
 * changes made to a default record. expectedText renders that record, and the first test compares
 * it byte for byte with the file in the source tree. The second test copies the files into a
 * temporary config folder and starts the demo from them.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "config/adaptation.hpp"
#include "tests/config/config_folder.hpp"

namespace corvan {
namespace {

// The adaptation files shipped for a fresh install: each exactly what saveTable writes from
// the defaults (with a heading, so that loading them rewrites nothing). Run the tests with
// CORVAN_WRITE_CONFIG_RESOURCES=1 to write them again after the tables changed.
struct Shipped {
    std::string file;
    std::string stem;
    AdaptTable table;
    std::string heading;
    // Changes applied to a default record before it is written; only demo.dat changes anything.
    std::function<void(Adaptation&)> adapt;
};

std::vector<Shipped> shippedFiles() {
    return {
        {"form1.dat", "form1", AdaptTable::Hardware, "hardware: switch box on serial port 1",
         [](Adaptation&) {}},
        // The demo replays a recorded flight: no switch box and no GPS to open.
        {"demo.dat", "demo", AdaptTable::Hardware, "demo hardware: no serial ports",
         [](Adaptation& a) {
             a.swport = 0;
             a.gpsport = 0;
         }},
        {"CONFIG.cfg", "CONFIG", AdaptTable::General, "general adaptation", [](Adaptation&) {}},
        {"AA_5A.cf2", "AA_5A", AdaptTable::Aircraft, "aircraft profile AA-5A", [](Adaptation&) {}},
        {"DAY.cf3", "DAY", AdaptTable::Display, "display for daylight", [](Adaptation&) {}},
    };
}

std::string expectedText(const Shipped& shipped) {
    Adaptation adaptation;
    shipped.adapt(adaptation);
    // The heading is stored per table, indexed by the table enum's value.
    adaptation.headings.at(static_cast<std::size_t>(shipped.table)) = shipped.heading;
    return adaptation.tableText(shipped.stem, shipped.table);
}

std::string readFile(const std::string& path) {
    // Read in binary so line endings are compared exactly as written.
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(ShippedAdaptation, FilesAreWhatSaveTableWritesAndLoadWithoutRewrite) {
    const std::string folder = std::string(CORVAN_SOURCE_DIR) + "/resources/config/";
    // Only the variable's presence is tested, so any value, even an empty one, turns rewriting on.
    const bool rewrite = std::getenv("CORVAN_WRITE_CONFIG_RESOURCES") != nullptr;
    for (const Shipped& shipped : shippedFiles()) {
        const std::string expected = expectedText(shipped);
        if (rewrite) {
            // The file is written before it is read back, so a rewrite run also passes the
            // comparison.
            std::ofstream(folder + shipped.file, std::ios::binary) << expected;
        }
        const std::string text = readFile(folder + shipped.file);
        EXPECT_EQ(text, expected) << shipped.file;
        Adaptation adaptation;
        // A false result here is what the test name calls loading without a rewrite.
        EXPECT_FALSE(adaptation.readTableText(text, shipped.table)) << shipped.file;
    }
}

class ShippedStartUp : public test::ConfigFolder {};

TEST_F(ShippedStartUp, TheDemoStartsFromTheShippedFilesWithoutTouchingThem) {
    const std::string folder = std::string(CORVAN_SOURCE_DIR) + "/resources/config/";
    for (const Shipped& shipped : shippedFiles()) {
        std::filesystem::copy_file(folder + shipped.file, "config/" + shipped.file);
    }
    Adaptation adaptation;
    ASSERT_TRUE(adaptation.loadAtStartup("demo"));
    EXPECT_EQ(adaptation.swport, 0);
    EXPECT_EQ(adaptation.gpsport, 0);
    EXPECT_EQ(adaptation.Aircraft, "AA_5A");
    for (const Shipped& shipped : shippedFiles()) {
        EXPECT_EQ(read("config/" + shipped.file), readFile(folder + shipped.file)) << shipped.file;
    }
    // Exactly the five copied files remain, so startup wrote no new file, and endCodes shows it
    // did not end the program.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("config"),
                            std::filesystem::directory_iterator()),
              5);
    EXPECT_TRUE(endCodes.empty());
}

}  // namespace
}  // namespace corvan
