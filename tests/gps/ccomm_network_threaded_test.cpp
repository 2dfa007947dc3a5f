// A port named gpsd:// or udp:// goes through the same reader thread as a serial device;
// run under ThreadSanitizer in CI.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "gps/ccomm.hpp"
#include "tests/gps/port_owner.hpp"
#include "tests/support/loopback_sockets.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

// The request the port sends to gpsd after a restored connection; the test reads it back byte for
// byte.
const std::string watchRequest = "?WATCH={\"enable\":true,\"nmea\":true}\n";

using namespace std::chrono_literals;
using test::PortOwner;
using test::Recorder;

// Port 3 as the main window opens a GPS port, on whatever its name calls for.
struct NamedPort {
    // Members start in declaration order, so CORVAN_COM3 names the port before comm opens port 3.
    NamedPort(const std::string& name, Recorder& recorder)
        : environment("CORVAN_COM3", name),
          decoder(recorder),
          owner(recorder, decoder),
          comm(&owner, 3, 4800, 8, 1, 0, true, 1) {
        comm.setWaitTimeout(200);
        comm.addEvents(commEvent::receivedCharacter);
        comm.setDsrFlow(true, 2);
    }
    test::ScopedEnvironment environment;
    SwitchDecoder decoder;
    PortOwner owner;
    CComm comm;
};

TEST(CCommNetwork, DatagramLinesReachTheSinkWhole) {
    const std::uint16_t udpPort = test::freeLoopbackPort(SOCK_DGRAM);
    Recorder recorder;
    NamedPort port("udp://127.0.0.1:" + std::to_string(udpPort), recorder);
    test::UdpSender simulator(udpPort);
    simulator.send("$GPRMC,1*00\r\n");
    // This datagram ends mid-sentence, and the next one supplies the rest, so lines are assembled
    // across datagrams with CR LF stripped.
    simulator.send("$GPGGA,1*00\r\n$GPRMC,2*00\r\n$GPG");
    simulator.send("GA,2*00\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 4; }));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"$GPRMC,1*00", "$GPGGA,1*00",
                                                          "$GPRMC,2*00", "$GPGGA,2*00"}));
    EXPECT_EQ(port.comm.write("$PGRMO\r\n"), 8);  // taken and dropped
    // A normal close stops the reader and raises no lost event.
    EXPECT_TRUE(port.comm.close());
    EXPECT_FALSE(port.comm.readerRunning());
    EXPECT_FALSE(recorder.sawEvent("lost"));
}

TEST(CCommNetwork, CloseEndsTheThreadWhileDatagramsKeepComing) {
    const std::uint16_t udpPort = test::freeLoopbackPort(SOCK_DGRAM);
    Recorder recorder;
    NamedPort port("udp://127.0.0.1:" + std::to_string(udpPort), recorder);
    // Datagrams keep arriving, so the reader never waits out this long timeout; close has to end
    // it anyway.
    port.comm.setWaitTimeout(10000);
    std::atomic<bool> sending{true};
    std::thread simulator([&] {
        test::UdpSender sender(udpPort);
        while (sending.load()) {
            sender.send("$GPGSV,1,1\r\n$GPGSV,1,1\r\n$GPGSV,1,1\r\n$GPGSV,1,1\r\n");
        }
    });
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() > 5; }));
    EXPECT_TRUE(port.comm.close());
    // Sending stops only after close returns, so the close ran while datagrams were still
    // arriving.
    sending.store(false);
    simulator.join();
    EXPECT_FALSE(port.comm.readerRunning());
}

TEST(CCommNetwork, GpsdGoneIsALostPortAndItsReturnIsFound) {
    auto gpsd = std::make_unique<test::LoopbackServer>();
    const std::uint16_t gpsdPort = gpsd->port();
    Recorder recorder;
    NamedPort port("gpsd://127.0.0.1:" + std::to_string(gpsdPort), recorder);
    ASSERT_TRUE(gpsd->accept());
    // The JSON line is not passed on as a sentence, and the trailing text has no line end, so one
    // line is complete.
    gpsd->send("{\"class\":\"VERSION\"}\r\n$GPRMC,before*00\r\n$GPRMC,cut");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 1; }));
    gpsd.reset();  // the daemon stops: its connection and its listener go
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.sawEvent("lost"); }));
    EXPECT_TRUE(port.comm.isOpen());  // still ours: it waits for gpsd

    // The new server listens on the same port, and accept waits for the port to reconnect on its
    // own.
    gpsd = std::make_unique<test::LoopbackServer>(gpsdPort);
    ASSERT_TRUE(gpsd->listening());
    ASSERT_TRUE(gpsd->accept(10000));
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.sawEvent("restored"); }));
    // Once reconnected, the port asks for NMEA again before any sentence arrives.
    EXPECT_EQ(gpsd->receive(watchRequest.size()), watchRequest);
    // The DEVICES line is dropped; only the dollar sentence reaches the recorder.
    gpsd->send("{\"class\":\"DEVICES\"}\r\n$GPRMC,after*00\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 2; }));
    // The sentence cut by the stop is forgotten, never joined to the next one.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"$GPRMC,before*00", "$GPRMC,after*00"}));
    EXPECT_TRUE(port.comm.close());
    EXPECT_FALSE(port.comm.readerRunning());
}

TEST(CCommNetwork, NoGpsdAtStartIsAFailedOpen) {
    // Nothing listens on a free port, so the constructor throws xCommPort carrying ECONNREFUSED.
    const std::uint16_t gpsdPort = test::freeLoopbackPort(SOCK_STREAM);
    test::ScopedEnvironment environment("CORVAN_COM4",
                                        "gpsd://127.0.0.1:" + std::to_string(gpsdPort));
    try {
        CComm comm(nullptr, 4, 4800, 8, 1, 0, true, 1);
        FAIL() << "opened without a daemon";
    } catch (const xCommPort& failure) {
        EXPECT_EQ(failure.code(), ECONNREFUSED);
        EXPECT_NE(std::string(failure.what()).find("Failure opening port."), std::string::npos);
    }
}

TEST(CCommNetwork, ASerialPortClosedAndOpenedAgainStaysSerial) {
    // A pseudo terminal stands in for a serial device under the same reader thread.
    test::PseudoTerminal pty;
    Recorder recorder;
    NamedPort port(pty.slavePath(), recorder);
    // The baud is changed before the close, so the reopened port must restore 9600 rather than
    // start over.
    ASSERT_TRUE(port.comm.setLineParameters(9600, 8, 1, 0));
    EXPECT_TRUE(port.comm.close());
    ASSERT_TRUE(port.comm.open());
    LineParameters line;
    ASSERT_TRUE(port.comm.lineParameters(line));
    EXPECT_EQ(line.baud, 9600U);  // the settings saved at close came back
    // The reader thread runs again after the reopen and delivers lines.
    pty.send("$GPRMC,serial\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 1; }));
}

}  // namespace
}  // namespace corvan
