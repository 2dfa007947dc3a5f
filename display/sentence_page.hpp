#pragma once

#include <array>

#include "display/item.hpp"
#include "display/textfig.hpp"
#include "gps/sentence_log.hpp"

namespace corvan {

// The last sentence of each kind the receiver sent, on a head row and an indented
// continuation row, and the history of kinds received at the bottom.
class SentencePage : public Item {
  public:
    // The parser's log; the page sets its characters per line.
    void setLog(SentenceLog* log) { log_ = log; }
    int createx() override;
    // The log changed: show the rows.
    void changed();

    const Textfig& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }

  private:
    std::array<Textfig, SentenceLog::rowCount> rows_;
    SentenceLog* log_ = nullptr;
};

}  // namespace corvan
