/*
 * A numbered serial port object runs over a PortDevice, and a process-wide registry keeps at most
 * one CComm per port 1..16. open() opens the device under deviceMutex_, purges it and records its
 * line counters as a baseline. It then applies the constructor's line settings on the first open,
 * or restores the saved ones later, and re-arms the event mask; a non-zero mask starts the reader
 * thread. close() stops that thread, saves the device settings and the mask for the next open.
 * Failing calls return false and leave an error number for lastError().
 */
#include "gps/ccomm.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "platform/port_device_factory.hpp"
#include "platform/serial_device.hpp"

namespace corvan {

namespace {

// One slot per port at index portNumber - 1; atomic so onPort can read it while a constructor or
// destructor on another thread changes it.
std::array<std::atomic<CComm*>, CComm::portCount> registry{};

constexpr const char* constructionFailure = "CComm Construction Failure:\n";

// Milliseconds from now to the deadline, clamped to 0: a deadline 30 ms ahead gives 30, one 5 ms
// past gives 0.
int waitLeft(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Keeps only the low 16 bits, with no check: 65536 becomes 0.
std::uint16_t narrow(unsigned value) {
    return static_cast<std::uint16_t>(value);
}

}  // namespace

// The user text is the message, a blank line and the code, e.g. "...portNumber out of
// range.\n\nError Code: 87".
xCommPort::xCommPort(std::string text, int errorCode)
    : message_(std::move(text) + "\n\nError Code: " + std::to_string(errorCode)),
      code_(errorCode) {}

// On a closed port clearErrors fails and nothing is reported. Break and input-overflow flags are
// gathered there but not passed to the sink here.
void CommSink::lineError(CComm& port) {
    unsigned flags = 0;
    if (!port.clearErrors(flags)) {
        return;
    }
    if ((flags & commError::frame) != 0)
        framingError(port);
    if ((flags & commError::overrun) != 0)
        overrun(port);
    if ((flags & commError::parity) != 0)
        parityError(port);
}

CComm::CComm(CommSink* sink, unsigned portNumber, unsigned baud, unsigned dataBits,
             unsigned stopBits, unsigned parity, bool openNow, unsigned transferMode)
    : portNumber_(narrow(portNumber)),
      transferMode_(narrow(transferMode)),
      baud_(baud),
      dataBits_(narrow(dataBits)),
      stopBits_(narrow(stopBits)),
      parity_(narrow(parity)),
      sink_(sink),
      device_(makePortDevice(PortKind::serial)) {
    // The taken-port check comes first, so a second object on a port in use says so even
    // when the number is otherwise fine.
    if (portNumber >= 1 && portNumber <= portCount && onPort(portNumber) != nullptr) {
        throw xCommPort(
            std::string(constructionFailure) + "There is already a CComm object on this port",
            commCode::invalidParameter);
    }
    // Port 0 would index the registry at a wrapped-around unsigned value, so 0 and anything above
    // portCount are refused before the registry is touched.
    if (portNumber == 0 || portNumber > portCount) {
        throw xCommPort(std::string(constructionFailure) + "portNumber out of range.",
                        commCode::invalidParameter);
    }
    // The stop signal must be usable before any reader thread can be started.
    if (!stop_.valid()) {
        throw xCommPort(std::string(constructionFailure) + "Failure Creating Event Objects.",
                        stop_.error());
    }
    // A throwing constructor never runs the destructor, and the object is not yet in the registry,
    // so the port stays free.
    if (openNow && !open()) {
        throw xCommPort(std::string(constructionFailure) + "Failure opening port.", lastError());
    }
    // Registration comes last, so onPort only ever finds an object whose construction finished.
    registry[portNumber - 1].store(this, std::memory_order_release);
}

CComm::~CComm() {
    close();
    CComm* self = this;
    // Clears the slot only while it still names this object.
    registry[portNumber_ - 1].compare_exchange_strong(self, nullptr);
}

CComm* CComm::onPort(unsigned portNumber) {
    if (portNumber == 0 || portNumber > portCount) {
        return nullptr;
    }
    return registry[portNumber - 1].load(std::memory_order_acquire);
}

int CComm::openDevice() {
    return openPortDevice(device_, SerialDevice::portPath(portNumber_));
}

// Stores the code for lastError() and returns false, so failing paths can return fail(code) in one
// step.
bool CComm::fail(int code) {
    lastError_.store(code, std::memory_order_relaxed);
    return false;
}

// A closed port also sets invalidHandle as the last error, so setters that return false after this
// check leave that code.
bool CComm::isOpen() const {
    if (!open_.load(std::memory_order_acquire)) {
        lastError_.store(commCode::invalidHandle, std::memory_order_relaxed);
        return false;
    }
    return true;
}

bool CComm::open() {
    // Opening an open port does nothing and reports success.
    if (open_.load(std::memory_order_acquire)) {
        return true;
    }
    {
        std::lock_guard lock(deviceMutex_);
        if (int error = openDevice(); error != 0) {
            return fail(error);
        }
        // Purging both queues and taking the counters as the clearErrors baseline keeps errors
        // from before the open from being reported.
        device_->purge(true, true);
        device_->lineCounts(clearedCounts_);
        present_.store(true, std::memory_order_release);
    }
    // open_ is set before setLineParameters because that call checks isOpen and would fail
    // otherwise. On failure the port is closed again and firstOpen_ stays true, so the next open
    // retries the constructor's settings.
    if (firstOpen_) {
        open_.store(true, std::memory_order_release);
        if (!setLineParameters(baud_, dataBits_, stopBits_, parity_)) {
            int error = lastError();
            close();
            return fail(error);
        }
        firstOpen_ = false;
    } else {
        // Later opens restore what close saved, and set open_ only once that has worked.
        if (!applySavedSettings()) {
            return false;
        }
        open_.store(true, std::memory_order_release);
    }
    // eventMask_ is zeroed first so setEventMask does not take its equal-mask shortcut and does
    // start the reader. A saved mask of 0x0001 arms the reader again. If that start fails, the
    // port ends up closed and open returns false.
    const unsigned wanted = savedMask_ != 0 ? savedMask_ : eventMask();
    eventMask_.store(0, std::memory_order_release);
    return setEventMask(wanted);
}

bool CComm::applySavedSettings() {
    std::lock_guard lock(deviceMutex_);
    if (device_->hasSavedSettings()) {
        if (int error = device_->restoreSettings(); error != 0) {
            device_->close();
            present_.store(false, std::memory_order_release);
            return fail(error);
        }
    }
    device_->setDtr(dtrOn_);  // a pseudo-terminal has no modem lines: not an error
    return true;
}

bool CComm::close() {
    // Closing a closed port succeeds without touching the device.
    if (!open_.load(std::memory_order_acquire)) {
        return true;
    }
    // The reader is joined before the device is purged and closed, so no read runs on a device
    // being closed.
    stopReader();
    std::lock_guard lock(deviceMutex_);
    if (device_->isOpen()) {
        device_->purge(true, true);
        if (device_->saveSettings() != 0) {
            // Keep what the last configuration left: the device may be gone already.
        }
    }
    // The mask is remembered for the next open; eventMask_ itself is left as it was.
    savedMask_ = eventMask();
    device_->close();
    present_.store(false, std::memory_order_release);
    open_.store(false, std::memory_order_release);
    return true;
}

bool CComm::setLineParameters(unsigned baud, unsigned dataBits, unsigned stopBits,
                              unsigned parity) {
    if (!isOpen()) {
        return false;
    }
    std::lock_guard lock(deviceMutex_);
    if (!device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    // EINVAL from the device is reported as invalidParameter (87); other errno values pass through
    // as they are.
    int error = device_->setLineParameters({baud, dataBits, stopBits, parity});
    if (error == EINVAL) {
        return fail(commCode::invalidParameter);
    }
    if (error != 0) {
        return fail(error);
    }
    // Kept so that a device found again after a hang-up gets the same line.
    device_->saveSettings();
    return true;
}

bool CComm::lineParameters(LineParameters& current) {
    std::lock_guard lock(deviceMutex_);
    // This checks open_ directly instead of calling isOpen, but a closed port still reports
    // invalidHandle.
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    if (int error = device_->lineParameters(current); error != 0) {
        return fail(error);
    }
    return true;
}

bool CComm::setDsrFlow(bool on, unsigned dtrMode) {
    if (!isOpen()) {
        return false;
    }
    std::lock_guard lock(deviceMutex_);
    dsrFlow_ = on;
    // DTR goes up only when flow is on and the mode is non-zero: on with mode 2 raises it, off
    // with any mode drops it. dtrOn_ is re-applied by applySavedSettings after a reopen.
    dtrOn_ = on && dtrMode != 0;
    device_->setDtr(dtrOn_);
    return true;
}

bool CComm::setEventMask(unsigned mask) {
    // While closed, the mask is only stored, in both fields, so the next open arms it.
    if (!open_.load(std::memory_order_acquire)) {
        eventMask_.store(mask, std::memory_order_release);
        savedMask_ = mask;
        return true;
    }
    // An unchanged mask returns at once without touching the reader.
    if (eventMask() == mask) {
        return true;
    }
    eventMask_.store(mask, std::memory_order_release);
    // A non-zero mask starts a reader if none runs, and a failed start closes the port. A mask of
    // 0 leaves a running reader alone.
    if (mask != 0 && !reader_.joinable() && !startReader()) {
        close();
        return false;
    }
    return true;
}

bool CComm::addEvents(unsigned mask) {
    return setEventMask(eventMask() | mask);
}

bool CComm::removeEvents(unsigned mask) {
    // Only a real change reaches setEventMask: with mask 0x0081, removing 0x0004 returns at once,
    // while removing 0x0080 sets 0x0001.
    if ((eventMask() & mask) == 0) {
        return true;
    }
    return setEventMask(eventMask() & ~mask);
}

bool CComm::startReader() {
    // The new thread must not see a stop request left from before.
    stop_.clear();
    try {
        reader_ = std::thread(&CComm::readerLoop, this);
    } catch (const std::system_error& error) {
        // A failed thread creation leaves its system error number as the last error.
        return fail(error.code().value());
    }
    return true;
}

void CComm::stopReader() {
    if (reader_.joinable()) {
        // stopping_ goes up with stop_ so reads in progress return -1 instead of waiting. After
        // the join, both are lowered again for the next start.
        stopping_.store(true, std::memory_order_release);
        stop_.raise();
        reader_.join();
        stop_.clear();
        stopping_.store(false, std::memory_order_release);
    }
}

int CComm::read(void* buffer, int count) {
    // bytesRead() reads 0 after any call that returns -1.
    bytesRead_.store(0, std::memory_order_relaxed);
    if (count <= 0) {
        return -1;
    }
    // readStarted comes in any non-zero transfer mode, even when the read then fails.
    // readCompleted comes only in modes above 1, and only after bytes arrived.
    if (transferMode_ != 0 && sink_ != nullptr) {
        sink_->readStarted(*this);
    }
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        fail(commCode::invalidHandle);
        return -1;
    }
    if (stopping_.load(std::memory_order_acquire)) {
        return -1;
    }
    // One non-blocking read first; on -EAGAIN it waits up to waitMs_ for data, with the stop
    // signal's descriptor able to end the wait, then reads once more.
    long got = device_->readSome(buffer, static_cast<std::size_t>(count));
    if (got == -EAGAIN) {
        if (device_->waitReadable(stop_.fd(), waitMs_.load()) != DeviceWait::ready) {
            return -1;
        }
        got = device_->readSome(buffer, static_cast<std::size_t>(count));
    }
    if (got <= 0) {
        // End of file or a failed read: the reader thread sees the hang-up next.
        return -1;
    }
    bytesRead_.store(static_cast<int>(got), std::memory_order_relaxed);
    if (transferMode_ > 1 && sink_ != nullptr) {
        sink_->readCompleted(*this);
    }
    return static_cast<int>(got);
}

int CComm::write(const void* buffer, int count) {
    bytesWritten_.store(0, std::memory_order_relaxed);
    if (count <= 0) {
        return -1;
    }
    if (transferMode_ != 0 && sink_ != nullptr) {
        sink_->writeStarted(*this);
    }
    // The lock is held through the whole loop, waits included, so settings calls can block behind
    // a stalled write for up to the time-out.
    std::lock_guard lock(deviceMutex_);
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        fail(commCode::invalidHandle);
        return -1;
    }
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // One deadline covers the whole call, not each wait: with the default 10000 ms, all waits
    // together last about ten seconds at most.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs_.load());
    int written = 0;
    while (written < count) {
        long put = device_->writeSome(bytes + written, static_cast<std::size_t>(count - written));
        if (put > 0) {
            written += static_cast<int>(put);
            continue;
        }
        // Any error other than -EAGAIN stores its errno and ends the loop, keeping the count
        // already written.
        if (put != -EAGAIN) {
            fail(static_cast<int>(-put));
            break;
        }
        // The output queue is full: wait for room, but not beyond the time-out.
        if (device_->waitWritable(-1, waitLeft(deadline)) != DeviceWait::ready) {
            break;
        }
    }
    bytesWritten_.store(written, std::memory_order_relaxed);
    if (written > 0 && transferMode_ > 1 && sink_ != nullptr) {
        sink_->writeCompleted(*this);
    }
    // A partial write returns the partial count, so callers compare it with count; -1 means no
    // byte went out.
    return written > 0 ? written : -1;
}

int CComm::write(std::string_view text) {
    return write(text.data(), static_cast<int>(text.size()));
}

bool CComm::purge(unsigned flags) {
    std::lock_guard lock(deviceMutex_);
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    // Abort and clear are treated alike: either receive flag purges input, either transmit flag
    // purges output. 12 is receiveClear with transmitClear, so it purges both.
    device_->purge((flags & (commPurge::receiveAbort | commPurge::receiveClear)) != 0,
                   (flags & (commPurge::transmitAbort | commPurge::transmitClear)) != 0);
    return true;
}

bool CComm::clearErrors(unsigned& flags) {
    flags = 0;
    std::lock_guard lock(deviceMutex_);
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    // Each flag is set when its counter changed since the last call or open: frame going from 3 to
    // 5 sets frame. The counts read now become the new baseline.
    LineCounts now;
    if (device_->lineCounts(now) != 0) {
        return true;  // no counters on this device (a pseudo-terminal): nothing to report
    }
    if (now.frame != clearedCounts_.frame)
        flags |= commError::frame;
    if (now.overrun != clearedCounts_.overrun)
        flags |= commError::overrun;
    if (now.parity != clearedCounts_.parity)
        flags |= commError::parity;
    if (now.breaks != clearedCounts_.breaks)
        flags |= commError::lineBreak;
    if (now.bufferOverrun != clearedCounts_.bufferOverrun)
        flags |= commError::inputOverflow;
    clearedCounts_ = now;
    return true;
}

// Byte counts waiting in the input and output queues, as the device reports them.
bool CComm::queueSizes(int& input, int& output) {
    std::lock_guard lock(deviceMutex_);
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    if (int error = device_->waiting(input, output); error != 0) {
        return fail(error);
    }
    return true;
}

bool CComm::modemStatus(unsigned& lines) {
    std::lock_guard lock(deviceMutex_);
    if (!open_.load(std::memory_order_acquire) || !device_->isOpen()) {
        return fail(commCode::invalidHandle);
    }
    if (int error = device_->modemLines(lines); error != 0) {
        return fail(error);
    }
    return true;
}

}  // namespace corvan
