#pragma once

#include <string>

#include "platform/bitmap.hpp"

namespace corvan::test {

// Writes a bitmap as an 8-bit RGB PNG with stored (uncompressed) deflate blocks: no
// compression library needed, and the files are plain to compare. False when the file
// cannot be written.
bool writePng(const Bitmap& bitmap, const std::string& path);

// Reads a PNG written by writePng (stored blocks only). False for anything else.
bool readPng(const std::string& path, Bitmap& bitmap);

}  // namespace corvan::test
