#pragma once

#include <string_view>

namespace corvan {

// The sentences the program knows, by the first six characters of a line. RMC, GGA, GSA
// and GSV are known from every satellite-system talker (GP GPS, GN combined, GL GLONASS,
// GA Galileo, GB BeiDou): multi-constellation receivers send them under GN and the others.
enum class SentenceKind {
    rmc,
    gga,
    gsa,
    gsv,
    prwiz,
    pgrme,
    pgrmt,
    pgrmb,
    pgrmm,
    other,
};

struct SentenceHead {
    SentenceKind kind = SentenceKind::other;
    bool gpsTalker = false;  // "$GP"
};

SentenceHead classifySentence(std::string_view line);

}  // namespace corvan
