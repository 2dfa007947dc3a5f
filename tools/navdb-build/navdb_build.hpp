#pragma once

#include <map>
#include <string>

#include "tools/navdb-build/build_options.hpp"
#include "tools/navdb-build/navdata.hpp"

namespace corvan::navbuild {

struct BuildSummary {
    std::string cycle;
    std::string validFrom;
    std::string validTo;
    std::map<std::string, long> records;  // file name -> records written
    long runways = 0;                     // runway lines of aptfile.lst
    SkipCounts skipped;
    long outsideRegion = 0;
};

// Reads the source data and writes the database files. False with a message when an input
// is missing or unreadable or an output cannot be written.
bool buildDatabase(const BuildOptions& options, BuildSummary& summary, std::string& error);

// Writes the database files from data already read (the region filter applies).
bool writeDatabase(const NavData& data, const BuildOptions& options, BuildSummary& summary,
                   std::string& error);

std::string summaryText(const BuildSummary& summary);

}  // namespace corvan::navbuild
