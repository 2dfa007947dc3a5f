/*
 * Classifies a line by its first six characters. Five proprietary heads are matched whole.
 * Otherwise a known two-letter talker followed by RMC, GGA, GSA or GSV picks the kind, and
 * anything else stays other.
 */
#include "gps/sentence_kind.hpp"

#include <array>

namespace corvan {

namespace {

bool satelliteTalker(std::string_view talker) {
    static constexpr std::array<std::string_view, 5> talkers{"GP", "GN", "GL", "GA", "GB"};
    for (const std::string_view known : talkers) {
        if (talker == known) {
            return true;
        }
    }
    return false;
}

}  // namespace

SentenceHead classifySentence(std::string_view line) {
    SentenceHead head;
    // A line shorter than six characters, or one not starting with "$", stays other; the length
    // check also keeps substr(1, 2) and substr(3, 3) inside the six characters.
    if (line.size() < 6 || line[0] != '$') {
        return head;
    }
    const std::string_view six = line.substr(0, 6);
    if (six == "$PRWIZ") {
        head.kind = SentenceKind::prwiz;
    } else if (six == "$PGRME") {
        head.kind = SentenceKind::pgrme;
    } else if (six == "$PGRMT") {
        head.kind = SentenceKind::pgrmt;
    } else if (six == "$PGRMB") {
        head.kind = SentenceKind::pgrmb;
    } else if (six == "$PGRMM") {
        head.kind = SentenceKind::pgrmm;
    } else if (satelliteTalker(six.substr(1, 2))) {
        const std::string_view type = six.substr(3, 3);
        if (type == "RMC") {
            head.kind = SentenceKind::rmc;
        } else if (type == "GGA") {
            head.kind = SentenceKind::gga;
        } else if (type == "GSA") {
            head.kind = SentenceKind::gsa;
        } else if (type == "GSV") {
            head.kind = SentenceKind::gsv;
        }
        // gpsTalker is set only for a recognised kind, so "$GPXYZ" stays other with the flag
        // false.
        head.gpsTalker = head.kind != SentenceKind::other && six.substr(1, 2) == "GP";
    }
    return head;
}

}  // namespace corvan
