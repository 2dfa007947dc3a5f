// The airport reader and everything it feeds: info texts, nearest runway, sorts, imports.
#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/airport_db.hpp"

// Writes the input as aptfile.lst and builds an airport database from it. It then asks for the
// nearest runway twice and walks the records sorted by range out to 1e9, asking each for its info
// text. It then sorts with a negative range and imports one learned runway. The walk ends when
// step gives null or hands back the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    const auto folder = fuzz::databaseFolder(data, size, "aptfile.lst");
    AirportDb airports(folder);
    const GeoPoint here = pointFromDegrees(41.67, -70.28);
    airports.nearestrunway(here, 100, 10);
    airports.nearestrunway(pointFromDegrees(41.7, -70.2));
    for (NavRecord* r = airports.sortbyrange(here, 1e9); r != nullptr;) {
        airports.info(r);
        NavRecord* next = airports.step(1, r);
        r = next == r ? nullptr : next;
    }
    airports.sortbyrange(here, -50);
    airports.learn("#000", 0, true, "10 41.6 -70.3 240.0 0 0 LEARNED");
    return 0;
}
