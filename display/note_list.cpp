/*
 * Keeps a list of text lines whose storage is reused, and splits long texts into wrapped lines.
 */
#include "display/note_list.hpp"

#include <algorithm>

namespace corvan {

void NoteList::add(const std::string& text) {
    if (count_ < texts_.size()) {
        // assign reuses the storage this string kept from before the last clear.
        texts_[count_].assign(text);
    } else {
        texts_.push_back(text);
    }
    ++count_;
}

std::vector<std::string> wrapText(std::string text, int width, std::size_t maxLines) {
    const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        text.erase(0, text.find_first_not_of('\n'));
        if (text.empty()) {
            break;
        }
        const std::size_t lineFeed = text.find('\n');
        std::string line;
        if (lineFeed == std::string::npos || lineFeed >= limit) {
            line = text.substr(0, limit);
            // A cut inside a word backs up to the last space: width 5 and "ab cdef" give "ab",
            // then "cdef".
            if (text.size() > limit && text[limit] != ' ') {
                const std::size_t space = line.rfind(' ');
                // A space at 0 would leave an empty line, so the hard cut stays.
                if (space != std::string::npos && space != 0) {
                    line.resize(space);
                }
            }
        } else {
            line = text.substr(0, lineFeed);
        }
        text.erase(0, line.size());
        lines.push_back(std::move(line));
        // Spaces and line feeds after the line are dropped, so the next line starts on a word.
        const std::size_t next = text.find_first_not_of(" \n");
        text.erase(0, next == std::string::npos ? text.size() : next);
    }
    return lines;
}

}  // namespace corvan
