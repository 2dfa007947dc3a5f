#pragma once

#include <string_view>
#include <vector>

#include "guidance/pattern.hpp"

namespace corvan::pictogram {

// The line drawings of the patterns for the setup page, each ended by an end step. Units are
// the page's pictogram units, x to the right and y up along the pattern's direction (the
// picture turns them by it); every drawing keeps within pictogram::reach of its centre so
// that it stays inside the picture at any turn.
inline constexpr double reach = 62;

const std::vector<PictogramStep>& straightLine();
const std::vector<PictogramStep>& racetrack();
const std::vector<PictogramStep>& ilsApproach();
const std::vector<PictogramStep>& trackline();
const std::vector<PictogramStep>& parallelTrack();
const std::vector<PictogramStep>& creepingLine();
const std::vector<PictogramStep>& expandingSquare();
const std::vector<PictogramStep>& sector();

// The drawing of the pattern with that name; the straight line for a name it does not know.
const std::vector<PictogramStep>& forName(std::string_view patternName);

}  // namespace corvan::pictogram
