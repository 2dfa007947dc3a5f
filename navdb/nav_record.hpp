#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "navdb/geodesy.hpp"
#include "navdb/record_pool.hpp"
#include "navdb/ring.hpp"

namespace corvan {

// Flag bits of a record: kUserPoint marks a learned or imported point.
inline constexpr uint16_t kImportBit1 = 1;
inline constexpr uint16_t kUserPoint = 2;
inline constexpr uint16_t kImportBit4 = 4;

// Copies text into a fixed field, cut to fit and always terminated.
template <size_t N>
void setField(char (&field)[N], std::string_view text) {
    const size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// Compares two fields as strcmp does (as unsigned characters), without a library call for
// texts of a few characters.
inline int compareFields(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

// The head every navigation record shares. Identifiers beginning with "*" are pseudo
// records (nearest airport, runway approach); ">" marks a point derived by an offset.
struct NavRecord : RingLink, PooledRecord {
    NavRecord() = default;
    NavRecord(const NavRecord&) = default;
    NavRecord& operator=(const NavRecord&) = default;
    virtual ~NavRecord() = default;

    int16_t holders = 0;
    uint16_t flags = 0;
    char ident[8] = {};
    GeoPoint pos;
    PolarVector offset;  // radial and distance of a derived point
    float dist = 0;      // NM from the reference point of the last sort
    std::string text;    // empty when there is none

    void setIdent(std::string_view id) { setField(ident, id); }
    bool isDerived() const { return ident[0] == '>'; }
    // The position moved by the offset.
    GeoPoint derivedPosition() const;
};

inline GeoPoint NavRecord::derivedPosition() const {
    GeoPoint p = pos;
    if (offset.dist > 0.00001f) {
        move(p, offset);
    }
    return p;
}

}  // namespace corvan
