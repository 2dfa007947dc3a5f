#pragma once

#include <string>
#include <string_view>

namespace corvan::planner {

// The database's texts are written for the cockpit's bitmap font, whose backquote is the degree
// sign and whose codes 0x1E and 0x1D are the Morse dot and dash. The desktop shows them as the
// characters they stand for, in UTF-8; any other byte above 0x7F is read as Latin-1, so the
// result is always valid UTF-8.
std::string desktopText(std::string_view cockpitText);

}  // namespace corvan::planner
