/*
 * Drives a simulated aircraft from guidance read over a Unix stream socket and sends its NMEA
 * sentences to an already open device. followGuidance loops once per flight second. Each pass
 * writes the sentences for the aircraft's current state through writeAll, waits for the next tick,
 * asks the socket for "guidance" through ask, turns the answer into cues with parseGuidanceLine
 * and lets the CueFollower fly one second on them. A missing or unreadable answer leaves the cues
 * at zero, and only a run of failed requests longer than the patience setting ends the flight
 * early.
 */
#include "tools/flightsim/follow_mode.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "tools/flightsim/aircraft_sim.hpp"
#include "tools/flightsim/nmea_sentences.hpp"

namespace corvan::flightsim {

namespace {

// One request and its one-line answer over a fresh connection.
bool ask(const std::string& socketPath, const std::string& request, std::string& answer) {
    // Each request opens, uses and closes its own connection, so a server that restarts is reached
    // again on a later second.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating null must both fit in sun_path; a longer path fails rather than
    // being cut short.
    if (socketPath.size() >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    const std::string line = request + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        ::close(fd);
        return false;
    }
    answer.clear();
    char c = 0;
    // Reads one byte at a time up to the newline, so nothing past the first line is consumed; end
    // of stream or a read error also stops it. An empty answer counts as no answer.
    while (::read(fd, &c, 1) == 1 && c != '\n') {
        answer += c;
    }
    ::close(fd);
    return !answer.empty();
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    // write may take only part of the text, so the loop resumes at the first unsent byte; a return
    // of zero or an error ends it with false.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool parseGuidanceLine(const std::string& line, FollowedCues& cues, std::string& mode) {
    std::istringstream in(line);
    std::string word;
    FollowedCues read;
    bool haveMode = false;
    int haveCues = 0;
    // Keys are read together with their values and other words are skipped. For example, "mode
    // LAND steer 0.12 speed -0.02 vertical 0.3 countdown - leg ON DOWN" gives mode LAND and cues
    // 0.12, -0.02 and 0.3. A value that is not a number fails the stream and ends the loop.
    while (in >> word) {
        if (word == "mode" && in >> mode) {
            haveMode = true;
        } else if (word == "steer" && in >> read.steering) {
            ++haveCues;
        } else if (word == "speed" && in >> read.speed) {
            ++haveCues;
        } else if (word == "vertical" && in >> read.vertical) {
            ++haveCues;
        } else if (word == "leg") {
            break;  // the rest is the announced text
        }
    }
    // mode may already be overwritten at this point, but cues changes only on success.
    if (!haveMode || haveCues != 3) {
        return false;
    }
    cues = mode == "OFF" ? FollowedCues{} : read;
    return true;
}

bool followGuidance(const FollowSettings& s, int fd, std::string& error) {
    CueFollower plane(s.latitude, s.longitude, s.altitude, s.heading, s.speed);
    plane.setWind(s.windFrom, s.windKnots);
    plane.setBankLimit(s.bank);
    FlightSettings settings;
    // The deadline steps from the start time rather than from now, so the time spent writing and
    // asking does not add up as drift. With secondLength 0 the deadline is always past and it
    // never waits.
    auto next = std::chrono::steady_clock::now();
    // Counts consecutive failed requests. With patience 30, the 31st failure in a row ends the
    // flight.
    int unanswered = 0;
    for (int second = 0; second < s.seconds; ++second) {
        FlightSample sample;
        sample.second = second;
        sample.latitude = plane.latitude();
        sample.longitude = plane.longitude();
        sample.altitudeFeet = plane.altitude();
        sample.groundSpeed = plane.groundSpeed();
        sample.track = plane.track();
        std::string text;
        // FlightSettings is default-constructed here, and the talker is always GP in this mode.
        for (const std::string& sentence : sentencesFor(sample, settings, "GP")) {
            text += sentence + "\r\n";
        }
        if (!writeAll(fd, text)) {
            error = "the GPS device stopped taking sentences";
            return false;
        }
        next += std::chrono::milliseconds(static_cast<int>(s.secondLength * 1000));
        std::this_thread::sleep_until(next);
        std::string answer;
        FollowedCues cues;
        std::string mode;
        // A failed request leaves answer empty, so the parse below fails and that second is flown
        // with zero cues.
        if (ask(s.socket, "guidance", answer)) {
            unanswered = 0;
        } else if (++unanswered > s.patience) {
            error = "no answer from " + s.socket;
            return false;
        }
        if (!parseGuidanceLine(answer, cues, mode)) {
            cues = {};  // no guidance yet: straight and level
        }
        plane.fly(cues, s.stdClimb);
    }
    return true;
}

}  // namespace corvan::flightsim
