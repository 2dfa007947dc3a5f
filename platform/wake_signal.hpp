#pragma once

namespace corvan {

// A flag one thread raises to wake another out of its waits on a device. It stays raised
// until cleared, so every later wait ends at once too.
class WakeSignal {
  public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    bool valid() const { return fd_ >= 0; }
    int error() const { return error_; }  // errno of a failed creation
    int fd() const { return fd_; }        // readable while raised

    void raise();
    void clear();
    // Waits until raised or the time-out passes; true when raised.
    bool wait(int timeoutMs) const;

  private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace corvan
