#include "platform/socket_device.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace corvan {

namespace {

int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

SocketDevice::~SocketDevice() {
    const int fd = fd_.exchange(-1);
    if (fd >= 0) {
        ::close(fd);
    }
}

void SocketDevice::adopt(int fd) {
    std::lock_guard lock(mutex_);
    received_.clear();
    readFrom_ = 0;
    ended_ = false;
    fd_.store(fd, std::memory_order_release);
}

void SocketDevice::close() {
    std::lock_guard lock(mutex_);
    const int fd = fd_.exchange(-1, std::memory_order_acq_rel);
    if (fd >= 0) {
        ::close(fd);
    }
    received_.clear();
    readFrom_ = 0;
    ended_ = false;
    restart();
}

bool SocketDevice::fillLocked() {
    // The socket is read only when every byte taken has been read: a reader that falls
    // behind leaves the rest in the socket's own queue, not in our memory.
    if (unreadLocked() > 0 || ended_) {
        return unreadLocked() > 0;
    }
    received_.clear();
    readFrom_ = 0;
    const int fd = fd_.load(std::memory_order_acquire);
    if (fd < 0) {
        return false;
    }
    // Several receives in a row: a run of reports that the kind drops must not look like
    // an empty socket while more waits behind it.
    for (int turn = 0; turn < 8 && received_.empty(); ++turn) {
        const Received got = receive(fd, received_);
        if (got == Received::ended) {
            ended_ = true;
        }
        if (got != Received::bytes) {
            break;
        }
    }
    return !received_.empty();
}

int SocketDevice::waiting(int& input, int& output) const {
    std::lock_guard lock(mutex_);
    if (fd_.load(std::memory_order_acquire) < 0) {
        return EBADF;
    }
    input = static_cast<int>(unreadLocked());
    output = 0;
    return 0;
}

void SocketDevice::purge(bool input, bool) {
    if (input) {
        std::lock_guard lock(mutex_);
        received_.clear();
        readFrom_ = 0;
    }
}

DeviceWait SocketDevice::waitReadable(int wakeFd, int timeoutMs) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        // The wake signal comes first, as on a serial device: a source that never pauses
        // must not keep the reader from ending.
        if (pollfd wake{wakeFd, POLLIN, 0}; wakeFd >= 0 && ::poll(&wake, 1, 0) == 1) {
            return DeviceWait::woken;
        }
        int fd = -1;
        {
            std::lock_guard lock(mutex_);
            fd = fd_.load(std::memory_order_acquire);
            if (fd < 0) {
                return DeviceWait::failed;
            }
            if (fillLocked()) {
                return DeviceWait::ready;
            }
            if (ended_) {
                return DeviceWait::hungUp;
            }
        }
        std::array<pollfd, 2> fds{{{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}}};
        const nfds_t count = wakeFd >= 0 ? 2 : 1;
        const int limit = timeoutMs < 0 ? -1 : millisecondsLeft(deadline);
        int result = 0;
        do {
            result = ::poll(fds.data(), count, limit);
        } while (result < 0 && errno == EINTR);
        if (result < 0 || (fds[0].revents & POLLNVAL) != 0) {
            return DeviceWait::failed;
        }
        if (count == 2 && (fds[1].revents & POLLIN) != 0) {
            return DeviceWait::woken;
        }
        if (result == 0) {
            return DeviceWait::timedOut;
        }
        // Readable, or an error or hang-up that the next receive finds out about.
    }
}

DeviceWait SocketDevice::waitWritable(int, int) {
    return isOpen() ? DeviceWait::ready : DeviceWait::failed;
}

DeviceWait SocketDevice::waitQuiet(int wakeFd, int timeoutMs) {
    {
        std::lock_guard lock(mutex_);
        if (ended_) {
            return DeviceWait::hungUp;
        }
    }
    pollfd wake{wakeFd, POLLIN, 0};
    int result = 0;
    do {
        result = ::poll(&wake, wakeFd >= 0 ? 1 : 0, timeoutMs);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return DeviceWait::failed;
    }
    return result == 0 ? DeviceWait::timedOut : DeviceWait::woken;
}

long SocketDevice::readSome(void* buffer, std::size_t count) {
    std::lock_guard lock(mutex_);
    if (fd_.load(std::memory_order_acquire) < 0) {
        return -EBADF;
    }
    if (!fillLocked()) {
        return ended_ ? 0 : -EAGAIN;
    }
    const std::size_t taken = std::min(count, unreadLocked());
    std::memcpy(buffer, received_.data() + readFrom_, taken);
    readFrom_ += taken;
    return static_cast<long>(taken);
}

long SocketDevice::writeSome(const void*, std::size_t count) {
    if (!isOpen()) {
        return -EBADF;
    }
    return static_cast<long>(count);
}

}  // namespace corvan
