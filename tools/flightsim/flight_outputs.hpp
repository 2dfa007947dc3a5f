#pragma once

#include <string>
#include <vector>

namespace corvan::flightsim {

// Writes the sentences of each second through the program's own parser and recorder, so
// the file is exactly what a recording of this flight in the cockpit would hold.
bool writeRecordedFlight(const std::vector<std::vector<std::string>>& seconds,
                         const std::string& path, std::string& error);

// Sends each second's sentences (CR LF ended) to a terminal or file once a second in real
// time, or as fast as it goes when paced is false. A terminal is put in raw mode.
bool feedLive(const std::vector<std::vector<std::string>>& seconds, int fd, bool paced);

// Puts a terminal into raw mode (nothing for a file).
void makeRawDevice(int fd);

// Opens a new pseudo-terminal, prints the name of its far end on stdout and returns the
// near end's descriptor (-1 on failure).
int openPseudoTerminal(std::string& error);
// A file is made (or emptied); a device must exist.
int openDevice(const std::string& path, bool createFile, std::string& error);

}  // namespace corvan::flightsim
