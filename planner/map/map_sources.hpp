#pragma once

#include <array>
#include <span>

#include "navdb/navaid.hpp"

namespace corvan::planner {

// The kinds a click points at, and the order of the found lists.
enum class PointedType { airport = 0, ndb = 1, vor = 2, fix = 3, ils = 4 };
inline constexpr int kPointedTypes = 5;

// The databases the map draws from, with what the last search found in them.
struct MapSources {
    std::array<navaid*, kPointedTypes> databases{};
    // Records within the search radius, nearest first, pseudo records left out.
    std::array<std::span<NavRecord* const>, kPointedTypes> records{};
    navaid* airways = nullptr;
    // Airway points whose segments lie within the radius, in the order of the database's
    // ring when it was indexed: the lines are all drawn alike, so their order shows nowhere.
    std::span<NavRecord* const> airwayPoints;

    navaid* database(PointedType type) const { return databases[static_cast<size_t>(type)]; }
    std::span<NavRecord* const> found(PointedType type) const {
        return records[static_cast<size_t>(type)];
    }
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
