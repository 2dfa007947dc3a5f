// The reader thread of a CComm: waits for port events and reports them to the sink, and
// opens a lost device again by the same name.
#include "gps/ccomm.hpp"

namespace corvan {

namespace {

// How often the thread looks at the modem lines, the line counters and input the sink has
// left unread, and how long it waits between attempts to open a lost device again.
constexpr int lineCheckMs = 100;
constexpr int reconnectMs = 1000;

// Only bits that differ between the two readings produce events, so a line that rose and a line
// that fell are reported alike. Example: CTS set before and clear now gives changed = cts, so only
// commEvent::cts.
unsigned modemEvents(unsigned before, unsigned now) {
    const unsigned changed = before ^ now;
    unsigned events = 0;
    if ((changed & modem::cts) != 0)
        events |= commEvent::cts;
    if ((changed & modem::dsr) != 0)
        events |= commEvent::dsr;
    if ((changed & modem::ring) != 0)
        events |= commEvent::ring;
    if ((changed & modem::carrier) != 0)
        events |= commEvent::carrier;
    return events;
}

// A moved break counter gives lineBreak. A change in any of the frame, overrun, parity or buffer
// overrun counters folds into a single lineError.
unsigned countEvents(const LineCounts& before, const LineCounts& now) {
    unsigned events = 0;
    if (now.breaks != before.breaks)
        events |= commEvent::lineBreak;
    if (now.frame != before.frame || now.overrun != before.overrun || now.parity != before.parity ||
        now.bufferOverrun != before.bufferOverrun) {
        events |= commEvent::lineError;
    }
    return events;
}

}  // namespace

// Runs until open_ is cleared or the stop descriptor wakes the wait. Each pass either reopens a
// lost device or waits up to lineCheckMs. It then compares the queues, modem lines and counters
// with the previous pass and reports the changes the event mask selects.
void CComm::readerLoop() {
    unsigned lines = 0;
    LineCounts counts;
    // A failed first reading turns off the modem-line or counter comparison until a reconnect
    // reads it again.
    bool haveLines = device_->modemLines(lines) == 0;
    bool haveCounts = device_->lineCounts(counts) == 0;
    // This is the input count left after the last report; only growth beyond it counts as newly
    // received characters.
    int unreadAfterReport = 0;
    int outputBefore = 0;

    while (open_.load(std::memory_order_acquire)) {
        if (!present_.load(std::memory_order_acquire)) {
            // reconnect returns false only when the stop event fires during its wait.
            if (!reconnect()) {
                break;
            }
            // Baselines are read from the reopened device, so changes that happened during the
            // outage are not reported.
            haveLines = device_->modemLines(lines) == 0;
            haveCounts = device_->lineCounts(counts) == 0;
            unreadAfterReport = 0;
            outputBefore = 0;
            continue;
        }
        const unsigned mask = eventMask();
        const bool watchInput =
            (mask & (commEvent::receivedCharacter | commEvent::eventCharacter)) != 0 &&
            unreadAfterReport == 0;
        // Bytes the sink left unread would keep poll() ready; the periodic check finds new
        // ones by the growing count instead.
        const DeviceWait woke = watchInput ? device_->waitReadable(stop_.fd(), lineCheckMs)
                                           : device_->waitQuiet(stop_.fd(), lineCheckMs);
        // woken means the stop descriptor fired.
        if (woke == DeviceWait::woken) {
            break;
        }
        int input = 0;
        int output = 0;
        if (woke == DeviceWait::hungUp || woke == DeviceWait::failed ||
            device_->waiting(input, output) != 0 || (woke == DeviceWait::ready && input == 0)) {
            // Readable with nothing to read is the end of file of a hung-up tty.
            loseDevice();
            continue;
        }
        unsigned events = 0;
        if (input > unreadAfterReport) {
            events |= commEvent::receivedCharacter;
        }
        // transmitEmpty fires on the pass where the output queue drops from nonzero to zero, e.g.
        // 12 bytes before and 0 now. A queue that is empty on both passes reports nothing.
        if (outputBefore > 0 && output == 0) {
            events |= commEvent::transmitEmpty;
        }
        outputBefore = output;
        unsigned linesNow = 0;
        if (haveLines && device_->modemLines(linesNow) == 0) {
            events |= modemEvents(lines, linesNow);
            lines = linesNow;
        }
        LineCounts countsNow;
        if (haveCounts && device_->lineCounts(countsNow) == 0) {
            events |= countEvents(counts, countsNow);
            counts = countsNow;
        }
        // Events are gathered whatever the mask and filtered only here, so the baselines move on
        // even for unwatched events.
        events &= mask;
        if (events != 0 && sink_ != nullptr) {
            report(events);
        }
        // Read again after the sink ran: bytes it left unread become the new baseline. While that
        // baseline is nonzero, the next wait uses waitQuiet instead of waitReadable.
        if (device_->waiting(input, output) == 0) {
            unreadAfterReport = input;
        }
    }
    // A lost device was already closed by loseDevice, so it is purged only when still open.
    if (device_->isOpen()) {
        device_->purge(true, false);
    }
}

// Event characters are handled before plain received characters, then the other events in a fixed
// order, with one sink call for each set bit.
void CComm::report(unsigned events) {
    // Before characters are reported, the port's error flags are cleared and reported. If clearing
    // fails, nothing more is reported, and a zero input count reports no characters.
    auto received = [&](bool eventCharacter) {
        unsigned flags = 0;
        if (!clearErrors(flags)) {
            return;
        }
        reportErrorFlags(flags);
        int input = 0;
        int output = 0;
        if (device_->waiting(input, output) == 0 && input > 0) {
            if (eventCharacter) {
                sink_->eventCharacterReceived(*this, input);
            } else {
                sink_->charactersReceived(*this, input);
            }
        }
    };
    if ((events & commEvent::eventCharacter) != 0)
        received(true);
    if ((events & commEvent::receivedCharacter) != 0)
        received(false);
    if ((events & commEvent::lineBreak) != 0)
        sink_->breakDetected(*this);
    if ((events & commEvent::cts) != 0)
        sink_->ctsChanged(*this);
    if ((events & commEvent::dsr) != 0)
        sink_->dsrChanged(*this);
    if ((events & commEvent::lineError) != 0)
        sink_->lineError(*this);
    if ((events & commEvent::ring) != 0)
        sink_->ringIndicator(*this);
    if ((events & commEvent::carrier) != 0)
        sink_->carrierChanged(*this);
    if ((events & commEvent::transmitEmpty) != 0)
        sink_->transmitQueueEmpty(*this);
}

// Each set error flag gives one sink call, in this fixed order; bits with no match here are passed
// over.
void CComm::reportErrorFlags(unsigned flags) {
    if ((flags & commError::lineErrorFlag) != 0)
        sink_->lineError(*this);
    if ((flags & commError::lineBreak) != 0)
        sink_->breakDetected(*this);
    if ((flags & commError::frame) != 0)
        sink_->framingError(*this);
    if ((flags & commError::io) != 0)
        sink_->ioError(*this);
    if ((flags & commError::mode) != 0)
        sink_->modeError(*this);
    if ((flags & commError::overrun) != 0)
        sink_->overrun(*this);
    if ((flags & commError::inputOverflow) != 0)
        sink_->inputQueueOverflow(*this);
    if ((flags & commError::parity) != 0)
        sink_->parityError(*this);
    if ((flags & commError::transmitFull) != 0)
        sink_->transmitQueueFull(*this);
}

// The device is closed and present_ cleared together under deviceMutex_; the sink is called after
// the lock is released.
void CComm::loseDevice() {
    {
        std::lock_guard lock(deviceMutex_);
        device_->close();
        present_.store(false, std::memory_order_release);
    }
    if (sink_ != nullptr) {
        sink_->deviceLost(*this);
    }
}

// Returns false only when stop_ fires within reconnectMs. A failed open or settings restore still
// returns true, so the loop tries again on its next pass, about once a second.
bool CComm::reconnect() {
    // The name is looked up afresh each time: the adapter or the link may come back as a
    // different node.
    if (stop_.wait(reconnectMs)) {
        return false;
    }
    {
        std::lock_guard lock(deviceMutex_);
        if (openDevice() != 0) {
            return true;
        }
        // If the saved settings fail to apply, the device is closed again rather than left open
        // with other settings.
        if (device_->hasSavedSettings() && device_->restoreSettings() != 0) {
            device_->close();
            return true;
        }
        // DTR is set and the current counters are stored in clearedCounts_ before present_ is
        // published to the reader loop.
        device_->setDtr(dtrOn_);
        device_->lineCounts(clearedCounts_);
        present_.store(true, std::memory_order_release);
    }
    if (sink_ != nullptr) {
        sink_->deviceRestored(*this);
    }
    return true;
}

}  // namespace corvan
