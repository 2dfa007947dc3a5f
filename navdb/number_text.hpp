#pragma once

#include <string_view>

namespace corvan {

// Numbers at the start of a word of a database file, read as strtod and strtol (base 10)
// read them: the longest number at the start counts, the rest of the word is ignored.
// Both are false when the word does not start with a number; leadingReal also when the
// number is not finite, leadingInteger when it does not fit.
bool leadingReal(std::string_view text, double& value);
bool leadingInteger(std::string_view text, long& value);

}  // namespace corvan
