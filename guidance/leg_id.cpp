/*
 * Builds the fallback announcement for a leg id from "T" or "A", a code and the phase; for
 * example, id -12 approaching in phase 1 gives "T P1 1".
 */
#include "guidance/leg_id.hpp"

#include "platform/text_format.hpp"

namespace corvan {

std::string defaultLegLabel(int id, bool approaching, int phase) {
    std::string code;
    switch (id) {
        case -10:
            code = "AR";
            break;
        case -11:
            code = "P0";
            break;
        case -12:
            code = "P1";
            break;
        case -13:
            code = "P2";
            break;
        case -14:
            code = "P3";
            break;
        case -15:
            code = "P4";
            break;
        case -18:
            code = "PA";
            break;
        case -19:
            code = "E0";
            break;
        case -20:
            code = "E1";
            break;
        default:
            code = "-";
            // Other ids get a dash and the character 27 - id: -21 gives '0', and -30 gives '9'.
            code += static_cast<char>(27 - id);
            break;
    }
    return formatText("%s %s %d", approaching ? "T" : "A", code.c_str(), phase);
}

}  // namespace corvan
