#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace corvan {

class FixSink;
class FlightDisplay;
class FlightRecorder;

// Replays the recorded flight "flight/<SimData>.flt" in place of the GPS: timer 1 fires
// every second and each tick feeds one recorded line to the situation display, whatever
// the spacing of the recorded times. The first tick skips "Starttime" seconds of the
// flight; at its end the flight starts again when "Playloop" is set.
class FlightReplay {
  public:
    static constexpr int timerId = 1;
    static constexpr int tickMilliseconds = 1000;

    FlightReplay(const FlightRecorder& recorder, FixSink* situation, FlightDisplay* display)
        : recorder_(recorder), situation_(situation), display_(display) {}

    bool running() const { return running_; }
    // Command 32: starts or stops the replay; nothing while recording.
    void toggle();
    // Timer 1.
    void step();
    // The window closes: the file is closed and timer 1 killed, nothing else.
    void close();

  private:
    bool readLine(std::string& line);
    void stopIfRunning();
    bool beforeStart(double timeOfDay) const;

    const FlightRecorder& recorder_;
    FixSink* situation_;
    FlightDisplay* display_;
    std::ifstream file_;
    bool running_ = false;
    int64_t timeOffset_ = -1;  // -1: the replay clock is not aligned yet
};

}  // namespace corvan
