// Position texts of the database files, and the selection lines of saved points.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/dms_text.hpp"
#include "navdb/line_words.hpp"
#include "navdb/morse.hpp"
#include "navdb/nav_texts.hpp"
#include "navdb/state_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Text up to the first newline is the latitude and the rest is the longitude; with no newline
    // the longitude is empty.
    const size_t split = text.find('\n');
    const std::string lat = text.substr(0, split);
    const std::string lon = split == std::string::npos ? std::string() : text.substr(split + 1);
    // What the files' layout reads, the general reading reads to the same bit.
    double byLayout = 0;
    double inGeneral = 0;
    // The bit patterns are compared rather than the values, so 0.0 against -0.0 aborts while two
    // identical NaNs pass.
    if (readDmsLayout(lat, byLayout) &&
        (!readDmsGeneral(lat, inGeneral) ||
         std::bit_cast<uint64_t>(byLayout) != std::bit_cast<uint64_t>(inGeneral))) {
        std::abort();
    }
    std::string_view words[4];
    // Each word handed back must be non-empty and lie wholly inside text, so a view reaching
    // before or past the input aborts.
    for (size_t i = 0, n = splitWords(text, words); i < n; ++i) {
        if (words[i].empty() || words[i].data() < text.data() ||
            words[i].data() + words[i].size() > text.data() + text.size()) {
            std::abort();
        }
    }
    // The remaining calls are checked only for returning: the position is formatted back, and the
    // latitude text goes through the state-name and Morse readers.
    const GeoPoint p = parsepos(lat, lon);
    std::string a;
    std::string b;
    postext(p, a, b);
    std::string state = lat;
    statename(state);
    morsetext(lat);
    return 0;
}
