#pragma once

#include <string>

namespace corvan {

// Takes the first field of a comma-separated text (or, without a comma, of an
// asterisk-separated one) off the front of the text and returns it. Without either
// separator it returns empty and leaves the text alone.
std::string nextField(std::string& text);

}  // namespace corvan
