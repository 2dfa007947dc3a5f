// The network kinds of port device against loopback sockets played by the test.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/gpsd_device.hpp"
#include "platform/port_device_factory.hpp"
#include "platform/udp_device.hpp"
#include "tests/support/loopback_sockets.hpp"

namespace corvan {
namespace {

// The exact bytes the gpsd device sends once connected; tests read this many bytes and compare.
const std::string watchRequest = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// Everything the device yields until it has had nothing for a while or hangs up.
std::string readAll(PortDevice& device, DeviceWait& last, int quietMs = 300) {
    std::string bytes;
    // A 16-byte chunk forces many small reads, so the tests also cover data joined across reads.
    char chunk[16];
    // Reads until a wait gives anything but ready: timedOut after quietMs of silence, or hungUp;
    // last keeps that outcome for the caller.
    for (;;) {
        last = device.waitReadable(-1, quietMs);
        if (last != DeviceWait::ready) {
            return bytes;
        }
        const long got = device.readSome(chunk, sizeof chunk);
        // A ready wait followed by no bytes or an error counts as a test failure.
        if (got <= 0) {
            ADD_FAILURE() << "ready but the read gave " << got;
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string gpsdName(std::uint16_t port) {
    return "gpsd://127.0.0.1:" + std::to_string(port);
}

TEST(GpsdDevice, AsksForSentencesAndPassesOnlyThem) {
    test::LoopbackServer gpsd;
    ASSERT_TRUE(gpsd.listening());
    std::unique_ptr<PortDevice> device;
    ASSERT_EQ(openPortDevice(device, gpsdName(gpsd.port())), 0);
    EXPECT_EQ(device->kind(), PortKind::gpsd);
    ASSERT_TRUE(gpsd.accept());
    // The watch request is the first thing the device sends after connecting.
    EXPECT_EQ(gpsd.receive(watchRequest.size()), watchRequest);

    // Reports are dropped and the GPGGA sentence split over two sends arrives joined.
    gpsd.send("{\"class\":\"VERSION\"}\r\n$GPRMC,1*00\r\n{\"class\":\"WATCH\"}\r\n$GPGGA,");
    gpsd.send("1*00\r\n");
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(*device, last), "$GPRMC,1*00\r\n$GPGGA,1*00\r\n");
    // Timed out, not hung up, since gpsd is still connected.
    EXPECT_EQ(last, DeviceWait::timedOut);

    // Writes (the receiver initialisation) are taken and go nowhere.
    EXPECT_EQ(device->writeSome("$PGRMO\r\n", 8), 8);
    // Nothing arrives within 200 ms, so the written bytes were not forwarded to gpsd.
    EXPECT_EQ(gpsd.receive(1, 200), "");
}

TEST(GpsdDevice, HangsUpWhenGpsdGoesAwayAfterTheLastByte) {
    test::LoopbackServer gpsd;
    std::unique_ptr<PortDevice> device;
    ASSERT_EQ(openPortDevice(device, gpsdName(gpsd.port())), 0);
    ASSERT_TRUE(gpsd.accept());
    gpsd.send("$GPRMC,last*00\r\n{\"class\":\"TPV\"}\r\n");
    // The sentence sent before the hang-up is still delivered, then the wait reports hungUp.
    gpsd.hangUp();
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(*device, last), "$GPRMC,last*00\r\n");
    EXPECT_EQ(last, DeviceWait::hungUp);
    char byte = 0;
    EXPECT_EQ(device->readSome(&byte, 1), 0);  // end of file, as a hung-up tty gives
    // With a zero wait the hang-up is reported at once and stays reported.
    EXPECT_EQ(device->waitReadable(-1, 0), DeviceWait::hungUp);

    // Opened again (the reader's reconnect), it asks afresh and reads from a clean start.
    ASSERT_EQ(openPortDevice(device, gpsdName(gpsd.port())), 0);
    ASSERT_TRUE(gpsd.accept());
    EXPECT_EQ(gpsd.receive(watchRequest.size()), watchRequest);
    gpsd.send("$GPRMC,again*00\r\n");
    EXPECT_EQ(readAll(*device, last), "$GPRMC,again*00\r\n");
}

TEST(GpsdDevice, NoDaemonIsARefusedConnection) {
    // A free port with no listener gives ECONNREFUSED; a host name that can't be resolved gives
    // ENOENT.
    const std::uint16_t port = test::freeLoopbackPort(SOCK_STREAM);
    std::unique_ptr<PortDevice> device;
    EXPECT_EQ(openPortDevice(device, gpsdName(port)), ECONNREFUSED);
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(openPortDevice(device, "gpsd://no-such-host.invalid"), ENOENT);
}

TEST(UdpDevice, DatagramsReadAsOneStream) {
    const std::uint16_t port = test::freeLoopbackPort(SOCK_DGRAM);
    std::unique_ptr<PortDevice> device;
    ASSERT_EQ(openPortDevice(device, "udp://127.0.0.1:" + std::to_string(port)), 0);
    EXPECT_EQ(device->kind(), PortKind::udp);
    test::UdpSender simulator(port);
    // Datagram boundaries vanish: pieces read back as one byte stream.
    simulator.send("$GPRMC,1*00\r\n");                    // one sentence
    simulator.send("$GPGGA,1*00\r\n$GPRMC,2*00\r\n$GP");  // several, the last cut
    simulator.send("GGA,2*00\r\n");                       // ... and joined
    simulator.send("");                                   // an empty datagram is nothing
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(*device, last),
              "$GPRMC,1*00\r\n$GPGGA,1*00\r\n$GPRMC,2*00\r\n$GPGGA,2*00\r\n");
    EXPECT_EQ(last, DeviceWait::timedOut);  // no connection to lose
    int input = -1;
    int output = -1;
    // After everything is read, waiting reports 0 bytes of input.
    EXPECT_EQ(device->waiting(input, output), 0);
    EXPECT_EQ(input, 0);
    // Writes are accepted in full as with gpsd.
    EXPECT_EQ(device->writeSome("$PGRMO\r\n", 8), 8);
}

TEST(UdpDevice, ABigDatagramIsReadWhole) {
    const std::uint16_t port = test::freeLoopbackPort(SOCK_DGRAM);
    UdpDevice device;
    ASSERT_EQ(device.open("udp://127.0.0.1:" + std::to_string(port)), 0);
    test::UdpSender simulator(port);
    std::string big;
    // About 20000 bytes in one datagram, read back whole and in order before the next datagram.
    for (int i = 0; big.size() < 20000; ++i) {
        big += "$GPGSV," + std::to_string(i) + "*00\r\n";
    }
    simulator.send(big);
    simulator.send("$GPRMC,after*00\r\n");
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(device, last), big + "$GPRMC,after*00\r\n");
}

TEST(UdpDevice, PurgeDropsWhatWaits) {
    const std::uint16_t port = test::freeLoopbackPort(SOCK_DGRAM);
    UdpDevice device;
    ASSERT_EQ(device.open("udp://127.0.0.1:" + std::to_string(port)), 0);
    test::UdpSender simulator(port);
    simulator.send("$GPRMC,old*00\r\n");
    // Waits until the old datagram has arrived, so the purge has it to drop.
    ASSERT_EQ(device.waitReadable(-1, 2000), DeviceWait::ready);
    device.purge(true, true);
    simulator.send("$GPRMC,new*00\r\n");
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(device, last), "$GPRMC,new*00\r\n");
}

TEST(UdpDevice, ALocalNameListensWhereSimulatorsSend) {
    const std::uint16_t port = test::freeLoopbackPort(SOCK_DGRAM);
    UdpDevice device;
    ASSERT_EQ(device.open("udp://localhost:" + std::to_string(port)), 0);
    test::UdpSender simulator(port);  // to 127.0.0.1
    simulator.send("$GPRMC,1*00\r\n");
    DeviceWait last = DeviceWait::ready;
    EXPECT_EQ(readAll(device, last), "$GPRMC,1*00\r\n");
}

TEST(UdpDevice, APortInUseIsRefused) {
    const std::uint16_t port = test::freeLoopbackPort(SOCK_DGRAM);
    const std::string name = "udp://127.0.0.1:" + std::to_string(port);
    UdpDevice first;
    ASSERT_EQ(first.open(name), 0);
    UdpDevice second;
    // While the first device holds the port, a second open fails with EADDRINUSE.
    EXPECT_EQ(second.open(name), EADDRINUSE);
    first.close();
    EXPECT_EQ(second.open(name), 0);  // a datagram port is free again at once
}

}  // namespace
}  // namespace corvan
