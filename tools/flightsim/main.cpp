// flightsim: flies a scripted flight and writes it as a GPS receiver's NMEA 0183 sentences
// at 1 Hz (standard output, a file, a terminal in real time) and as a recorded flight.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/flightsim/aircraft_sim.hpp"
#include "tools/flightsim/flight_outputs.hpp"
#include "tools/flightsim/flight_script.hpp"
#include "tools/flightsim/follow_mode.hpp"
#include "tools/flightsim/nmea_sentences.hpp"

namespace {

// Printed by --help ahead of the script format. The defaults it gives for --start and --seconds
// match those declared in FollowSettings.
const char* usage =
    R"(usage: flightsim [options] SCRIPT      (SCRIPT "-" reads standard input)
       flightsim --follow SOCKET [--start ...] [--wind ...] (--live DEVICE | --pty)

Flies the scripted flight and writes one fix a second as a GPS receiver would
($GPRMC, $GPGGA, $GPGSA, three $GPGSV, with checksums, CR LF line ends).

options:
  -o FILE         write the sentences to FILE ("-": standard output, the default when no
                  other output is asked for)
  --flt FILE      write the flight as a recorded flight (.flt), exactly as the cockpit
                  program records it
  --live DEVICE   send the sentences to DEVICE (a serial port or pseudo-terminal) in real
                  time, one second of sentences a second
  --pty           make a pseudo-terminal, print the device name to open on standard output,
                  and send the sentences to it in real time
  --fast          with --live or --pty: no pacing, as fast as the device takes them
  --talker GN     talker of RMC, GGA and GSA (default GP), as a multi-constellation receiver
  --follow SOCKET instead of a script, fly the cues that Corvan's control socket reports
                  with "guidance", once a second, and send the aircraft's sentences
                  to --live DEVICE or --pty (Corvan's GPS port)
  --start LAT,LON,FEET,HEADING,KNOTS
                  where the followed flight starts (default 41.60,-70.28,1500,0,100)
  --wind FROM,KNOTS
                  a steady wind for the followed flight
  --bank DEGREES  the steepest bank the followed flight's pilot flies (default 30, as in
                  a traffic pattern; 15 is about a standard-rate turn en route)
  --seconds N     how long the followed flight lasts (default 1800)
  --pace S        real seconds for each second of the followed flight (default 1)
  -h, --help      this text

)";

