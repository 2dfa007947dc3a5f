#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "gps/comm_sink.hpp"
#include "platform/port_device.hpp"
#include "platform/wake_signal.hpp"

namespace corvan {

// Port events a sink can ask for (the classic event-mask bits).
namespace commEvent {
inline constexpr unsigned receivedCharacter = 0x0001;
inline constexpr unsigned eventCharacter = 0x0002;
inline constexpr unsigned transmitEmpty = 0x0004;
inline constexpr unsigned cts = 0x0008;
inline constexpr unsigned dsr = 0x0010;
inline constexpr unsigned carrier = 0x0020;
inline constexpr unsigned lineBreak = 0x0040;
inline constexpr unsigned lineError = 0x0080;
inline constexpr unsigned ring = 0x0100;
}  // namespace commEvent

// Error flags returned by clearErrors().
namespace commError {
inline constexpr unsigned inputOverflow = 0x0001;
inline constexpr unsigned overrun = 0x0002;
inline constexpr unsigned parity = 0x0004;
inline constexpr unsigned frame = 0x0008;
inline constexpr unsigned lineBreak = 0x0010;
inline constexpr unsigned lineErrorFlag = 0x0080;
inline constexpr unsigned transmitFull = 0x0100;
inline constexpr unsigned io = 0x0400;
inline constexpr unsigned mode = 0x8000;
}  // namespace commError

// purge() flags; 12 clears both queues.
namespace commPurge {
inline constexpr unsigned transmitAbort = 0x0001;
inline constexpr unsigned receiveAbort = 0x0002;
inline constexpr unsigned transmitClear = 0x0004;
inline constexpr unsigned receiveClear = 0x0008;
}  // namespace commPurge

// The error numbers that messages and callers name.
namespace commCode {
inline constexpr int fileNotFound = 2;
inline constexpr int invalidHandle = 6;
inline constexpr int invalidParameter = 87;
}  // namespace commCode

// A port that cannot be constructed. what() is the full text for the user.
class xCommPort : public std::exception {
  public:
    xCommPort(std::string text, int errorCode);
    const char* what() const noexcept override { return message_.c_str(); }
    int code() const { return code_; }

  private:
    std::string message_;
    int code_;
};

// One numbered serial port (1..16, at most one object each) with a reader thread that
// reports events to a sink. Open, close and the settings belong to the owner's thread;
// read() belongs to the reader thread (the sink reads there); write() may come from either.
class CComm {
  public:
    static constexpr unsigned portCount = 16;
    static constexpr unsigned unchanged = 0xFFFF;
    static constexpr int defaultWaitMs = 10000;

    // Throws xCommPort when the port is taken, out of range, or cannot be opened.
    CComm(CommSink* sink, unsigned portNumber, unsigned baud, unsigned dataBits, unsigned stopBits,
          unsigned parity, bool openNow, unsigned transferMode);
    ~CComm();
    CComm(const CComm&) = delete;
    CComm& operator=(const CComm&) = delete;

    // The object on a port, or null.
    static CComm* onPort(unsigned portNumber);

    bool open();
    bool close();
    bool isOpen() const;
    unsigned portNumber() const { return portNumber_; }
    int lastError() const { return lastError_.load(std::memory_order_relaxed); }

    bool setLineParameters(unsigned baud, unsigned dataBits, unsigned stopBits, unsigned parity);
    bool lineParameters(LineParameters& current);
    // DTR mode 0 drops DTR; 1..3 raise it. Linux drivers have no DSR output flow control,
    // so the flag is only remembered.
    bool setDsrFlow(bool on, unsigned dtrMode);
    bool dsrFlow() const { return dsrFlow_; }

    bool setEventMask(unsigned mask);
    bool addEvents(unsigned mask);
    bool removeEvents(unsigned mask);
    unsigned eventMask() const { return eventMask_.load(std::memory_order_acquire); }
    bool readerRunning() const { return reader_.joinable(); }

    // Reads up to count bytes, waiting up to the wait time-out for the first. Returns the
    // count, or -1 for nothing read (count 0, time-out, closed, failed).
    int read(void* buffer, int count);
    // Writes count bytes, waiting up to the wait time-out while the queue is full. Returns
    // the count written, or -1 for nothing written.
    int write(const void* buffer, int count);
    int write(std::string_view text);
    int bytesRead() const { return bytesRead_.load(std::memory_order_relaxed); }
    int bytesWritten() const { return bytesWritten_.load(std::memory_order_relaxed); }
    void setWaitTimeout(int milliseconds) { waitMs_.store(milliseconds); }

    bool purge(unsigned flags);
    // Error flags gathered since the last call (framing, overrun, parity, break).
    bool clearErrors(unsigned& flags);
    bool queueSizes(int& input, int& output);
    bool modemStatus(unsigned& lines);

  private:
    // Under deviceMutex_: opens the device named for this port. 0 or an errno value.
    int openDevice();
    bool applySavedSettings();
    bool startReader();
    void stopReader();
    void readerLoop();
    void report(unsigned events);
    void reportErrorFlags(unsigned flags);
    void loseDevice();
    bool reconnect();
    bool fail(int code);

    const std::uint16_t portNumber_;
    const std::uint16_t transferMode_;
    unsigned baud_;  // wider than 16 bits: USB receivers run at 115200
    std::uint16_t dataBits_;
    std::uint16_t stopBits_;
    std::uint16_t parity_;
    bool firstOpen_ = true;
    bool dsrFlow_ = false;
    bool dtrOn_ = true;
    unsigned savedMask_ = 0;
    CommSink* const sink_;

    // The device the port's name calls for: a serial device, gpsd or a UDP port.
    std::unique_ptr<PortDevice> device_;
    std::atomic<bool> open_{false};
    std::atomic<bool> present_{false};  // false while a lost device is being waited for
    std::atomic<unsigned> eventMask_{0};
    std::atomic<int> waitMs_{defaultWaitMs};
    std::atomic<int> bytesRead_{0};
    std::atomic<int> bytesWritten_{0};
    mutable std::atomic<int> lastError_{0};
    std::mutex deviceMutex_;    // the device's settings and writes against a reconnect
    LineCounts clearedCounts_;  // line counts at the last clearErrors()
    WakeSignal stop_;           // raised while close() wants the reader thread to end
    // Set with stop_: a sink that reads while bytes keep coming would never come back to
    // the wait that sees stop_, so its reads end instead.
    std::atomic<bool> stopping_{false};
    std::thread reader_;
};

}  // namespace corvan
