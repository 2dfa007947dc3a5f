// The VOR, NDB, fix, ILS and airway readers: the first byte picks the file, the rest is its
// text; each reader's information texts, sorts and derived points run over what it read.
#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/airway_db.hpp"
#include "navdb/fix_db.hpp"
#include "navdb/ils_db.hpp"
#include "navdb/radio_aid_db.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    if (size == 0) {
        return 0;
    }
    const uint8_t pick = data[0] % 5;
    ++data;
    --size;
    switch (pick) {
        case 0:
            fuzz::exerciseDatabase<VorDb>(data, size, "vorfile.lst");
            break;
        case 1:
            fuzz::exerciseDatabase<NdbDb>(data, size, "ndbfile.lst");
            break;
        case 2:
            fuzz::exerciseDatabase<FixDb>(data, size, "fixfile.lst");
            break;
        case 3:
            fuzz::exerciseDatabase<IlsDb>(data, size, "ilsfile.lst");
            break;
        default:
            fuzz::exerciseDatabase<AirwayDb>(data, size, "awyfile.lst");
            break;
    }
    return 0;
}
