#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvan::navbuild {

// What the builder keeps of the source rows, in degrees, feet and the source's own words.
struct RunwayEnd {
    std::string name;
    double lat = 0;
    double lon = 0;
    double headingTrue = 0;
    double lengthFt = 0;
    double widthFt = 0;
    double displacedFt = 0;
    char surface = 'X';
    int cls = 1;
    std::string lights;  // edge lights, for the remarks
};

struct SourceAirport {
    std::string ident;
    std::string name;
    int kind = 1;  // row code 1, 16, 17
    bool tower = false;
    double elevationFt = 0;
    std::vector<RunwayEnd> ends;
    std::vector<std::string> surfaces;  // "06/24 ASPHALT"
    std::vector<std::string> lights;    // "06/24 MEDIUM"
    double lat = 0;
    double lon = 0;
};

struct SourceNavaid {
    int type = 0;
    double lat = 0;
    double lon = 0;
    double elevationFt = 0;
    double frequency = 0;
    double extra = 0;
    std::string ident;
    std::string rest;  // the words after the ident
};

struct SourceFix {
    std::string ident;
    double lat = 0;
    double lon = 0;
};

struct SourceSegment {
    std::string ident1;
    double lat1 = 0;
    double lon1 = 0;
    std::string ident2;
    double lat2 = 0;
    double lon2 = 0;
    int level = 1;  // 1 low, 2 high
    int baseFl = 0;
    int topFl = 0;
    std::string names;  // joined by "-"
};

// Rows skipped and why, counted per reason.
using SkipCounts = std::map<std::string, long>;

struct NavData {
    std::string cycle;   // from the header lines, e.g. "2013.10"
    std::string notice;  // the copyright and licence text of the header
    std::vector<SourceAirport> airports;
    std::vector<SourceNavaid> navaids;
    std::vector<SourceFix> fixes;
    std::vector<SourceSegment> segments;
    SkipCounts skipped;
};

}  // namespace corvan::navbuild
