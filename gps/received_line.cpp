/*
 * Routes one drained line either to the parser or to the receiver initialisation.
 */
#include "gps/received_line.hpp"

#include "gps/receiver_port.hpp"
#include "gps/sentence_parser.hpp"

namespace corvan {

bool takeReceivedLine(SentenceParser& parser, std::string_view line, bool replaying,
                      ReceiverPort* initialisationPort) {
    // During a replay the parser is bypassed, so recognised is false and a "DEROZU" line still
    // triggers the initialisation.
    const bool recognised = !replaying && parser.parse(line);
    if (!recognised && line.substr(0, 6) == "DEROZU") {
        sendReceiverInitialisation(initialisationPort);
    }
    return recognised;
}

}  // namespace corvan
