/*
 * Gives a test a pseudo-terminal. The constructor opens and unlocks the master side and records
 * the slave's device path for the code under test to open, while send and receive act on the
 * master. A failure at any step closes the master and leaves it at -1. ScopedEnvironment sets an
 * environment variable for its own lifetime.
 */
#include "tests/support/pseudo_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

namespace corvan::test {

PseudoTerminal::PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        hangUp();
        return;
    }
    char name[128] = {};
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        hangUp();
        return;
    }
    slavePath_ = name;
    // The master side must not echo or translate either: raw both ways.
    termios raw{};
    // Raw mode stops the master side from echoing test bytes back or rewriting line endings.
    if (::tcgetattr(master_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(master_, TCSANOW, &raw);
    }
}

PseudoTerminal::~PseudoTerminal() {
    hangUp();
}

// Closing the master ends the terminal for whoever holds the slave side.
void PseudoTerminal::hangUp() {
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

// Loops over partial writes and stops silently on error.
void PseudoTerminal::send(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(master_, bytes.data(), bytes.size());
        if (put <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// Recomputes the time left on each round, so the wait never runs past the deadline. It returns
// what has arrived when time runs out or the read fails.
std::string PseudoTerminal::receive(std::size_t atLeast, int timeoutMs) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (got.size() < atLeast) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        pollfd watched{master_, POLLIN, 0};
        if (left <= 0 || ::poll(&watched, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        char buffer[4096];
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// Overwrites any existing value; the destructor removes the variable entirely.
ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value)
    : name_(std::move(name)) {
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    ::unsetenv(name_.c_str());
}

}  // namespace corvan::test
