/*
 * Turns item values into text for files and for the page, applies knob changes, and resets items
 * to their defaults. Each of these switches on the item kind and reaches the member through the
 * pointer held in the item's variant. Each kind reads one member type with std::get, so an entry
 * whose kind and member type disagree throws std::bad_variant_access. Knob changes grow faster
 * than the step count for Int, Long, Count99 and Percent. Every kind keeps its own range by
 * saturating rather than wrapping around.
 */
#include "config/adaptation_value.hpp"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace corvan {

namespace {

// Reals never grow past what a line of the file can carry.
constexpr double realLimit = 1e9;

// The formats below stay far inside the buffer; a longer result would be cut, never overrun.
std::string taken(const char* text, int length) {
    // snprintf returns the length it wanted, or a negative value on error, so the clamp keeps the
    // copy within the 63 characters actually written; an error gives an empty string.
    return std::string(text, static_cast<std::size_t>(std::clamp(length, 0, 63)));
}

std::string decimal(int64_t value) {
    char text[64];
    return taken(text, std::snprintf(text, sizeof text, "%" PRId64, value));
}

std::string fixed(double value, int decimals) {
    char text[64];
    return taken(text, std::snprintf(text, sizeof text, "%.*f", decimals, value));
}

std::string threeColumns(unsigned red, unsigned green, unsigned blue) {
    char text[64];
    // Each number is left-justified in 4 columns, so 255, 128 and 0 give "255 128 0   ".
    return taken(text, std::snprintf(text, sizeof text, "%-4u%-4u%-4u", red, green, blue));
}

std::string padded(std::string text, std::size_t columns) {
    // Longer text is left whole and pushes what follows to the right.
    if (text.size() < columns) {
        text.append(columns - text.size(), ' ');
    }
    return text;
}

unsigned component(Colour colour, int index) {
    // Index 0 is the lowest byte of the colour and index 2 is the third byte.
    return (colour >> (8 * index)) & 0xFFu;
}

int saturated(int64_t value, int64_t low, int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

// v cubed (or v times |v|) added without overflow: steps beyond any real knob are capped.
int64_t cubeSteps(int steps) {
    // 2,000,000 cubed is 8e18, below the int64 maximum of about 9.22e18, so the cube cannot
    // overflow; 3 steps give 27 and -2 give -8.
    const int64_t v = std::clamp<int64_t>(steps, -2'000'000, 2'000'000);
    return v * v * v;
}

int64_t squareSteps(int steps) {
    const int64_t v = steps;
    // The sign is kept: -3 gives -9 and 4 gives 16. An int squared always fits in int64.
    return v * (v < 0 ? -v : v);
}

int64_t saturatedAdd(int64_t value, int64_t change) {
    int64_t sum = 0;
    // On overflow the sum saturates at the end the change points toward.
    if (__builtin_add_overflow(value, change, &sum)) {
        return change > 0 ? std::numeric_limits<int64_t>::max()
                          : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

constexpr int64_t intMin = std::numeric_limits<int>::min();
constexpr int64_t intMax = std::numeric_limits<int>::max();

}  // namespace

std::string formatItemValue(const Adaptation& adaptation, const AdaptItem& item) {
    switch (item.kind) {
        case ItemKind::Int:
        case ItemKind::Digit:
        case ItemKind::Digit0:
        case ItemKind::Count99:
        case ItemKind::Percent:
            // All five int kinds show as plain decimals; they differ only in how the knobs change
            // them.
            return decimal(adaptation.*std::get<int Adaptation::*>(item.value));
        case ItemKind::Real0:
            return fixed(adaptation.*std::get<double Adaptation::*>(item.value), 0);
        case ItemKind::Real1:
            return fixed(adaptation.*std::get<double Adaptation::*>(item.value), 1);
        case ItemKind::Real2:
        case ItemKind::Brightness:
            return fixed(adaptation.*std::get<double Adaptation::*>(item.value), 2);
        case ItemKind::Word:
            return adaptation.*std::get<std::string Adaptation::*>(item.value);
        case ItemKind::Long:
            return decimal(adaptation.*std::get<int64_t Adaptation::*>(item.value));
        case ItemKind::Flag:
            return adaptation.*std::get<bool Adaptation::*>(item.value) ? "T" : "F";
        case ItemKind::Colour: {
            // The member's colour goes through baseColour first, and its components 0, 1 and 2
            // fill the three columns in that order.
            const Colour base = adaptation.baseColour(std::get<Colour Adaptation::*>(item.value));
            return threeColumns(component(base, 0), component(base, 1), component(base, 2));
        }
        case ItemKind::End:
        case ItemKind::Heading:
            break;
    }
    return {};
}

std::string itemFileLine(const Adaptation& adaptation, const AdaptItem& item) {
    // For example, key MaxRange with value 100 gives "MaxRange" padded to 15 columns, then "100"
    // padded to 12, then a blank, then the description.
    return padded(std::string(item.key), 15) + padded(formatItemValue(adaptation, item), 12) + " " +
           std::string(item.description);
}

std::string itemPageLine(const Adaptation& adaptation, const AdaptItem& item) {
    return padded(std::string(item.key), 15) + padded(formatItemValue(adaptation, item), 12) +
           std::string(item.description);
}

void knobChange(Adaptation& adaptation, const AdaptItem& item, int steps) {
    const auto changeInt = [&](int64_t change, int64_t low, int64_t high) {
        int& value = adaptation.*std::get<int Adaptation::*>(item.value);
        // The sum is done in int64, so it cannot overflow before the clamp; Int clamps to the full
        // int range, and the other kinds clamp to their own limits.
        value = saturated(static_cast<int64_t>(value) + change, low, high);
    };
    const auto changeReal = [&](double change) {
        double& value = adaptation.*std::get<double Adaptation::*>(item.value);
        // Each real is kept within ±1e9 after the step.
        value = std::clamp(value + change, -realLimit, realLimit);
    };
    switch (item.kind) {
        case ItemKind::Int:
            changeInt(cubeSteps(steps), intMin, intMax);
            break;
        case ItemKind::Digit:
            // Digit and Digit0 move by one per step, with no acceleration.
            changeInt(steps, 1, 9);
            break;
        case ItemKind::Digit0:
            changeInt(steps, 0, 9);
            break;
        case ItemKind::Count99:
            changeInt(squareSteps(steps), 0, 99);
            break;
        case ItemKind::Percent:
            changeInt(squareSteps(steps), 1, 100);
            break;
        case ItemKind::Real0:
            changeReal(steps);
            break;
        case ItemKind::Real1:
            changeReal(0.1 * steps);
            break;
        case ItemKind::Real2:
            changeReal(0.01 * steps);
            break;
        case ItemKind::Brightness:
            adaptation.changeBrightness(steps);
            break;
        case ItemKind::Long: {
            int64_t& value = adaptation.*std::get<int64_t Adaptation::*>(item.value);
            value = saturatedAdd(value, cubeSteps(steps));
            break;
        }
        case ItemKind::Flag: {
            bool& value = adaptation.*std::get<bool Adaptation::*>(item.value);
            // A flag flips on any change, whatever the step count or direction.
            value = !value;
            break;
        }
        case ItemKind::End:
        case ItemKind::Heading:
        case ItemKind::Word:
        // Words and colours are not changed here; colours change through changeColour.
        case ItemKind::Colour:
            break;
    }
}

void setDefault(Adaptation& adaptation, const AdaptItem& item) {
    // Built once, on first use, by default construction, the same way as a fresh record.
    static const Adaptation defaults;
    std::visit(
        [&](auto member) {
            // A heading holds no member, so nothing is reset.
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                adaptation.*member = defaults.*member;
            }
        },
        item.value);
}

}  // namespace corvan
