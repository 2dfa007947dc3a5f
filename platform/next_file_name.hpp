#pragma once

#include <string>

namespace corvan {

// The next free numbered file name: prefix, five digits and extension, one above the highest
// number among the existing files prefix*.extension (00000 when there is none). The prefix
// may start with a folder: nextFileName("flight/flt", "flt") gives "flight/flt00008.flt"
// when flight/flt00007.flt is the highest there.
std::string nextFileName(const std::string& prefix, const std::string& extension);

}  // namespace corvan
