#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace corvan {

// flt-export FLIGHT.flt OUT.gpx|OUT.kml: the format follows the output's extension (any
// case). The output is written whole or not at all: on any error it is left as it was.
// "--help" or "-h" alone prints the usage to `help`. Returns the exit status; messages go
// to `errors`.
int fltExport(const std::vector<std::string>& arguments, std::ostream& help, std::ostream& errors);

}  // namespace corvan
