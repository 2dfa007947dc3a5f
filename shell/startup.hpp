#pragma once

#include <string>
#include <vector>

namespace corvan {

// The hardware adaptation name from the command line: the arguments joined by blanks, only
// the first 59 characters, "form1" when there are none.
std::string hardwareName(const std::vector<std::string>& arguments);

// A program killed while writing leaves behind what the next start clears away before it
// reads anything: the hidden temporary file of a replaced file (in the working folder's
// config/ and flight/) and an empty recording. Nothing else is touched.
void tidyAfterInterruption();

}  // namespace corvan
