#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "platform/port_device.hpp"

namespace corvan {

// What the network kinds of port have in common: a non-blocking socket and the bytes taken
// from it that the reader has not read yet. A wait reports ready only when a read will
// return a byte, and a hang-up when the peer has gone and every byte has been read, so the
// reader thread treats them as it treats a serial device. Writes are accepted and dropped:
// a network source takes no receiver commands.
class SocketDevice : public PortDevice {
  public:
    SocketDevice() = default;
    ~SocketDevice() override;
    SocketDevice(const SocketDevice&) = delete;
    SocketDevice& operator=(const SocketDevice&) = delete;

    void close() override;
    bool isOpen() const override { return fd_.load(std::memory_order_acquire) >= 0; }

    int waiting(int& input, int& output) const override;
    void purge(bool input, bool output) override;
    DeviceWait waitReadable(int wakeFd, int timeoutMs) override;
    DeviceWait waitWritable(int wakeFd, int timeoutMs) override;
    DeviceWait waitQuiet(int wakeFd, int timeoutMs) override;
    long readSome(void* buffer, std::size_t count) override;
    long writeSome(const void* buffer, std::size_t count) override;

  protected:
    // What one receive from the socket found.
    enum class Received { bytes, nothing, ended };
    // Takes what the socket holds now (without waiting) and appends the bytes meant for
    // the reader to `into`.
    virtual Received receive(int fd, std::string& into) = 0;
    // Forgets any state kept about the stream, for the next connection.
    virtual void restart() {}
    // Takes an open, non-blocking socket as the device.
    void adopt(int fd);

  private:
    // Under mutex_: takes what the socket holds when nothing is left unread; true when
    // some bytes wait.
    bool fillLocked();
    std::size_t unreadLocked() const { return received_.size() - readFrom_; }

    std::atomic<int> fd_{-1};
    mutable std::mutex mutex_;
    std::string received_;
    std::size_t readFrom_ = 0;
    bool ended_ = false;
};

}  // namespace corvan
