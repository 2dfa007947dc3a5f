#pragma once

#include <string_view>

namespace corvan {

// Numbers from sentence fields, read as the C library's atof/atoi read them (leading
// blanks, a sign, the longest decimal prefix; no number gives 0), except that "inf", "nan",
// hexadecimal and exponents are not numbers here: a field of letters must never turn into
// an infinite or undefined value. A digit string beyond the range of double gives the
// largest double (with its sign), which every range check refuses; beyond int, 0.
double fieldDouble(std::string_view text);
// Whether a field holds a plain decimal, as a time, position or altitude field does: digits
// with at most one decimal point, after a sign where one is allowed.
bool isDecimalField(std::string_view field, bool signAllowed = false);
int fieldInt(std::string_view text);

}  // namespace corvan
