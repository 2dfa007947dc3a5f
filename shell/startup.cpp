/*
 * Builds the adaptation name from the command-line arguments and, before anything is read, removes
 * what an interrupted run left behind in config, flight and snapshot, plus empty recordings in
 * flight.
 */
#include "shell/startup.hpp"

#include "gps/flight_recorder.hpp"
#include "platform/files.hpp"

namespace corvan {

std::string hardwareName(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argument;
    }
    if (line.empty()) {
        return "form1";
    }
    // Lines of 59 characters or fewer come back whole.
    return line.substr(0, 59);
}

void tidyAfterInterruption() {
    removeLeftoverTemporaries("config");
    removeLeftoverTemporaries("flight");
    removeLeftoverTemporaries("snapshot");
    FlightRecorder::removeEmptyFlights("flight");
}

}  // namespace corvan
