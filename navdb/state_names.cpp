/*
 * Replaces a two-letter state code by its name through a binary search over a table sorted by
 * code. The table has a power-of-two length of 64, so the search can halve a fixed step instead of
 * tracking bounds. The trailing "ZZ" fillers sort after every real code, so the search is never
 * drawn past the real entries. A text with no match is left unchanged.
 */
#include "navdb/state_names.hpp"

#include <array>
#include <cstring>

namespace corvan {

namespace {

struct StateName {
    const char* code;
    const char* name;
};

// Sorted by code; the fillers at the end make the table 64 long for the binary search.
constexpr std::array<StateName, 64> kStates = {{
    {"AK", "ALASKA"},
    {"AL", "ALABAMA"},
    {"AR", "ARKANSAS"},
    {"AZ", "ARIZONA"},
    {"CA", "CALIFORNIA"},
    {"CO", "COLORADO"},
    {"CT", "CONNECTICUT"},
    {"DC", "DIST. OF COLUMBIA"},
    {"DE", "DELAWARE"},
    {"FL", "FLORIDA"},
    {"GA", "GEORGIA"},
    {"HI", "HAWAII"},
    {"IA", "IOWA"},
    {"ID", "IDAHO"},
    {"IL", "ILLINOIS"},
    {"IN", "INDIANA"},
    {"KS", "KANSAS"},
    {"KY", "KENTUCKY"},
    {"LA", "LOUISIANA"},
    {"MA", "MASSACHUSETTS"},
    {"MD", "MARYLAND"},
    {"ME", "MAINE"},
    {"MI", "MICHIGAN"},
    {"MN", "MINNESOTA"},
    {"MO", "MISSOURI"},
    {"MS", "MISSISSIPPI"},
    {"MT", "MONTANA"},
    {"NC", "NORTH CAROLINA"},
    {"ND", "NORTH DAKOTA"},
    {"NE", "NEBRASKA"},
    {"NH", "NEW HAMPSHIRE"},
    {"NJ", "NEW JERSEY"},
    {"NM", "NEW MEXICO"},
    {"NV", "NEVADA"},
    {"NY", "NEW YORK"},
    {"OA", "OFFSHORE ATLANTIC"},
    {"OC", "OFFSHORE CARIB"},
    {"OG", "OFFSHORE GULF"},
    {"OH", "OHIO"},
    {"OK", "OKLAHOMA"},
    {"OP", "OFFSHORE PACIFIC"},
    {"OR", "OREGON"},
    {"PA", "PENNSYLVANIA"},
    {"PR", "PUERTO RICO"},
    {"RI", "RHODE ISLAND"},
    {"SC", "SOUTH CAROLINA"},
    {"SD", "SOUTH DAKOTA"},
    {"TN", "TENNESSEE"},
    {"TX", "TEXAS"},
    {"UT", "UTAH"},
    {"VA", "VIRGINIA"},
    {"VI", "VIRGIN ISLANDS"},
    {"VT", "VERMONT"},
    {"WA", "WASHINGTON"},
    {"WI", "WISCONSIN"},
    {"WV", "WEST VIRGINIA"},
    {"WY", "WYOMING"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
    {"ZZ", "ZZ"},
}};

}  // namespace

void statename(std::string& text) {
    // Starting at 31 with steps 16, 8, 4, 2, 1 reaches 31 ± 31, which is every index from 0 to 62.
    // For example, "AK" visits 31, 15, 7, 3, 1 and then 0.
    int index = 31;
    for (int step = 32;;) {
        // strcmp compares whole strings, so a text longer than two letters never matches and stays
        // as it is.
        const int c = std::strcmp(text.c_str(), kStates[static_cast<size_t>(index)].code);
        step /= 2;
        if (c == 0) {
            text = kStates[static_cast<size_t>(index)].name;
            return;
        }
        // The compare made after the final one-place move runs with step 0, so a miss there ends
        // the search.
        if (step == 0) {
            return;
        }
        index += c < 0 ? -step : step;
    }
}

}  // namespace corvan
