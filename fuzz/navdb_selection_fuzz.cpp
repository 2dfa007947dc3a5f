// Saved selection lines read back into the airport database (lookups, derived points and
// learned-runway imports).
#include <string>

#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/airport_db.hpp"

namespace {

// A fixed aptfile.lst text is written in place of the input, so the fuzz bytes reach only the
// selection reader and what it feeds.
const char kAirports[] =
    "* KHYA BARNSTABLE,HYANNIS,BARNSTABLE_MUNI 41-40-09.0000N 70-16-49.0000W %AASPHALT\n"
    "24 243 5425 150 A 41-40-21.0000N 70-16-17.0000W 50 0 0 8\n"
    "06 63 5425 150 A 41-39-58.0000N 70-17-30.0000W 54 0 300 3\n"
    "# 1 1 2 2013.10 TO 2013.11\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    // sizeof kAirports - 1 leaves out the array's terminating NUL byte.
    const auto folder = fuzz::databaseFolder(reinterpret_cast<const uint8_t*>(kAirports),
                                             sizeof kAirports - 1, "aptfile.lst");
    AirportDb airports(folder);
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    // Using <= lets an empty input, or one ending in a newline, still give a final empty line:
    // "a\n" gives "a", then "".
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        double value = 0;
        if (NavRecord* r = airports.readselection(line, value)) {
            airports.info(r);
            // A record that reads back is written out again with the value it came with.
            navaid::writeselection(r, 1, value);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // The nearest-runway search runs once, after all lines, over the database as the selections
    // left it.
    airports.nearestrunway(pointFromDegrees(41.67, -70.28), 100, 10);
    return 0;
}
