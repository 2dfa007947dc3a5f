#pragma once

#include <string>

namespace corvan {

// printf-style formatting into a string of whatever length the result needs.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace corvan
