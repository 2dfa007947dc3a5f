#pragma once

#include <filesystem>
#include <string>

#include "tools/navdb-build/navdata.hpp"

namespace corvan::navbuild {

// Reads apt.dat, nav.dat, fix.dat and awy.dat from folder (plain or gzip). False with a
// message when a file is missing or cannot be read.
bool readXplane(const std::filesystem::path& folder, NavData& data, std::string& error);

// The single rows, for tests.
void readAptRows(const std::string& line, NavData& data);
void readNavRow(const std::string& line, NavData& data);
void readFixRow(const std::string& line, NavData& data);
void readAwyRow(const std::string& line, NavData& data);
// Closes the airport being read (its position and runway-less check).
void finishAirport(NavData& data);

}  // namespace corvan::navbuild
