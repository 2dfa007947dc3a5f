#pragma once

#include <string_view>

namespace corvan {

class SentenceParser;
class ReceiverPort;

// One line drained from the line ring: parsed unless a replay runs; a line starting with
// "DEROZU" that is not a known sentence asks for the receiver initialisation.
// Returns whether the parser recognised the line.
bool takeReceivedLine(SentenceParser& parser, std::string_view line, bool replaying,
                      ReceiverPort* initialisationPort);

}  // namespace corvan
