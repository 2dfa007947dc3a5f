#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "navdb/geodesy.hpp"
#include "navdb/messages.hpp"
#include "navdb/nav_record.hpp"
#include "platform/null_host.hpp"

namespace corvan::fuzz {

// Writes the input as the named database file in a folder of this process and returns the
// folder; the readers then run on it as on a real database. Database exits are ignored.
inline std::filesystem::path databaseFolder(const uint8_t* data, size_t size,
                                            const char* fileName) {
    static NullHost host;
    static const std::filesystem::path folder = [] {
        const auto f =
            std::filesystem::temp_directory_path() / ("navdb_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    setCurrentHost(&host);
    setDatabaseExitHook([](int) {});
    std::ofstream(folder / fileName, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return folder;
}

// Runs one database reader over the input as its file: information texts, stepping through
// every record nearest first, and the derived points of the nearest.
template <class Database>
void exerciseDatabase(const uint8_t* data, size_t size, const char* fileName) {
    const auto folder = databaseFolder(data, size, fileName);
    Database db(folder);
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
}

}  // namespace corvan::fuzz
