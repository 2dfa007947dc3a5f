#pragma once

// The folder of the world database for the benchmarks: CORVAN_NAVDB_DIR names a folder of
// .lst files; without it the world extract in the shared navdata folder (CORVAN_SHARED_DIR,
// else the one beside the source) is converted into a temporary folder once.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/navdb-build/navdb_build.hpp"

namespace corvan::bench {

// The folder of the world database; empty (with the reason) when there is none.
inline const std::filesystem::path& worldFolder(std::string& reason) {
    static std::string why;
    static const std::filesystem::path folder = []() -> std::filesystem::path {
        if (const char* dir = std::getenv("CORVAN_NAVDB_DIR"); dir != nullptr && *dir != '\0') {
            return dir;
        }
        navbuild::BuildOptions options;
        const char* shared = std::getenv("CORVAN_SHARED_DIR");
        options.from = std::filesystem::path(
                           shared != nullptr && *shared != '\0' ? shared : CORVAN_SHARED_DIR) /
                       "navdata" / "xplane";
        if (!std::filesystem::exists(options.from)) {
            why = "no world navdata in " + options.from.string() + " and no CORVAN_NAVDB_DIR";
            return {};
        }
        options.to = std::filesystem::temp_directory_path() /
                     ("rnav_bench_world_" + std::to_string(::getpid()));
        std::filesystem::create_directories(options.to);
        navbuild::BuildSummary summary;
        if (!navbuild::buildDatabase(options, summary, why)) {
            return {};
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("rnav_bench_world_" + std::to_string(::getpid())),
                                        ignored);
        });
        return options.to;
    }();
    reason = why;
    return folder;
}

}  // namespace corvan::bench
