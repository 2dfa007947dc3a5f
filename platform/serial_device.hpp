#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/port_device.hpp"

namespace corvan {

// One serial device (a real UART, a USB adapter or a pseudo-terminal) in raw mode: no echo,
// no line-end translation, no signals. The only place that knows termios. Functions that
// can fail return 0 or an errno value. The descriptor may be read from any thread; who
// opens or closes it must make sure nobody else is using it at that moment.
class SerialDevice final : public PortDevice {
  public:
    SerialDevice();
    ~SerialDevice() override;
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // The device of port n: environment variable CORVAN_COM<n> when set, else /dev/ttyS<n-1>.
    static std::string portPath(unsigned portNumber);

    PortKind kind() const override { return PortKind::serial; }

    // Opens the path (symbolic links are followed afresh each time) for exclusive use,
    // non-blocking, in raw mode. The modes of an earlier close are not applied here.
    int open(const std::string& path) override;
    void close() override;
    bool isOpen() const override { return fd_.load(std::memory_order_acquire) >= 0; }

    // Keeps the current terminal settings / puts the kept ones back (false when none).
    int saveSettings() override;
    int restoreSettings() override;
    bool hasSavedSettings() const override;

    // 0xFFFF in a field leaves that setting as it is. EINVAL for an unknown code or rate.
    int setLineParameters(const LineParameters& wanted) override;
    int lineParameters(LineParameters& current) const override;
    int setDtr(bool on) override;

    int modemLines(unsigned& bits) const override;
    int lineCounts(LineCounts& counts) const override;
    int waiting(int& input, int& output) const override;
    void purge(bool input, bool output) override;

    // Waits until the device can be read (or written), the wake descriptor becomes
    // readable, or the time-out passes (negative: no limit).
    DeviceWait waitReadable(int wakeFd, int timeoutMs) override;
    DeviceWait waitWritable(int wakeFd, int timeoutMs) override;
    // Waits only for a hang-up, the wake descriptor or the time-out.
    DeviceWait waitQuiet(int wakeFd, int timeoutMs) override;

    // One non-blocking transfer: bytes moved, 0 at end of file, or -errno.
    long readSome(void* buffer, std::size_t count) override;
    long writeSome(const void* buffer, std::size_t count) override;

  private:
    DeviceWait wait(short events, int wakeFd, int timeoutMs) const;

    std::atomic<int> fd_{-1};
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace corvan
