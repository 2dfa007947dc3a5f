#pragma once

namespace corvan {

class CComm;

// What a port reports to its owner. Everything is called on the port's reader thread
// (characters received included), except the started/completed notifications, which come
// on the thread that reads or writes. Defaults do nothing.
class CommSink {
  public:
    virtual ~CommSink() = default;
    virtual void ctsChanged(CComm&) {}
    virtual void dsrChanged(CComm&) {}
    virtual void ringIndicator(CComm&) {}
    virtual void carrierChanged(CComm&) {}
    virtual void charactersReceived(CComm&, int /*waiting*/) {}
    virtual void eventCharacterReceived(CComm&, int /*waiting*/) {}
    virtual void transmitQueueEmpty(CComm&) {}
    virtual void readStarted(CComm&) {}
    virtual void writeStarted(CComm&) {}
    virtual void readCompleted(CComm&) {}
    virtual void writeCompleted(CComm&) {}
    virtual void breakDetected(CComm&) {}
    // Reads and clears the port's error flags, then reports framing, overrun and parity
    // errors in that order.
    virtual void lineError(CComm& port);
    virtual void framingError(CComm&) {}
    virtual void ioError(CComm&) {}
    virtual void modeError(CComm&) {}
    virtual void overrun(CComm&) {}
    virtual void inputQueueOverflow(CComm&) {}
    virtual void parityError(CComm&) {}
    virtual void transmitQueueFull(CComm&) {}
    // The device went away (adapter pulled, hang-up) while the port was open; the port
    // keeps trying to open it again by the same name, about once a second.
    virtual void deviceLost(CComm&) {}
    // The device is back, with the port's settings applied again.
    virtual void deviceRestored(CComm&) {}
};

}  // namespace corvan
