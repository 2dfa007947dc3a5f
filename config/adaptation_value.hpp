#pragma once

#include <string>

#include "config/adaptation.hpp"

namespace corvan {

// The value of an item as files and the adaptation page show it, not padded (a colour shows
// its base colour as three 4-column numbers).
std::string formatItemValue(const Adaptation& adaptation, const AdaptItem& item);
// A file line of a non-heading item: key in 15 columns, value in 12, a blank, the
// description; longer fields push the rest right. No line end.
std::string itemFileLine(const Adaptation& adaptation, const AdaptItem& item);
// The page line: as the file line but with no blank before the description.
std::string itemPageLine(const Adaptation& adaptation, const AdaptItem& item);
// The knob 2 / knob 4 change of an item by steps (colours excepted: see changeColour).
void knobChange(Adaptation& adaptation, const AdaptItem& item, int steps);

// Sets an item to its default (the value of a fresh record).
void setDefault(Adaptation& adaptation, const AdaptItem& item);

}  // namespace corvan
