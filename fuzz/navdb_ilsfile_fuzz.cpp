// The ilsfile.lst reader, its information texts, sorts and derived points.
#include "fuzz/navdb_fuzz_support.hpp"
#include "navdb/ils_db.hpp"

// Writes the input as ilsfile.lst and walks the records sorted by range, asking each for its info
// text and stopping when step gives null or the same record. Then it looks up the head of a sort
// with range -100 by its ident prefixed with ">". A record found has its holders count raised
// before its position is nudged and its offset set.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace corvan;
    const auto folder = fuzz::databaseFolder(data, size, "ilsfile.lst");
    IlsDb db(folder);
    const GeoPoint here = pointFromDegrees(41.67, -70.28);
    for (NavRecord* r = db.sortbyrange(here, 1e9); r != nullptr;) {
        db.info(r);
        NavRecord* next = db.step(1, r);
        r = next == r ? nullptr : next;
    }
    if (NavRecord* head = db.sortbyrange(here, -100)) {
        NavRecord* held = db.lookup(std::string(">") + head->ident, 2.5f, 0x40000000u);
        if (held != nullptr) {
            ++held->holders;
            db.nudgeposition(held, 3, true);
            db.setoffset(held, 0, 0);
        }
    }
    return 0;
}
