/*
 * Drives one serial device through a descriptor held in an atomic int. open sets raw, non-blocking
 * mode and stores the descriptor last, close swaps in -1, and every other call loads it afresh and
 * returns 0 or an errno. Line parameters pass through applyLineParameters and lineParametersOf,
 * saved settings live in the Saved block behind a pointer, and all three waits share one poll
 * helper that watches the device and an optional wake descriptor.
 */
#include "platform/serial_device.hpp"

#include "platform/termios_line.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <linux/serial.h>

namespace corvan {

// Defined here so the header needs no termios.h; valid is false until saveSettings succeeds, and
// false again after a failed save.
struct SerialDevice::Saved {
    termios settings{};
    bool valid = false;
};

namespace {

int lastErrno() {
    // Gives EIO when errno was left at 0, so a failure never comes back as the success value 0.
    return errno == 0 ? EIO : errno;
}

}  // namespace

SerialDevice::SerialDevice() : saved_(std::make_unique<Saved>()) {}

SerialDevice::~SerialDevice() {
    close();
}

std::string SerialDevice::portPath(unsigned portNumber) {
    const std::string variable = "CORVAN_COM" + std::to_string(portNumber);
    if (const char* named = std::getenv(variable.c_str()); named != nullptr && *named != '\0') {
        return named;
    }
    // Ports count from 1, so port 1 maps to /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}

int SerialDevice::open(const std::string& path) {
    close();
    // open() resolves a symbolic link at each call, so a /dev/serial/by-id name follows
    // its adapter to whatever node it gets after being plugged in again.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return lastErrno();
    }
    termios raw{};
    // A path that is not a terminal, or whose settings cannot be read, is closed again; ENOTTY is
    // reported when errno was left at 0.
    if (::isatty(fd) == 0 || ::tcgetattr(fd, &raw) != 0) {
        int error = errno == 0 ? ENOTTY : errno;
        ::close(fd);
        return error;
    }
    // No other program may share the port, as on a real COM port.
    ::ioctl(fd, TIOCEXCL);
    ::cfmakeraw(&raw);
    // CLOCAL ignores the modem control lines so the port works without carrier, and CREAD turns
    // the receiver on; VMIN and VTIME at 0 make a read return at once with whatever is there.
    raw.c_cflag |= CLOCAL | CREAD;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &raw) != 0) {
        int error = lastErrno();
        ::close(fd);
        return error;
    }
    // Stored only after configuration succeeds, so isOpen is never true for a port still in its
    // old mode.
    fd_.store(fd, std::memory_order_release);
    return 0;
}

void SerialDevice::close() {
    // exchange hands the old descriptor to one caller only, so two closes cannot close it twice.
    int fd = fd_.exchange(-1, std::memory_order_acq_rel);
    if (fd >= 0) {
        ::close(fd);
    }
}

int SerialDevice::saveSettings() {
    termios current{};
    // On a closed device this is tcgetattr on -1, which fails and marks the saved block invalid.
    if (::tcgetattr(fd_.load(std::memory_order_acquire), &current) != 0) {
        saved_->valid = false;
        return lastErrno();
    }
    saved_->settings = current;
    saved_->valid = true;
    return 0;
}

int SerialDevice::restoreSettings() {
    if (!saved_->valid) {
        // EINVAL when nothing was saved, or when the last save failed.
        return EINVAL;
    }
    if (::tcsetattr(fd_.load(std::memory_order_acquire), TCSANOW, &saved_->settings) != 0) {
        return lastErrno();
    }
    return 0;
}

bool SerialDevice::hasSavedSettings() const {
    return saved_->valid;
}

int SerialDevice::setLineParameters(const LineParameters& wanted) {
    const int fd = fd_.load(std::memory_order_acquire);
    termios block{};
    if (::tcgetattr(fd, &block) != 0) {
        return lastErrno();
    }
    // The block is read, changed and written back whole, so fields at 0xFFFF keep the device's
    // current value, and an invalid field stops before anything reaches the device.
    if (int error = applyLineParameters(block, wanted); error != 0) {
        return error;
    }
    if (::tcsetattr(fd, TCSANOW, &block) != 0) {
        return lastErrno();
    }
    return 0;
}

int SerialDevice::lineParameters(LineParameters& current) const {
    termios block{};
    if (::tcgetattr(fd_.load(std::memory_order_acquire), &block) != 0) {
        return lastErrno();
    }
    current = lineParametersOf(block);
    return 0;
}

int SerialDevice::setDtr(bool on) {
    int bits = TIOCM_DTR;
    // TIOCMBIS sets and TIOCMBIC clears only the bits given, so the other modem lines stay as they
    // are.
    if (::ioctl(fd_.load(std::memory_order_acquire), on ? TIOCMBIS : TIOCMBIC, &bits) != 0) {
        return lastErrno();
    }
    return 0;
}

