#pragma once

#include <string>

namespace corvan::navbuild {

// Validity of an AIRAC data cycle named "YYYY.NN" (or "YYNN"): the first day of the cycle
// and the first day of the next one, as "DD-MON-YYYY". False when the name is not a cycle.
bool airacValidity(const std::string& cycle, std::string& from, std::string& to);

}  // namespace corvan::navbuild
