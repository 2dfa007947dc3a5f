#pragma once

#include <string>

#include "platform/bitmap.hpp"

namespace corvan::test {

// Writes a bitmap as an 8-bit RGB PNG, compressed by the small codec of deflate.hpp: no
// compression library needed. False when the file cannot be written.
bool writePng(const Bitmap& bitmap, const std::string& path);

// Reads an 8-bit RGB PNG whose data uses stored or fixed-code blocks (what writePng
// writes). False for anything else.
bool readPng(const std::string& path, Bitmap& bitmap);

}  // namespace corvan::test
