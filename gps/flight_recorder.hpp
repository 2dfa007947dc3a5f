#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "gps/flight_line.hpp"

namespace corvan {

class FlightDisplay;

// Records the flight into the next numbered file "flight/fltNNNNN.flt" while the GPS
// delivers fixes. A line is written when the second of two fix parts with the same time
// arrives: the position of a receiver that sends RMC then GGA each second goes out with the
// altitude of the second before. The line state is kept for the whole run, across
// recordings. Each line is flushed to the disk as it is written, so a power cut loses at
// most the line in progress.
class FlightRecorder {
  public:
    // syncEachLine false is for tools that write a whole flight at once.
    explicit FlightRecorder(FlightDisplay* display = nullptr, bool syncEachLine = true)
        : display_(display), syncEachLine_(syncEachLine) {}
    ~FlightRecorder();
    FlightRecorder(const FlightRecorder&) = delete;
    FlightRecorder& operator=(const FlightRecorder&) = delete;

    bool recording() const { return file_ != nullptr; }
    const std::string& fileName() const { return fileName_; }

    // Command 33 (the caller does not call it while a replay runs): starts a recording in
    // the next free file, creating the flight folder if need be, or ends the one running.
    void toggle();
    // Records into the named file (created or truncated). False when it cannot be opened.
    bool start(const std::string& path) { return open(path, false); }
    // Ends the recording; a file that received no line is deleted.
    void stop();
    // At start: a recording killed before its first line left an empty flight file, which
    // stop would have deleted. Removes the empty "*.flt" files of the folder; returns how
    // many.
    static int removeEmptyFlights(const std::filesystem::path& folder);

    // Called by the sentence parser for every fix part while recording.
    void writeFixLine(FixPart which, double timeOfDay, const std::string& text);

  private:
    // fresh: the file is created here and an existing one is never truncated.
    bool open(const std::string& path, bool fresh);
    void finishFile();

    FlightDisplay* display_;
    bool syncEachLine_;
    bool writeFailed_ = false;
    std::FILE* file_ = nullptr;
    std::string fileName_;
    bool firstCall_ = true;
    double lastTime_ = 0;
    std::string lastPosition_;
    std::string lastAltitude_;
};

}  // namespace corvan
