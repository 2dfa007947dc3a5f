#pragma once

#include <optional>
#include <string>

namespace corvan {

// The next free numbered file name: prefix, five digits and extension, one above the highest
// number among the existing files prefix*.extension (00000 when there is none). The prefix
// may start with a folder: nextFileName("flight/flt", "flt") gives "flight/flt00008.flt"
// when flight/flt00007.flt is the highest there.
//
// A name given out never names an existing file. There is none to give when the numbers are
// used up (a file numbered 99999 is there: a sixth digit would read as 00000 and bring the
// old names round again) or when the name found exists all the same (a folder that could
// not be listed): then the answer is empty and the caller refuses, with its own message,
// rather than overwrite.
std::optional<std::string> nextFileName(const std::string& prefix, const std::string& extension);

}  // namespace corvan