int SerialDevice::modemLines(unsigned& bits) const {
    int lines = 0;
    if (::ioctl(fd_.load(std::memory_order_acquire), TIOCMGET, &lines) != 0) {
        return lastErrno();
    }
    // Only CTS, DSR, ring and carrier are mapped into the modem:: bits; other lines never appear
    // in bits.
    bits = 0;
    if ((lines & TIOCM_CTS) != 0)
        bits |= modem::cts;
    if ((lines & TIOCM_DSR) != 0)
        bits |= modem::dsr;
    if ((lines & TIOCM_RI) != 0)
        bits |= modem::ring;
    if ((lines & TIOCM_CD) != 0)
        bits |= modem::carrier;
    return 0;
}

int SerialDevice::lineCounts(LineCounts& counts) const {
    serial_icounter_struct totals{};
    if (::ioctl(fd_.load(std::memory_order_acquire), TIOCGICOUNT, &totals) != 0) {
        return lastErrno();
    }
    counts.frame = totals.frame;
    counts.overrun = totals.overrun;
    counts.parity = totals.parity;
    counts.breaks = totals.brk;
    counts.bufferOverrun = totals.buf_overrun;
    return 0;
}

int SerialDevice::waiting(int& input, int& output) const {
    const int fd = fd_.load(std::memory_order_acquire);
    // FIONREAD gives bytes received and not yet read, and TIOCOUTQ gives bytes still queued to
    // send.
    if (::ioctl(fd, FIONREAD, &input) != 0 || ::ioctl(fd, TIOCOUTQ, &output) != 0) {
        return lastErrno();
    }
    return 0;
}

void SerialDevice::purge(bool input, bool output) {
    const int fd = fd_.load(std::memory_order_acquire);
    // With neither flag set, nothing is flushed.
    if (input && output) {
        ::tcflush(fd, TCIOFLUSH);
    } else if (input) {
        ::tcflush(fd, TCIFLUSH);
    } else if (output) {
        ::tcflush(fd, TCOFLUSH);
    }
}

DeviceWait SerialDevice::waitReadable(int wakeFd, int timeoutMs) {
    return wait(POLLIN, wakeFd, timeoutMs);
}

DeviceWait SerialDevice::waitWritable(int wakeFd, int timeoutMs) {
    return wait(POLLOUT, wakeFd, timeoutMs);
}

DeviceWait SerialDevice::waitQuiet(int wakeFd, int timeoutMs) {
    // With events 0, poll still reports POLLHUP, POLLERR and POLLNVAL, so only a hang-up, the wake
    // descriptor or the time-out end this wait.
    return wait(0, wakeFd, timeoutMs);
}

DeviceWait SerialDevice::wait(short events, int wakeFd, int timeoutMs) const {
    std::array<pollfd, 2> fds{
        {{fd_.load(std::memory_order_acquire), events, 0}, {wakeFd, POLLIN, 0}}};
    // A negative wakeFd leaves the second entry out of the poll.
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    int result = 0;
    do {
        // After a signal, poll restarts with the full time-out, so the whole wait can run longer
        // than timeoutMs.
        result = ::poll(fds.data(), count, timeoutMs);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return DeviceWait::failed;
    }
    if (result == 0) {
        return DeviceWait::timedOut;
    }
    // The wake descriptor is checked first, so a raised wake signal wins even when the device is
    // also ready.
    if (count == 2 && (fds[1].revents & POLLIN) != 0) {
        return DeviceWait::woken;
    }
    if (events != 0 && (fds[0].revents & events) != 0) {
        return DeviceWait::ready;
    }
    // POLLNVAL means the descriptor was not open, such as after a close from another thread, and
    // counts as a failure rather than a hang-up.
    if ((fds[0].revents & POLLNVAL) != 0) {
        return DeviceWait::failed;
    }
    return DeviceWait::hungUp;  // POLLHUP or POLLERR: the device has gone
}

long SerialDevice::readSome(void* buffer, std::size_t count) {
    ssize_t got = 0;
    do {
        got = ::read(fd_.load(std::memory_order_acquire), buffer, count);
    } while (got < 0 && errno == EINTR);
    // With O_NONBLOCK, an empty port gives -EAGAIN rather than blocking, while 0 means end of
    // file.
    return got < 0 ? -static_cast<long>(lastErrno()) : static_cast<long>(got);
}

long SerialDevice::writeSome(const void* buffer, std::size_t count) {
    ssize_t put = 0;
    do {
        put = ::write(fd_.load(std::memory_order_acquire), buffer, count);
    } while (put < 0 && errno == EINTR);
    return put < 0 ? -static_cast<long>(lastErrno()) : static_cast<long>(put);
}

}  // namespace corvan
