/*
 * Tests CComm, a serial-port object built on a port number, against pseudo-terminals that
 * CORVAN_COM<n> variables name as the device for that number. A CComm either opens its port when
 * it is built or is left closed until open() is called. A refused construction throws xCommPort,
 * and failureText and refusalOf rebuild its text and code. The later tests cover line parameters,
 * the event mask and the reader thread that the mask starts, reads and writes bounded by the wait
 * time-out, purging, and the sink notifications that the transfer mode selects.
 */
#include "gps/ccomm.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/serial_device.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

// A port whose device is a fresh pseudo-terminal, named through CORVAN_COM<n>.
class PortOnPty {
  public:
    // pty is declared before environment_, so it is built first and its slavePath exists when the
    // variable is set. Members are destroyed in reverse order, so the variable is restored before
    // the pseudo-terminal goes away.
    explicit PortOnPty(unsigned number)
        : environment_("CORVAN_COM" + std::to_string(number), pty.slavePath()) {}
    test::PseudoTerminal pty;

  private:
    test::ScopedEnvironment environment_;
};

// Rebuilds the exact what() text of a refused construction: a fixed heading, the reason, a blank
// line, then the code. For example, reason "portNumber out of range." with code 87 ends in
// "\n\nError Code: 87".
std::string failureText(const std::string& reason, int code) {
    return "CComm Construction Failure:\n" + reason + "\n\nError Code: " + std::to_string(code);
}

struct Refusal {
    std::string reason;
    int code;
};

// Builds a CComm that opens at once and returns the xCommPort it throws. If construction succeeds,
// the object is destroyed at the end of the try block, which frees the port, and the result reads
// "no failure" with code 0.
Refusal refusalOf(unsigned port, unsigned stopBits = 1) {
    try {
        CComm comm(nullptr, port, 4800, 8, stopBits, 0, true, 1);
    } catch (const xCommPort& failure) {
        return {failure.what(), failure.code()};
    }
    return {"no failure", 0};
}

TEST(CComm, SecondObjectOnPortInUseIsRefused) {
    PortOnPty device(3);
    // onPort maps a port number to the CComm that holds it, so a second construction on port 3
    // must be refused while first is alive.
    CComm first(nullptr, 3, 4800, 8, 1, 0, true, 1);
    EXPECT_EQ(CComm::onPort(3), &first);
    Refusal refusal = refusalOf(3);
    EXPECT_EQ(refusal.reason, failureText("There is already a CComm object on this port", 87));
    EXPECT_EQ(refusal.code, 87);
}

TEST(CComm, PortNumberOutOfRange) {
    // 0 and 17 each get the same reason and code as a duplicate port.
    for (unsigned port : {0U, 17U}) {
        Refusal refusal = refusalOf(port);
        EXPECT_EQ(refusal.reason, failureText("portNumber out of range.", 87)) << port;
        EXPECT_EQ(refusal.code, 87);
    }
}

TEST(CComm, MissingDeviceFailsWithFileNotFound) {
    // The variable names a path that does not exist, so the open fails with code 2, and the failed
    // object must not stay registered on port 4.
    test::ScopedEnvironment missing("CORVAN_COM4", "/nonexistent/corvan-gps");
    Refusal refusal = refusalOf(4);
    EXPECT_EQ(refusal.reason, failureText("Failure opening port.", 2));
    EXPECT_EQ(CComm::onPort(4), nullptr);
}

TEST(CComm, FileThatIsNoTerminalIsRefused) {
    // /dev/null opens but is not a terminal. The reason text matches the missing-device case, so
    // only the code, 25 rather than 2, tells the two failures apart.
    test::ScopedEnvironment notATerminal("CORVAN_COM4", "/dev/null");
    EXPECT_EQ(refusalOf(4).reason, failureText("Failure opening port.", 25));
}

TEST(CComm, StopBitsCode4ClosesAndFailsConstruction) {
    PortOnPty device(5);
    // Stop-bits code 4 is refused with code 87 but with the opening-failure reason, unlike the
    // range and duplicate refusals.
    EXPECT_EQ(refusalOf(5, 4).reason, failureText("Failure opening port.", 87));
    // The port was closed again: a good object can open it now.
    CComm comm(nullptr, 5, 4800, 8, 1, 0, true, 1);
    EXPECT_TRUE(comm.isOpen());
}

