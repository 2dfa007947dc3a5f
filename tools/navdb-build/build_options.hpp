#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvan::navbuild {

struct BuildOptions {
    std::filesystem::path from;
    std::filesystem::path to;
    bool regional = false;
    double centreLat = 0;
    double centreLon = 0;
    double radiusNm = 0;
    std::string cycle;  // empty: from the source's header line
    std::string validFrom;
    std::string validTo;
    bool help = false;
};

// Parses the command line; false with a message on a mistake.
bool parseOptions(const std::vector<std::string>& args, BuildOptions& options, std::string& error);

// The text of --help.
std::string usageText();

}  // namespace corvan::navbuild
