// Position texts of the database files, and the selection lines of saved points.
#include <string>

#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/morse.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/state_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find('\n');
    const std::string lat = text.substr(0, split);
    const std::string lon = split == std::string::npos ? std::string() : text.substr(split + 1);
    const GeoPoint p = parsepos(lat, lon);
    std::string a;
    std::string b;
    postext(p, a, b);
    std::string state = lat;
    statename(state);
    morsetext(lat);
    return 0;
}
