#pragma once

#include <cstddef>
#include <string>

namespace corvan {

// Line parameters with the codes the port layer uses: stop bits 1 = one, 2 = two,
// 3 = one and a half; parity 0 none, 1 odd, 2 even, 3 mark, 4 space.
struct LineParameters {
    unsigned baud = 0;
    unsigned dataBits = 8;
    unsigned stopBits = 1;
    unsigned parity = 0;
};

// Modem line bits as reported by modemLines().
namespace modem {
inline constexpr unsigned cts = 0x10;
inline constexpr unsigned dsr = 0x20;
inline constexpr unsigned ring = 0x40;
inline constexpr unsigned carrier = 0x80;
}  // namespace modem

// Running totals of line conditions kept by the driver.
struct LineCounts {
    long frame = 0;
    long overrun = 0;
    long parity = 0;
    long breaks = 0;
    long bufferOverrun = 0;
};

// How a wait on the device ended.
enum class DeviceWait { ready, timedOut, woken, hungUp, failed };

// What a port's name opens: a serial device path, "gpsd://HOST[:PORT]" or
// "udp://[ADDRESS]:PORT".
enum class PortKind { serial, gpsd, udp };

// The byte device behind a numbered port. Every kind is read by the same reader thread in
// the same way, so nothing above this layer can tell a serial receiver from a network one.
// Functions that can fail return 0 or an errno value. Reads and waits belong to one
// thread; who opens or closes the device must make sure nobody else is using it then.
class PortDevice {
  public:
    virtual ~PortDevice() = default;

    virtual PortKind kind() const = 0;
    virtual int open(const std::string& name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // The settings of a serial line. A device without one takes every setting, keeps none,
    // and has no modem lines or line counters.
    virtual int saveSettings();
    virtual int restoreSettings();
    virtual bool hasSavedSettings() const;
    // 0xFFFF in a field leaves that setting as it is. EINVAL for an unknown code or rate.
    virtual int setLineParameters(const LineParameters& wanted);
    virtual int lineParameters(LineParameters& current) const;
    virtual int setDtr(bool on);
    virtual int modemLines(unsigned& bits) const;
    virtual int lineCounts(LineCounts& counts) const;

    // Bytes received and not yet read; bytes still to be sent.
    virtual int waiting(int& input, int& output) const = 0;
    virtual void purge(bool input, bool output) = 0;

    // Waits until the device can be read (or written), the wake descriptor becomes
    // readable, or the time-out passes (negative: no limit). Ready means a read will
    // return at least one byte.
    virtual DeviceWait waitReadable(int wakeFd, int timeoutMs) = 0;
    virtual DeviceWait waitWritable(int wakeFd, int timeoutMs) = 0;
    // Waits only for a hang-up, the wake descriptor or the time-out.
    virtual DeviceWait waitQuiet(int wakeFd, int timeoutMs) = 0;

    // One non-blocking transfer: bytes moved, 0 at end of file, or -errno.
    virtual long readSome(void* buffer, std::size_t count) = 0;
    virtual long writeSome(const void* buffer, std::size_t count) = 0;
};

}  // namespace corvan