TEST(CComm, DefaultPortNameIsTtyS) {
    // Without a CORVAN_COM16 variable, the path is /dev/ttyS followed by the number less one, so
    // port 16 gives ttyS15. With the variable set, its value is used as it stands.
    EXPECT_EQ(SerialDevice::portPath(16), "/dev/ttyS15");
    test::ScopedEnvironment named("CORVAN_COM16", "/dev/serial/by-id/gps");
    EXPECT_EQ(SerialDevice::portPath(16), "/dev/serial/by-id/gps");
}

// A pseudo-terminal keeps the rate and stop bits but always says 8 bits, no parity; the
// mapping of those is tested on the settings block itself.
TEST(CComm, FirstOpenAppliesLineParameters) {
    // Each pass builds and destroys its own PortOnPty and CComm on port 6, so the second pass is
    // not refused as a duplicate. Data bits 7 and parity 2 are passed but not checked.
    for (unsigned baud : {9600U, 115200U}) {
        PortOnPty device(6);
        CComm comm(nullptr, 6, baud, 7, 2, 2, true, 1);
        LineParameters line;
        ASSERT_TRUE(comm.lineParameters(line));
        EXPECT_EQ(line.baud, baud);
        EXPECT_EQ(line.stopBits, 2U);
    }
}

struct LineCase {
    LineParameters wanted;
    bool accepted;
    unsigned baud;
    unsigned stopBits;
};

TEST(CComm, SetLineParameters) {
    PortOnPty device(6);
    CComm comm(nullptr, 6, 4800, 8, 1, 0, true, 1);
    const unsigned same = CComm::unchanged;
    // The cases run in order against one open port, and each expectation is the state left by all
    // earlier cases. Traced: 19200 with stop code 2 is set; all-unchanged keeps it; 4800 with stop
    // code 1 gives 1 stop bit; stop code 3 alone reads back as 2. The last four cases are refused
    // and leave 4800 and 2 in place. So a refused call changes nothing: the 9600 in the parity-5
    // case is not applied either.
    const LineCase cases[] = {
        {{19200, 8, 2, 1}, true, 19200, 2},      {{same, same, same, same}, true, 19200, 2},
        {{4800, 7, 1, 4}, true, 4800, 1},        {{same, same, 3, same}, true, 4800, 2},
        {{same, same, 4, same}, false, 4800, 2}, {{9600, same, same, 5}, false, 4800, 2},
        {{same, 9, same, same}, false, 4800, 2}, {{12345, same, same, same}, false, 4800, 2},
    };
    for (const LineCase& c : cases) {
        const LineParameters& w = c.wanted;
        SCOPED_TRACE(std::to_string(w.baud) + " " + std::to_string(w.dataBits) + " " +
                     std::to_string(w.stopBits) + " " + std::to_string(w.parity));
        EXPECT_EQ(comm.setLineParameters(w.baud, w.dataBits, w.stopBits, w.parity), c.accepted);
        if (!c.accepted) {
            // A refused call also records invalidParameter as the last error.
            EXPECT_EQ(comm.lastError(), commCode::invalidParameter);
        }
        LineParameters now;
        ASSERT_TRUE(comm.lineParameters(now));
        EXPECT_EQ(now.baud, c.baud);
        EXPECT_EQ(now.stopBits, c.stopBits);
    }
}

TEST(CComm, ReopenRestoresSavedSettingsAndMask) {
    PortOnPty device(7);
    CComm comm(nullptr, 7, 4800, 8, 1, 0, true, 1);
    ASSERT_TRUE(comm.setLineParameters(38400, CComm::unchanged, CComm::unchanged, 0));
    ASSERT_TRUE(comm.setEventMask(commEvent::receivedCharacter));
    // close on an open port stops the reader and leaves invalidHandle as the last error.
    EXPECT_TRUE(comm.close());
    EXPECT_FALSE(comm.isOpen());
    EXPECT_EQ(comm.lastError(), commCode::invalidHandle);
    EXPECT_FALSE(comm.readerRunning());
    EXPECT_TRUE(comm.close());  // closing a closed port is fine
    // open brings back what was set before the close: the 38400 rate and the event mask, and it
    // starts the reader again.
    ASSERT_TRUE(comm.open());
    LineParameters line;
    ASSERT_TRUE(comm.lineParameters(line));
    EXPECT_EQ(line.baud, 38400U);
    EXPECT_EQ(comm.eventMask(), commEvent::receivedCharacter);
    EXPECT_TRUE(comm.readerRunning());
}

