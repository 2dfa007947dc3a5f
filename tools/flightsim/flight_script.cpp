/*
 * Reads a flight script into commands: each line is cut at '#', split on whitespace, and its first
 * word checked against the arity table. Unknown words and wrong argument counts add a
 * line-numbered error and the line is dropped while reading goes on, so one pass reports every bad
 * line. The result is good only when each line passed and the first command is start or runway;
 * flyScript relies on these counts when it indexes arguments. flightScriptHelp returns the
 * user-facing description of the same commands.
 */
#include "tools/flightsim/flight_script.hpp"

#include <sstream>

namespace corvan::flightsim {

namespace {

struct Arity {
    const char* word;
    // least and most are inclusive bounds on the argument count.
    std::size_t least;
    std::size_t most;
};

// Each of the sixteen words flyScript acts on has one entry here, and the optional arguments match
// the defaults flyScript applies.
constexpr Arity arities[] = {
    {"start", 4, 4},     {"time", 1, 1},   {"date", 1, 1},   {"variation", 2, 2},
    {"wind", 2, 2},      {"rotate", 1, 1}, {"speed", 1, 2},  {"climb", 1, 1},
    {"altitude", 1, 1},  {"fly", 1, 1},    {"turn", 2, 3},   {"direct", 2, 3},
    {"directrel", 2, 3}, {"hold", 1, 1},   {"runway", 5, 5}, {"circuit", 3, 3},
};

}  // namespace

bool readFlightScript(std::istream& in, std::vector<ScriptCommand>& commands, std::string& errors) {
    // commands is emptied first, but errors is appended to.
    commands.clear();
    std::string text;
    int number = 0;
    bool good = true;
    while (std::getline(in, text)) {
        // Blank and comment lines are counted too, so messages name the line in the file.
        ++number;
        const std::size_t hash = text.find('#');
        if (hash != std::string::npos) {
            text.resize(hash);
        }
        std::istringstream words(text);
        ScriptCommand command;
        command.line = number;
        // A line with no words after its comment is cut off is skipped without error.
        if (!(words >> command.word)) {
            continue;
        }
        for (std::string argument; words >> argument;) {
            command.arguments.push_back(argument);
        }
        const Arity* arity = nullptr;
        // Words are unique, so at most one entry matches.
        for (const Arity& known : arities) {
            if (command.word == known.word) {
                arity = &known;
            }
        }
        if (arity == nullptr) {
            errors += "line " + std::to_string(number) + ": unknown command " + command.word + "\n";
            good = false;
            continue;
        }
        if (command.arguments.size() < arity->least || command.arguments.size() > arity->most) {
            errors += "line " + std::to_string(number) + ": wrong number of arguments to " +
                      command.word + "\n";
            good = false;
            continue;
        }
        commands.push_back(command);
    }
    // Checked only when every line passed, so an empty or all-comment script gets this message,
    // while a script with other errors does not.
    if (good && (commands.empty() ||
                 (commands.front().word != "start" && commands.front().word != "runway"))) {
        errors += "the script must begin with start or runway\n";
        good = false;
    }
    return good;
}

const char* flightScriptHelp() {
    // A raw string literal, so the returned pointer stays valid for the whole program.
    return R"(Script format: one command a line, "#" starts a comment. Angles in degrees true,
latitudes north and longitudes east positive (decimal degrees), altitudes in feet above
mean sea level, speeds in knots, distances in nautical miles.

  start LAT LON ELEVATION HEADING  on the ground at that point (this or runway comes first);
                                   the field elevation is the lowest the aircraft goes
  runway LAT LON FARLAT FARLON ELEVATION
                                   on the ground at a runway threshold, heading for its far
                                   end (the two runway ends, e.g. from apt.dat row 100)
  circuit left|right ALTITUDE touchgo|full
                                   one traffic pattern from the runway of the runway command:
                                   take-off, upwind past the far end, crosswind, downwind at
                                   ALTITUDE (MSL) 0.9 nm abeam, base descending, final, then a
                                   touch-and-go or a full-stop landing
  time HH:MM:SS                    UTC of the first fix (default 12:00:00)
  date DDMMYY                      date sent in RMC (default 010126)
  variation DEG E|W                magnetic variation sent in RMC (default 0 E)
  wind FROM KT                     wind, felt in the air only (default calm)
  rotate KT                        speed at which the aircraft may leave the ground (55)
  speed KT [KT_PER_S]              target airspeed and how fast it changes (2 kt/s)
  climb FPM                        rate of climb or descent to the target altitude (700)
  altitude FT                      target altitude
  fly S                            hold the heading for S seconds
  hold S                           the same; use it with speed 0 to stand still
  turn left|right HEADING [DEG_S]  turn to the heading, standard rate (3 deg/s) by default
  direct LAT LON [FT]              turn toward the point at standard rate and fly to it,
                                   correcting for wind; with FT arrive there at that altitude
                                   (the field elevation lands the aircraft)
  directrel AHEAD RIGHT [FT]       the same for a point AHEAD nm along the start heading
                                   and RIGHT nm to its right, from the start point

Example, two left-hand circuits at Barnstable (KHYA) runway 24:
  runway 41.67422276 -70.26758005 41.66459945 -70.28277452 55
  time 14:00:00
  wind 220 8
  hold 10
  circuit left 1000 touchgo
  circuit left 1000 full
)";
}

}  // namespace corvan::flightsim
