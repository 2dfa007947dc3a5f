#pragma once

#include <string>

namespace corvan {

// A number as printf's "%*.*f" writes it (the "0" flag with zeroPad): the same characters,
// rounded the same way (the exact binary value, a tie to the even digit), for a small part of
// the cost. The pages write a dozen numbers on every fix, and the C library's general
// conversion cost more than the rest of the page. Precision 0 to 3.
std::string fixedText(double value, int width, int precision, bool zeroPad = false);

}  // namespace corvan
