// The marker.lst reader and the near groups it feeds.
#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/marker_list.hpp"

// Writes the input as marker.lst and sets the list's reference point. It then regroups with 100
// and 10 and asks markerbits for five points, each 0.01 degrees further north of that reference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    const auto folder = fuzz::databaseFolder(data, size, "marker.lst");
    MarkerList markers(folder);
    const GeoPoint here = pointFromDegrees(41.67, -70.28);
    markers.reference = here;
    markers.regroup(100, 10);
    for (int i = 0; i < 5; ++i) {
        markers.markerbits(pointFromDegrees(41.67 + i * 0.01, -70.28));
    }
    return 0;
}
