#pragma once

#include <string>

namespace corvan {

// Replaces a two-letter state code by the state's name; other texts stay as they are.
void statename(std::string& text);

}  // namespace corvan
