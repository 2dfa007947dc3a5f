// Adaptation file text in, items out: never a crash, and what is written back reads back
// unchanged and needs no further rewrite (unless no heading was ever read).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/adaptation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    for (int index = 0; index < 4; ++index) {
        const auto table = static_cast<AdaptTable>(index);
        Adaptation adaptation;
        adaptation.readTableText(std::string_view(reinterpret_cast<const char*>(data), size),
                                 table);
        const std::string written = adaptation.tableText("FUZZ", table);

        Adaptation again;
        const bool rewrite = again.readTableText(written, table);
        if (rewrite && !adaptation.headings.at(static_cast<std::size_t>(index)).empty()) {
            __builtin_trap();
        }
        if (again.tableText("FUZZ", table) != written) {
            __builtin_trap();
        }
    }
    return 0;
}