// Prints the message after the program name on standard error and always returns 1, so "return
// fail(...)" ends main with status 1.
int fail(const std::string& text, const std::string& more = "") {
    std::fprintf(stderr, "flightsim: %s%s\n", text.c_str(), more.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace corvan::flightsim;
    std::string script;
    std::string nmeaFile;
    std::string fltFile;
    std::string liveDevice;
    std::string talker = "GP";
    bool pty = false;
    bool paced = true;
    FollowSettings follow;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // An option that needs a value matches only when one follows. Otherwise it falls through to
    // the last branches, where its leading dash makes it an unknown argument; for example, a final
    // "-o" alone fails.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-h" || arg == "--help") {
            std::fputs(usage, stdout);
            std::fputs(flightScriptHelp(), stdout);
            return 0;
        } else if (arg == "-o" && hasValue) {
            nmeaFile = args[++i];
        } else if (arg == "--flt" && hasValue) {
            fltFile = args[++i];
        } else if (arg == "--live" && hasValue) {
            liveDevice = args[++i];
        } else if (arg == "--talker" && hasValue) {
            talker = args[++i];
            if (talker != "GP" && talker != "GN" && talker != "GL" && talker != "GA" &&
                talker != "GB") {
                return fail("talker must be GP, GN, GL, GA or GB");
            }
        } else if (arg == "--follow" && hasValue) {
            follow.socket = args[++i];
        } else if (arg == "--start" && hasValue) {
            // All five comma-separated numbers must parse. A partial parse may already have set
            // some fields, but the program then exits.
            if (std::sscanf(args[++i].c_str(), "%lf,%lf,%lf,%lf,%lf", &follow.latitude,
                            &follow.longitude, &follow.altitude, &follow.heading,
                            &follow.speed) != 5) {
                return fail("--start wants LAT,LON,FEET,HEADING,KNOTS");
            }
        } else if (arg == "--wind" && hasValue) {
            if (std::sscanf(args[++i].c_str(), "%lf,%lf", &follow.windFrom, &follow.windKnots) !=
                2) {
                return fail("--wind wants FROM,KNOTS");
            }
        } else if (arg == "--bank" && hasValue) {
            follow.bank = std::atof(args[++i].c_str());
            // The negated range test also rejects NaN. atof gives 0 for text that is not a number,
            // which falls outside the range too.
            if (!(follow.bank >= 5 && follow.bank <= 60)) {
                return fail("--bank wants DEGREES from 5 to 60");
            }
        } else if (arg == "--pace" && hasValue) {
            follow.secondLength = std::atof(args[++i].c_str());
        } else if (arg == "--seconds" && hasValue) {
            follow.seconds = std::atoi(args[++i].c_str());
        } else if (arg == "--pty") {
            pty = true;
        } else if (arg == "--fast") {
            paced = false;
        } else if (script.empty() && (arg == "-" || arg.rfind('-', 0) != 0)) {
            script = arg;
        } else {
            return fail("unknown argument (see --help): ", arg);
        }
    }
    // A follow socket takes precedence: in this mode any script and the -o, --flt and --talker
    // options are not used.
    if (!follow.socket.empty()) {
        if (liveDevice.empty() && !pty) {
            return fail("--follow needs --live DEVICE or --pty");
        }
        std::string errors;
        const int fd = pty ? openPseudoTerminal(errors) : openDevice(liveDevice, false, errors);
        if (fd < 0) {
            return fail(errors);
        }
        makeRawDevice(fd);
        // --fast becomes a zero second length, which makes the deadline in followGuidance never
        // wait.
        if (!paced) {
            follow.secondLength = 0;
        }
        const bool flown = followGuidance(follow, fd, errors);
        close(fd);
        return flown ? 0 : fail(errors);
    }
    if (script.empty()) {
        return fail("no script given (see --help)");
    }

    std::vector<ScriptCommand> commands;
    std::string errors;
    bool read = false;
    // "-" reads the script from standard input.
    if (script == "-") {
        read = readFlightScript(std::cin, commands, errors);
    } else {
        std::ifstream in(script);
        if (!in) {
            return fail("cannot read ", script);
        }
        read = readFlightScript(in, commands, errors);
    }
    std::vector<FlightSample> samples;
    FlightSettings settings;
    // A read failure and a flight failure both print the script name followed by the collected
    // errors on new lines.
    if (!read || !flyScript(commands, samples, settings, errors)) {
        return fail(script, ":\n" + errors);
    }
    // One list of sentences per flown second, built once and shared by every output below.
    std::vector<std::vector<std::string>> seconds;
    seconds.reserve(samples.size());
    for (const FlightSample& sample : samples) {
        seconds.push_back(sentencesFor(sample, settings, talker));
    }

    // The recorded flight is written first; if that fails, no sentence output is attempted.
    if (!fltFile.empty() && !writeRecordedFlight(seconds, fltFile, errors)) {
        return fail(errors);
    }
    // Standard output is used when -o names "-", or when no output at all was asked for; for
    // example, "flightsim trip.txt" alone prints the sentences.
    const bool toStandardOutput =
        nmeaFile == "-" || (nmeaFile.empty() && fltFile.empty() && liveDevice.empty() && !pty);
    if (toStandardOutput || !nmeaFile.empty()) {
        // Sentences written to a file or to standard output are never paced.
        const int fd = toStandardOutput ? STDOUT_FILENO : openDevice(nmeaFile, true, errors);
        if (fd < 0 || !feedLive(seconds, fd, false)) {
            // Errors from openDevice are shown when there are any; otherwise the message names the
            // -o file.
            return errors.empty() ? fail("cannot write ", nmeaFile) : fail(errors);
        }
        // Standard output is left open.
        if (fd != STDOUT_FILENO) {
            close(fd);
        }
    }
    // The live device is fed last, after the other outputs, and at real-time pace unless --fast
    // was given.
    if (!liveDevice.empty() || pty) {
        const int fd = pty ? openPseudoTerminal(errors) : openDevice(liveDevice, false, errors);
        if (fd < 0 || !feedLive(seconds, fd, paced)) {
            return fail(errors.empty() ? "the device stopped taking sentences" : errors);
        }
        close(fd);
    }
    return 0;
}
