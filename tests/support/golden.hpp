#pragma once

#include <string>

#include "platform/bitmap.hpp"

namespace corvan::test {

// Compares a screen with the picture kept as <folder>/<name>.png below the source tree
// (e.g. "tests/display/golden"), reporting how many pixels differ.
// CORVAN_UPDATE_GOLDEN=1 rewrites the pictures instead; CORVAN_SCREENSHOT_DIR names a folder
// that every screen compared is also saved in, for a look.
void compareWithGolden(const Bitmap& screen, const std::string& folder, const std::string& name);

// A file of the source tree, by its path from the top.
std::string sourcePath(const std::string& relative);

// The shipped font files.
std::string fontPath(const std::string& name);

}  // namespace corvan::test
