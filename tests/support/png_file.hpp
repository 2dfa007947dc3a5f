#pragma once

#include <string>

#include "platform/bitmap.hpp"

namespace corvan::test {

// Writes a bitmap as an 8-bit RGB PNG. False when the file cannot be written.
bool writePng(const Bitmap& bitmap, const std::string& path);

// Reads any PNG as 8-bit RGB. False when it cannot be read.
bool readPng(const std::string& path, Bitmap& bitmap);

}  // namespace corvan::test
