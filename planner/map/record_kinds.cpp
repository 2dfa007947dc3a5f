#include "planner/map/record_kinds.hpp"

#include "navdb/airway_db.hpp"
#include "navdb/ils_db.hpp"

namespace corvan::planner {

// The databases hold records of their own kind only, so the downcasts are safe.

IlsMarks ilsMarks(const NavRecord& ils) {
    const auto& record = static_cast<const Ils&>(ils);
    return {record.course, record.gsvalue, record.gspos};
}

const Airport& asAirport(const NavRecord& airport) {
    return static_cast<const Airport&>(airport);
}

const NavRecord* airwayPrevious(const NavRecord& point) {
    return static_cast<const AirwayPoint&>(point).previous;
}

}  // namespace corvan::planner
