#pragma once

#include <string>

namespace corvan {

// Morse text of an identifier in the bitmap font's dot (0x1E) and dash (0x1D) glyphs: one
// blank first, three blanks between codes. Empty unless the identifier begins with a letter.
std::string morsetext(const std::string& ident);

}  // namespace corvan
