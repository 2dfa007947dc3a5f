#include "shell/serial_inputs.hpp"

#include "platform/host.hpp"

namespace corvan {

namespace {
constexpr unsigned dataBits = 8;
constexpr unsigned oneStopBit = 1;
constexpr unsigned noParity = 0;
constexpr unsigned blockingMode = 1;
constexpr unsigned dtrHandshake = 2;
// A reader thread leaves at most this many texts; a stuck window thread must not let a
// chattering port fill the memory.
constexpr size_t maxWaitingStatus = 16;
// Ticks of 100 ms between attempts to open a port that was missing at start-up, as often
// as a lost port is looked for.
constexpr int retryTicks = 10;
}  // namespace

SerialInputs::SerialInputs(Host& host, LineHandler onLine)
    : host_(host), onLine_(std::move(onLine)), keys_(host) {}

SerialInputs::~SerialInputs() {
    closeAll();
}

CComm* SerialInputs::openPort(unsigned number, unsigned baud, bool gpsHandshake) {
    const MissingPort wanted{number, baud, gpsHandshake};
    try {
        return start(wanted);
    } catch (const xCommPort& failure) {
        // Shown without waiting for anyone: the program goes on starting, and a device
        // plugged in later is found by the retries.
        host_.messageBox(failure.what());
        if (failure.code() != commCode::invalidParameter) {
            missing_.push_back(wanted);
        }
        return nullptr;
    }
}

void SerialInputs::retryMissing() {
    if (missing_.empty() || ++ticksToRetry_ < retryTicks) {
        return;
    }
    ticksToRetry_ = 0;
    for (auto wanted = missing_.begin(); wanted != missing_.end();) {
        try {
            start(*wanted);
            queueStatus("PORT " + std::to_string(wanted->number) + " BACK");
            wanted = missing_.erase(wanted);
        } catch (const xCommPort&) {
            ++wanted;  // still not there; said once already
        }
    }
}

CComm* SerialInputs::start(const MissingPort& wanted) {
    Port port;
    port.comm = std::make_unique<CComm>(this, wanted.number, wanted.baud, dataBits, oneStopBit,
                                        noParity, true, blockingMode);
    // Port 1 is where the switch box talks; any port carries text lines.
    if (wanted.number == 1) {
        port.decoder = std::make_unique<SwitchDecoder>(output_, host_, keys_);
    } else {
        port.decoder = std::make_unique<SwitchDecoder>(output_);
    }
    CComm* comm = port.comm.get();
    // Filled before the port's reader starts, and never again while it runs.
    ports_[wanted.number] = std::move(port);
    comm->setEventMask(commEvent::receivedCharacter);
    if (wanted.gpsHandshake) {
        comm->setDsrFlow(true, dtrHandshake);
    }
    return comm;
}

CComm* SerialInputs::port(unsigned number) {
    return number < ports_.size() ? ports_[number].comm.get() : nullptr;
}

SerialInputs::Port* SerialInputs::find(const CComm& comm) {
    // A reader thread looks only at its own port's slot.
    Port& port = ports_[comm.portNumber()];
    return port.comm.get() == &comm ? &port : nullptr;
}

void SerialInputs::charactersReceived(CComm& comm, int) {
    if (Port* port = find(comm)) {
        port->decoder->readFrom(comm);
    }
}

void SerialInputs::deviceLost(CComm& comm) {
    if (Port* port = find(comm)) {
        port->decoder->reset();
    }
    queueStatus("PORT " + std::to_string(comm.portNumber()) + " LOST");
}

void SerialInputs::deviceRestored(CComm& comm) {
    queueStatus("PORT " + std::to_string(comm.portNumber()) + " BACK");
}

void SerialInputs::queueStatus(std::string_view message) {
    std::lock_guard lock(statusMutex_);
    if (status_.size() < maxWaitingStatus) {
        status_.emplace_back(message);
    }
}

std::vector<std::string> SerialInputs::takeStatus() {
    std::lock_guard lock(statusMutex_);
    std::vector<std::string> taken(status_.begin(), status_.end());
    status_.clear();
    return taken;
}

void SerialInputs::closeAll() {
    for (auto& port : ports_) {
        if (!port.comm) {
            continue;
        }
        port.comm->setEventMask(0);
        port.comm->purge(commPurge::transmitClear | commPurge::receiveClear);
        port.comm->close();
    }
}

}  // namespace corvan
