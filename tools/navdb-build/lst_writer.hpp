#pragma once

#include <string>

namespace corvan::navbuild {

// Texts of the database files' lines.

// Degrees-minutes-seconds with five decimals of the seconds: "41-40-09.00000N". parsepos
// reads it back to within one angle unit.
std::string latitudeText(double degrees);
std::string longitudeText(double degrees);

// A word safe in every database file: blanks become underscores, and the characters the
// readers give a meaning ("#" ends the records, "%" starts a remark, "," splits a name)
// and anything unprintable become "_" (or "?" for bytes beyond ASCII). Cut to maxLength.
std::string fileWord(const std::string& text, size_t maxLength);

}  // namespace corvan::navbuild
