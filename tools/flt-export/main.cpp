// flt-export: a recorded flight (.flt) to GPX 1.1 or KML for map programs.
#include <iostream>
#include <string>
#include <vector>

#include "tools/flt-export/flt_export.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return corvan::fltExport(arguments, std::cout, std::cerr);
}
