#pragma once

#include <set>
#include <string>

namespace corvan {

// Hands out the names "#000" to "#999" of user points.
class UserPointNumbers {
  public:
    // A name "#ddd" is taken; an empty name gets the lowest free number ("#999" when all are
    // taken); other names are left alone.
    void registerName(std::string& name);
    void release(const std::string& name);
    bool isUsed(int number) const { return used_.count(number) != 0; }

  private:
    std::set<int> used_;
};

}  // namespace corvan
