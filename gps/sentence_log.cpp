/*
 * Keeps the sentence page's rows. show stores each line in the slot its kind picks and appends
 * that slot's character to the history. row maps a page row to a stored text: even rows give the
 * text from its start, odd rows the part past charactersPerLine_.
 */
#include "gps/sentence_log.hpp"

#include <algorithm>

namespace corvan {

namespace {

// Row pair of each kind on the page, which is also its history character.
int rowPair(std::string_view line, SentenceHead head, bool damaged) {
    if (damaged) {
        return 10;
    }
    switch (head.kind) {
        case SentenceKind::rmc:
            return 0;
        case SentenceKind::gga:
            return 1;
        case SentenceKind::gsa:
            return 2;
        case SentenceKind::gsv: {
            // the message number of a well-formed "$GPGSV,n,m,..."
            const char message = line.size() > 9 ? line[9] : '\0';
            // For "$GPGSV,3,2,..." index 9 is '2', which gives pair 4; any other character, such
            // as '3', falls to pair 5.
            return message == '1' ? 3 : message == '2' ? 4 : 5;
        }
        case SentenceKind::pgrme:
            return 6;
        case SentenceKind::pgrmt:
            return 7;
        case SentenceKind::pgrmb:
            return 8;
        case SentenceKind::pgrmm:
            return 9;
        case SentenceKind::prwiz:
        case SentenceKind::other:
            break;
    }
    return 10;
}

}  // namespace

void SentenceLog::setCharactersPerLine(int characters) {
    // A minimum of 3 keeps the history limit, 2 * characters - 4, above zero.
    charactersPerLine_ = std::max(characters, 3);
}

void SentenceLog::show(std::string_view line, SentenceHead head, bool damaged) {
    const int pair = rowPair(line, head, damaged);
    lines_[static_cast<std::size_t>(pair)] = std::string(line.substr(0, maxStored));
    // With the default 47, the history is cleared on reaching 90 characters, before the next one
    // is added.
    if (history_.size() >= static_cast<std::size_t>(2 * charactersPerLine_ - 4)) {
        history_.clear();
    }
    history_ += pair == 10 ? 'B' : static_cast<char>('0' + pair);
}

std::string SentenceLog::headRow(const std::string& text) const {
    return text;
}

std::string SentenceLog::continuationRow(const std::string& text) const {
    const auto width = static_cast<std::size_t>(charactersPerLine_);
    return text.size() > width ? text.substr(width) : std::string();
}

std::string SentenceLog::row(int index) const {
    if (index < 0 || index >= rowCount) {
        return {};
    }
    // Rows 22 and 23 read the history; row 7, for example, is the continuation of lines_[3].
    const std::string& text =
        index >= 2 * kindCount ? history_ : lines_[static_cast<std::size_t>(index / 2)];
    return index % 2 == 0 ? headRow(text) : continuationRow(text);
}

}  // namespace corvan
