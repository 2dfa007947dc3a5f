#pragma once

#include <string>

namespace corvan {

// The next free numbered file: prefix (a folder and the start of a name, "flight/flt"),
// five digits one above the highest number found among the files prefix*.extension (0 when
// there is none), "." and the extension: "flight/flt00008.flt" beside flt00000 and flt00007.
// A missing folder holds no numbers.
std::string nextFreeFileName(const std::string& prefix, const std::string& extension);

}  // namespace corvan
