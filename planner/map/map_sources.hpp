#pragma once

#include <array>

#include "navdb/navaid.hpp"

namespace corvan::planner {

// The kinds a click points at and the order of the nearest-first heads.
enum class PointedType { airport = 0, ndb = 1, vor = 2, fix = 3, ils = 4 };
inline constexpr int kPointedTypes = 5;

// The databases the map draws from, with the heads of their last nearest-first ordering.
struct MapSources {
    std::array<navaid*, kPointedTypes> databases{};
    std::array<NavRecord*, kPointedTypes> heads{};
    navaid* airways = nullptr;

    navaid* database(PointedType type) const { return databases[static_cast<size_t>(type)]; }
    NavRecord* head(PointedType type) const { return heads[static_cast<size_t>(type)]; }
};

// Calls f for every record from head to the end of the database's visible ordering.
template <typename F>
void forEachFrom(const navaid& database, NavRecord* head, F f) {
    NavRecord* record = head;
    while (record != nullptr) {
        f(*record);
        NavRecord* following = database.step(1, record);
        if (following == record) {
            break;
        }
        record = following;
    }
}

// Pseudo records (the nearest airport, the runway approach) are never shown as themselves.
inline bool isPseudo(const NavRecord& record) {
    return record.ident[0] == '*';
}

}  // namespace corvan::planner
