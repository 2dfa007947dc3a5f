#pragma once

#include <string>
#include <string_view>

namespace corvan {

// gpsd interleaves its own JSON reports (lines that start with "{") with the receiver's
// sentences. This keeps the sentence bytes, in order, and drops the reports, whatever way
// the stream is cut into pieces.
class GpsdSentenceFilter {
  public:
    void take(std::string_view bytes, std::string& sentences);
    void reset();

  private:
    bool atLineStart_ = true;
    bool inReport_ = false;
};

}  // namespace corvan
