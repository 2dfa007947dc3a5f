#pragma once

#include <cstdlib>
#include <filesystem>

namespace corvan::test {

// The shared data (world navdata, captured receiver logs) beside the source tree;
// CORVAN_SHARED_DIR in the environment points elsewhere, for a work tree that is not
// beside it. Test executables define the built-in place.
inline std::filesystem::path sharedFolder() {
    if (const char* dir = std::getenv("CORVAN_SHARED_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return CORVAN_SHARED_DIR;
}

}  // namespace corvan::test
