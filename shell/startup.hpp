#pragma once

#include <string>
#include <vector>

namespace corvan {

// The hardware adaptation name from the command line: the arguments joined by blanks, only
// the first 59 characters, "form1" when there are none.
std::string hardwareName(const std::vector<std::string>& arguments);

}  // namespace corvan