TEST(CComm, NotOpenedAtOnce) {
    PortOnPty device(8);
    // With false as the seventh argument, the object is built without opening the port, so
    // lineParameters fails until open is called.
    CComm comm(nullptr, 8, 4800, 8, 1, 0, false, 1);
    EXPECT_FALSE(comm.isOpen());
    LineParameters line;
    EXPECT_FALSE(comm.lineParameters(line));
    // A mask set while closed is only remembered; the open starts the reader.
    EXPECT_TRUE(comm.setEventMask(commEvent::receivedCharacter));
    EXPECT_FALSE(comm.readerRunning());
    ASSERT_TRUE(comm.open());
    EXPECT_TRUE(comm.readerRunning());
    ASSERT_TRUE(comm.lineParameters(line));
    EXPECT_EQ(line.baud, 4800U);
}

TEST(CComm, ReadOfCountZeroTouchesNothing) {
    PortOnPty device(9);
    CComm comm(nullptr, 9, 4800, 8, 1, 0, true, 1);
    device.pty.send("x");
    char byte = 0;
    // A count of zero returns -1 and counts nothing, and the waiting 'x' is still there for the
    // next one-byte read.
    EXPECT_EQ(comm.read(&byte, 0), -1);
    EXPECT_EQ(comm.bytesRead(), 0);
    EXPECT_EQ(comm.read(&byte, 1), 1);
    EXPECT_EQ(byte, 'x');
}

TEST(CComm, EventMaskStartsOneReader) {
    PortOnPty device(10);
    CComm comm(nullptr, 10, 4800, 8, 1, 0, true, 1);
    EXPECT_FALSE(comm.readerRunning());
    // A mask of 0 starts no reader, and the first event added starts one. Adding the same event
    // again leaves a single bit set, and removing dsr, which is not in the mask, still succeeds.
    EXPECT_TRUE(comm.setEventMask(0));
    EXPECT_FALSE(comm.readerRunning());
    EXPECT_TRUE(comm.addEvents(commEvent::receivedCharacter));
    EXPECT_TRUE(comm.readerRunning());
    EXPECT_TRUE(comm.addEvents(commEvent::receivedCharacter));
    EXPECT_EQ(comm.eventMask(), commEvent::receivedCharacter);
    EXPECT_TRUE(comm.addEvents(commEvent::cts));
    EXPECT_EQ(comm.eventMask(), commEvent::receivedCharacter | commEvent::cts);
    EXPECT_TRUE(comm.removeEvents(commEvent::dsr));
    EXPECT_TRUE(comm.removeEvents(commEvent::cts));
    EXPECT_EQ(comm.eventMask(), commEvent::receivedCharacter);
    EXPECT_TRUE(comm.close());
    // close stops the reader even though the mask still holds receivedCharacter.
    EXPECT_FALSE(comm.readerRunning());
}

TEST(CComm, ReadWaitsAtMostTheTimeout) {
    PortOnPty device(11);
    CComm comm(nullptr, 11, 4800, 8, 1, 0, true, 1);
    comm.setWaitTimeout(50);
    char buffer[8];
    // With a 50 ms time-out, a read on an empty line gives up and returns -1.
    EXPECT_EQ(comm.read(buffer, 8), -1);
    device.pty.send("$GP");
    // Three bytes have arrived, so a read asking for up to 8 returns those 3.
    EXPECT_EQ(comm.read(buffer, 8), 3);
    EXPECT_EQ(comm.bytesRead(), 3);
}

