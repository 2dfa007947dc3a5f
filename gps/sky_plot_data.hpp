#pragma once

#include <string>

#include "gps/satellite_table.hpp"

namespace corvan {

// What the sky plot page shows besides its dots: position, time and altitude texts, the
// last raw sentence on two rows, and a status text for want of data.
struct SkyPlotData {
    std::string latitude;
    std::string longitude;
    std::string time;
    std::string altitude;
    std::string rawLine1;
    std::string rawLine2;
    std::string status = "NO HARDWARE";
    int charactersPerLine = 47;  // the page sets it from its width: (width - 9) / 10
    SatelliteTable satellites;

    void showRaw(const std::string& line) {
        rawLine1 = line;
        const auto width = static_cast<std::size_t>(charactersPerLine > 0 ? charactersPerLine : 0);
        rawLine2 = line.size() > width ? line.substr(width) : std::string();
    }
};

}  // namespace corvan
