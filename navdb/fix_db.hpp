#pragma once

#include <filesystem>
#include <string>

#include "navdb/navaid.hpp"

namespace corvan {

struct Fix : NavRecord {
    std::string identCopy;  // up to 5 characters
    std::string frequency = "0";
    std::string state;  // up to 21
    bool stateNamed = false;
};

// The fixes (intersections) of fixfile.lst.
class FixDb : public navaid {
  public:
    explicit FixDb(const std::filesystem::path& folder = defaultDatabaseFolder());

    void drop(NavRecord* record) override;
    std::string info(NavRecord* record) override;
    NavRecord* dup(NavRecord* record) override;
};

}  // namespace corvan
