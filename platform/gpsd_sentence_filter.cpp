/*
 * Keeps or drops each line according to its first byte. Between calls it remembers whether the
 * next byte starts a line and whether the current line is a report, so a line split across chunks
 * is judged once.
 */
#include "platform/gpsd_sentence_filter.hpp"

namespace corvan {

void GpsdSentenceFilter::take(std::string_view bytes, std::string& sentences) {
    for (char byte : bytes) {
        if (atLineStart_) {
            // A report line is dropped together with its closing newline, while sentence lines
            // keep theirs.
            inReport_ = byte == '{';
            atLineStart_ = false;
        }
        if (!inReport_) {
            sentences.push_back(byte);
        }
        if (byte == '\n') {
            atLineStart_ = true;
        }
    }
}

void GpsdSentenceFilter::reset() {
    atLineStart_ = true;
    inReport_ = false;
}

}  // namespace corvan
