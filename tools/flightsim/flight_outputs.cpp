/*
 * Delivers a simulated flight, held as the sentences of each second, in two ways.
 * writeRecordedFlight replays them through the program's own sentence parser into a flight
 * recorder file; feedLive writes them to a descriptor, one second apart when paced. The descriptor
 * comes from openPseudoTerminal, which prints the far end's name for the program under test, or
 * from openDevice for a file or an existing device. makeRaw puts terminals into raw mode at 4800
 * baud and leaves anything else alone.
 */
#include "tools/flightsim/flight_outputs.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "gps/flight_recorder.hpp"
#include "gps/sentence_parser.hpp"

namespace corvan::flightsim {

bool writeRecordedFlight(const std::vector<std::vector<std::string>>& seconds,
                         const std::string& path, std::string& error) {
    FlightRecorder recorder(nullptr, false);
    SentenceParserLinks links;
    // The parser is given the recorder through its links before any sentence is parsed.
    links.recorder = &recorder;
    SentenceParser parser(links);
    // The recorder must start before parsing; on failure errno's text is reported.
    if (!recorder.start(path)) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    for (const auto& sentences : seconds) {
        for (const std::string& sentence : sentences) {
            parser.parse(sentence);
        }
    }
    recorder.stop();
    return true;
}

namespace {

void makeRaw(int fd) {
    termios settings{};
    // Only a terminal whose settings can be read is changed, and a failing tcsetattr is not
    // reported.
    if (isatty(fd) && tcgetattr(fd, &settings) == 0) {
        cfmakeraw(&settings);
        cfsetspeed(&settings, B4800);
        tcsetattr(fd, TCSANOW, &settings);
    }
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // Partial writes continue from where they stopped, an interrupted write is retried, and
        // any other error or a zero-byte write fails.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool feedLive(const std::vector<std::vector<std::string>>& seconds, int fd, bool paced) {
    makeRaw(fd);
    // Each deadline is one second past the last, not past the end of the write, so pacing does not
    // drift; if writing falls behind, sleep_until returns at once.
    auto next = std::chrono::steady_clock::now();
    for (const auto& sentences : seconds) {
        std::string text;
        for (const std::string& sentence : sentences) {
            text += sentence + "\r\n";
        }
        if (!writeAll(fd, text)) {
            return false;
        }
        if (paced) {
            next += std::chrono::seconds(1);
            std::this_thread::sleep_until(next);
        }
    }
    return true;
}

void makeRawDevice(int fd) {
    makeRaw(fd);
}

int openPseudoTerminal(std::string& error) {
    const int fd = posix_openpt(O_RDWR | O_NOCTTY);
    // Each step needs the one before it, and errno holds the failing call's reason.
    if (fd < 0 || grantpt(fd) != 0 || unlockpt(fd) != 0 || ptsname(fd) == nullptr) {
        error = std::string("cannot make a pseudo-terminal: ") + std::strerror(errno);
        return -1;
    }
    const std::string far = ptsname(fd);
    // Keep the far end open ourselves: its settings stay raw and what is written waits
    // there until the program under test opens it.
    const int farFd = ::open(far.c_str(), O_RDWR | O_NOCTTY);
    // If the far end cannot be opened, the near end is still returned.
    if (farFd >= 0) {
        makeRaw(farFd);
    }
    // Flushed at once so a caller reading stdout gets the name before any data is fed.
    std::printf("%s\n", far.c_str());
    std::fflush(stdout);
    return fd;
}

int openDevice(const std::string& path, bool createFile, std::string& error) {
    // With createFile, a missing file is made with mode 0644 (less the umask) and an existing one
    // emptied; otherwise the path must exist. On failure -1 is returned with the reason.
    const int flags = O_WRONLY | O_NOCTTY | (createFile ? O_CREAT | O_TRUNC : 0);
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
    }
    return fd;
}

}  // namespace corvan::flightsim
