#pragma once

#include <istream>
#include <string>
#include <vector>

namespace corvan::flightsim {

// One line of a flight script: a command word and its arguments, with the line number for
// messages.
struct ScriptCommand {
    int line = 0;
    std::string word;
    std::vector<std::string> arguments;
};

// Reads a script: one command a line, words separated by blanks, "#" starts a comment.
// Unknown commands and wrong argument counts are reported in errors (line and text), and
// the script is refused.
bool readFlightScript(std::istream& in, std::vector<ScriptCommand>& commands, std::string& errors);

// The script format, for --help.
const char* flightScriptHelp();

}  // namespace corvan::flightsim
