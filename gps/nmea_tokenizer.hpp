#pragma once

#include <string_view>

namespace corvan {

// Takes the fields of a sentence one by one from a working string. A field ends at the
// next ","; the last one at "*". Without either nothing can be taken: the field after the
// last "," of a line without "*" reads as empty, as does everything past the end.
class NmeaTokenizer {
  public:
    explicit NmeaTokenizer(std::string_view working) : working_(working) {}

    std::string_view nextField();
    void skip(int fields = 1) {
        for (int i = 0; i < fields; ++i) {
            nextField();
        }
    }
    std::string_view rest() const { return working_; }

  private:
    std::string_view working_;
};

}  // namespace corvan
