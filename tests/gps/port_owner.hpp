/*
 * Helpers for tests of serial port code that runs on its own thread. Recorder collects decoded
 * lines, status messages and named events under one mutex and signals a condition variable after
 * each, so a test can block until a predicate holds. PortOwner plays the owner of a port: it
 * passes each arrival of characters to a SwitchDecoder and turns the loss and return of the device
 * into Recorder events.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gps/ccomm.hpp"
#include "gps/comm_sink.hpp"
#include "shell/decoded_input.hpp"
#include "shell/switch_decoder.hpp"

namespace corvan::test {

// Lines and notifications as the owner of the ports sees them, with a wait for the test.
class Recorder : public DecodedInput {
  public:
    void line(std::string_view text) override { add(lines_, std::string(text)); }
    void status(std::string_view message) override { add(statuses_, std::string(message)); }
    void event(const std::string& what) { add(events_, what); }

    // The predicate runs with the mutex held, so it must use lineCount or sawEvent; lines() and
    // events() lock the same non-recursive mutex and would deadlock there. Returns false if the
    // limit passes first.
    bool waitFor(const std::function<bool()>& ready,
                 std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, ready);
    }
    // Returns copies taken under the lock, so the caller's vector does not change while the port
    // thread keeps adding.
    std::vector<std::string> lines() { return copy(lines_); }
    std::vector<std::string> events() { return copy(events_); }
    std::size_t lineCount() const { return lines_.size(); }  // under waitFor's lock
    // Reads without locking, like lineCount, so it belongs inside a waitFor predicate.
    bool sawEvent(const std::string& what) const {
        return std::find(events_.begin(), events_.end(), what) != events_.end();
    }

  private:
    void add(std::vector<std::string>& list, std::string text) {
        {
            std::lock_guard lock(mutex_);
            list.push_back(std::move(text));
        }
        // Notifies after releasing the lock, so woken waiters need not wait for it again.
        changed_.notify_all();
    }
    std::vector<std::string> copy(const std::vector<std::string>& list) {
        std::lock_guard lock(mutex_);
        return list;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::vector<std::string> statuses_;
    std::vector<std::string> events_;
};

// The owner of one port: decodes what arrives, as the main window does.
class PortOwner : public CommSink {
  public:
    PortOwner(Recorder& recorder, SwitchDecoder& decoder)
        : recorder_(recorder), decoder_(decoder) {}

    // Records which thread delivers the characters, in an atomic since the test thread reads it,
    // then lets the decoder read them from the port.
    void charactersReceived(CComm& port, int) override {
        readerThread = std::this_thread::get_id();
        decoder_.readFrom(port);
    }
    void deviceLost(CComm&) override {
        // The decoder is reset before the event is recorded, so a test that has waited for "lost"
        // finds it already reset.
        decoder_.reset();
        recorder_.event("lost");
    }
    void deviceRestored(CComm&) override { recorder_.event("restored"); }

    std::atomic<std::thread::id> readerThread{};

  private:
    Recorder& recorder_;
    SwitchDecoder& decoder_;
};

}  // namespace corvan::test
