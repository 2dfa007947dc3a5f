/*
 * Keeps each display colour's base value beside the value the display uses, so brightness can
 * change without losing what the pilot set. The node list mirrors the Colour items of the display
 * table. Brightness and colour changes edit the base held in a node, then write the base scaled by
 * the brightness into the Adaptation member.
 */
#include <algorithm>

#include "config/adaptation.hpp"

namespace corvan {

namespace {

constexpr double brighter = 1.1;
// darker is the inverse of brighter, so one step up and one step down return to nearly the same
// factor.
constexpr double darker = 0.9090909;
constexpr double brightest = 1.0;
constexpr double darkest = 0.1;

// Scales each of the low three bytes separately and clamps it to 255, so a byte of 200 at factor
// 0.5 becomes 100; bits above the low 24 are dropped.
Colour scaled(Colour base, double factor) {
    Colour result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double component = static_cast<double>((base >> shift) & 0xFFu) * factor;
        result |= static_cast<Colour>(std::clamp(component, 0.0, 255.0)) << shift;
    }
    return result;
}

}  // namespace

// Takes each Colour item's current value as its base, so it must run while the members still hold
// the unscaled values, such as right after the display table is read.
void Adaptation::rebuildColourNodes() {
    colourNodes.clear();
    lastColourNode = 0;
    for (const AdaptItem& item : adaptTable(AdaptTable::Display)) {
        if (item.kind == ItemKind::Colour) {
            const auto member = std::get<Colour Adaptation::*>(item.value);
            colourNodes.push_back({member, this->*member});
        }
    }
}

// Tries the node found last time first, so repeated steps on one colour skip the search; the list
// is built on first use.
ColourNode* Adaptation::colourNode(Colour Adaptation::*item) {
    if (colourNodes.empty()) {
        rebuildColourNodes();
    }
    if (lastColourNode < colourNodes.size() && colourNodes[lastColourNode].value == item) {
        return &colourNodes[lastColourNode];
    }
    for (std::size_t index = 0; index < colourNodes.size(); ++index) {
        if (colourNodes[index].value == item) {
            lastColourNode = index;
            return &colourNodes[index];
        }
    }
    return nullptr;
}

Colour Adaptation::baseColour(Colour Adaptation::*item) const {
    for (const ColourNode& node : colourNodes) {
        if (node.value == item) {
            return node.base;
        }
    }
    return this->*item;  // before the display table was loaded the value is the base
}

void Adaptation::applyBrightness() {
    // The icon brightness follows as a whole percent, so a factor of 0.5 gives 50.
    icon_bright = static_cast<int>(brightness * 100.0);
    for (const ColourNode& node : colourNodes) {
        this->*node.value = scaled(node.base, brightness);
    }
}

void Adaptation::changeBrightness(int steps) {
    if (colourNodes.empty()) {
        rebuildColourNodes();
    }
    if (steps > 0) {
        // The loop stops once the factor passes 1.0, and min brings it back: from 0.95, one step
        // up gives 1.045, which becomes 1.0.
        for (int step = 0; step < steps && brightness <= brightest; ++step) {
            brightness *= brighter;
        }
        brightness = std::min(brightness, brightest);
    } else {
        // From 0.1, a step down still runs and gives about 0.0909, which max brings back to 0.1.
        for (int step = 0; step > steps && brightness >= darkest; --step) {
            brightness *= darker;
        }
        brightness = std::max(brightness, darkest);
    }
    applyBrightness();
}

void Adaptation::changeColour(Colour Adaptation::*item, int component, int steps) {
    ColourNode* node = colourNode(item);
    if (node == nullptr || component < 0 || component > 2) {
        return;
    }
    const int shift = 8 * component;
    const int64_t old = (node->base >> shift) & 0xFFu;
    // Steps are added to the base and not to the shown value, and the result is clamped to 0..255.
    // The shown member is then rescaled from the new base.
    const auto updated = static_cast<Colour>(std::clamp<int64_t>(old + steps, 0, 255));
    node->base = (node->base & ~(Colour{0xFFu} << shift)) | (updated << shift);
    this->*item = scaled(node->base, brightness);
}

}  // namespace corvan
