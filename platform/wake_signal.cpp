/*
 * Wraps a non-blocking eventfd. raise adds 1 to its counter, clear reads it back to zero, and the
 * descriptor polls readable while the counter is not zero.
 */
#include "platform/wake_signal.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace corvan {

WakeSignal::WakeSignal() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) {
        error_ = errno;
    }
}

WakeSignal::~WakeSignal() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void WakeSignal::raise() {
    const std::uint64_t one = 1;
    // Several raises before a clear only add to the counter, and one clear removes them all.
    [[maybe_unused]] ssize_t written = ::write(fd_, &one, sizeof one);
}

void WakeSignal::clear() {
    std::uint64_t count = 0;
    [[maybe_unused]] ssize_t got = ::read(fd_, &count, sizeof count);
}

bool WakeSignal::wait(int timeoutMs) const {
    pollfd watched{fd_, POLLIN, 0};
    int result = 0;
    do {
        result = ::poll(&watched, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

}  // namespace corvan
