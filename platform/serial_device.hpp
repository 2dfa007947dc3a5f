#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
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

// One serial device (a real UART, a USB adapter or a pseudo-terminal) in raw mode: no echo,
// no line-end translation, no signals. The only place that knows termios. Functions that
// can fail return 0 or an errno value. The descriptor may be read from any thread; who
// opens or closes it must make sure nobody else is using it at that moment.
class SerialDevice {
  public:
    SerialDevice();
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // The device of port n: environment variable CORVAN_COM<n> when set, else /dev/ttyS<n-1>.
    static std::string portPath(unsigned portNumber);

    // Opens the path (symbolic links are followed afresh each time) for exclusive use,
    // non-blocking, in raw mode. The modes of an earlier close are not applied here.
    int open(const std::string& path);
    void close();
    bool isOpen() const { return fd_.load(std::memory_order_acquire) >= 0; }

    // Keeps the current terminal settings / puts the kept ones back (false when none).
    int saveSettings();
    int restoreSettings();
    bool hasSavedSettings() const;

    // 0xFFFF in a field leaves that setting as it is. EINVAL for an unknown code or rate.
    int setLineParameters(const LineParameters& wanted);
    int lineParameters(LineParameters& current) const;
    int setDtr(bool on);

    int modemLines(unsigned& bits) const;
    int lineCounts(LineCounts& counts) const;
    int waiting(int& input, int& output) const;
    void purge(bool input, bool output);

    // Waits until the device can be read (or written), the wake descriptor becomes
    // readable, or the time-out passes (negative: no limit).
    DeviceWait waitReadable(int wakeFd, int timeoutMs) const;
    DeviceWait waitWritable(int wakeFd, int timeoutMs) const;
    // Waits only for a hang-up, the wake descriptor or the time-out.
    DeviceWait waitQuiet(int wakeFd, int timeoutMs) const;

    // One non-blocking transfer: bytes moved, 0 at end of file, or -errno.
    long readSome(void* buffer, std::size_t count);
    long writeSome(const void* buffer, std::size_t count);

  private:
    DeviceWait wait(short events, int wakeFd, int timeoutMs) const;

    std::atomic<int> fd_{-1};
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace corvan
