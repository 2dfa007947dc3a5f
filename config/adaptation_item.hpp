#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/bitmap.hpp"

namespace corvan {

struct Adaptation;

// How an item is stored, written and changed by the knobs. The codes are those of the
// adaptation files' history; 0 ends a table. (The scoped Colour kind cannot hide the
// Colour type, whatever -Wshadow thinks.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class ItemKind : int {
    End = 0,
    Heading = 1,
    Int = 2,
    Digit = 3,
    Digit0 = 4,
    Count99 = 5,
    Percent = 6,
    Real0 = 7,
    Real1 = 8,
    Real2 = 9,
    Brightness = 10,
    Word = 11,
    Long = 13,
    Flag = 14,
    Colour = 17,
};
#pragma GCC diagnostic pop

// The kinds of named files the pilot saves, renames and chooses; commands between the
// file pages carry them as their value.
enum class FileKind : int {
    None = 0,
    General = 1,   // config/<name>.cfg
    Aircraft = 2,  // config/<name>.cf2
    Display = 3,   // config/<name>.cf3
    Playback = 4,  // flight/<name>.flt
    Path = 5,      // config/<name>.pth
};

// The four item tables; the number is also the adaptation page index (0 is never shown).
enum class AdaptTable : int {
    Hardware = 0,
    General = 1,
    Aircraft = 2,
    Display = 3,
};

// The member of Adaptation that holds an item's value (none for a heading).
using ItemValue =
    std::variant<std::monostate, int Adaptation::*, int64_t Adaptation::*, double Adaptation::*,
                 bool Adaptation::*, Colour Adaptation::*, std::string Adaptation::*>;

// One line of an adaptation file. The default is the member's value in a fresh record.
struct AdaptItem {
    ItemKind kind = ItemKind::End;
    std::string_view key;
    std::string_view description;
    ItemValue value;
    std::size_t capacity = 0;  // the longest word a Word item holds
};

// A table's entries in file order, the heading first; the End entry is not included.
std::span<const AdaptItem> adaptTable(AdaptTable table);
// The file extension of a table: dat, cfg, cf2, cf3.
std::string_view tableExtension(AdaptTable table);
// The entry with this key in any table, or null.
const AdaptItem* findAdaptItem(std::string_view key);

}  // namespace corvan