TEST(CComm, WriteReachesDeviceAndTimesOutWhenQueueStaysFull) {
    PortOnPty device(12);
    CComm comm(nullptr, 12, 4800, 8, 1, 0, true, 1);
    EXPECT_EQ(comm.write("$PGRMO,,3\r\n"), 11);
    EXPECT_EQ(device.pty.receive(11), "$PGRMO,,3\r\n");
    // A write of zero bytes returns -1, as a read of zero does.
    EXPECT_EQ(comm.write("", 0), -1);
    // Nobody reads the device: the queue fills and the write gives up after the time-out.
    comm.setWaitTimeout(100);
    // 1 MiB (1 << 20 bytes) does not fit while nothing reads the other end, so the write returns a
    // partial count after 100 ms, and bytesWritten matches that count.
    const std::string flood(1 << 20, 'x');
    int written = comm.write(flood);
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(flood.size()));
    EXPECT_EQ(comm.bytesWritten(), written);
}

TEST(CComm, PurgeDropsWaitingInput) {
    PortOnPty device(13);
    CComm comm(nullptr, 13, 4800, 8, 1, 0, true, 1);
    comm.setWaitTimeout(50);
    device.pty.send("stale");
    int input = 0;
    int output = 0;
    // Polls up to 1000 times, 1 ms apart, until all 5 sent bytes show in the input queue, so the
    // purge is known to have something to drop.
    for (int tries = 0; tries < 1000 && input < 5; ++tries) {
        ASSERT_TRUE(comm.queueSizes(input, output));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(input, 5);
    EXPECT_TRUE(comm.purge(commPurge::transmitClear | commPurge::receiveClear));
    char byte = 0;
    // After the purge, the read finds nothing within the 50 ms time-out.
    EXPECT_EQ(comm.read(&byte, 1), -1);
}

TEST(CComm, ClosedPortRefusesEverything) {
    PortOnPty device(14);
    // Built with false, so the port was never opened: the transfers below return -1 and the other
    // calls return false.
    CComm comm(nullptr, 14, 4800, 8, 1, 0, false, 1);
    char byte = 'x';
    EXPECT_EQ(comm.write(&byte, 1), -1);
    EXPECT_EQ(comm.read(&byte, 1), -1);
    EXPECT_FALSE(comm.purge(12));
    unsigned flags = 0;
    EXPECT_FALSE(comm.clearErrors(flags));
    EXPECT_FALSE(comm.setLineParameters(9600, 8, 1, 0));
}

// Counts the transfer notifications, which come on the thread that reads or writes.
struct TransferSink : CommSink {
    // Each override only counts. The counters are plain ints because in the test below the test
    // thread makes the reads and writes itself.
    void readStarted(CComm&) override { ++reads; }
    void readCompleted(CComm&) override { ++readsDone; }
    void writeStarted(CComm&) override { ++writes; }
    void writeCompleted(CComm&) override { ++writesDone; }
    int reads = 0;
    int readsDone = 0;
    int writes = 0;
    int writesDone = 0;
};

TEST(CComm, TransferModeDecidesNotifications) {
    struct ModeCase {
        unsigned mode;
        int started;
        int completed;
    };
    // Mode 0 gives no notifications, mode 1 only the started ones, and mode 2 both. With one write
    // and one read, each count ends at 0 or 1.
    for (const ModeCase& c : {ModeCase{0, 0, 0}, ModeCase{1, 1, 0}, ModeCase{2, 1, 1}}) {
        SCOPED_TRACE(c.mode);
        // Port 15 is reused on every pass because the device, sink and comm all end with the pass.
        PortOnPty device(15);
        TransferSink sink;
        CComm comm(&sink, 15, 4800, 8, 1, 0, true, c.mode);
        ASSERT_EQ(comm.write("ab"), 2);
        device.pty.send("c");
        char byte = 0;
        ASSERT_EQ(comm.read(&byte, 1), 1);
        EXPECT_EQ(sink.reads, c.started);
        EXPECT_EQ(sink.readsDone, c.completed);
        EXPECT_EQ(sink.writes, c.started);
        EXPECT_EQ(sink.writesDone, c.completed);
    }
}

}  // namespace
}  // namespace corvan
