// The reader thread against pseudo-terminals; run under ThreadSanitizer in CI.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gps/ccomm.hpp"
#include "shell/key_sender.hpp"
#include "shell/switch_decoder.hpp"
#include "tests/gps/port_owner.hpp"
#include "tests/support/fake_host.hpp"
#include "tests/support/pseudo_terminal.hpp"

namespace corvan {
namespace {

using namespace std::chrono_literals;
using test::PortOwner;
using test::Recorder;

// Members are built in declaration order. pty comes first so environment can name its slave path,
// then decoder and owner, and comm last, so it opens the device only once everything it reports to
// exists. Destruction runs in reverse, so comm, and with it the reader, goes before owner and
// decoder.
struct GpsPort {
    GpsPort(unsigned number, Recorder& recorder)
        : environment("CORVAN_COM" + std::to_string(number), pty.slavePath()),
          decoder(recorder),
          owner(recorder, decoder),
          comm(&owner, number, 4800, 8, 1, 0, true, 1) {
        comm.setWaitTimeout(200);
        // Adding receivedCharacter is what starts the reader thread that delivers the bytes to
        // owner.
        comm.addEvents(commEvent::receivedCharacter);
    }
    test::PseudoTerminal pty;
    test::ScopedEnvironment environment;
    SwitchDecoder decoder;
    PortOwner owner;
    CComm comm;
};

TEST(CCommReader, BytesArriveThroughTheSinkOnTheReaderThread) {
    Recorder recorder;
    GpsPort port(2, recorder);
    // The second sentence is split over two sends, yet each line reaches the recorder whole and
    // without its CR LF.
    port.pty.send("$GPGGA,1\r\n$GPRMC,");
    port.pty.send("2\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 2; }));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"$GPGGA,1", "$GPRMC,2"}));
    // readerThread holds the thread the sink was called on, which must not be the test thread.
    EXPECT_NE(port.owner.readerThread.load(), std::this_thread::get_id());
    EXPECT_TRUE(port.comm.close());
    EXPECT_FALSE(port.comm.readerRunning());
}

TEST(CCommReader, CloseEndsTheThreadWhileBytesKeepComing) {
    Recorder recorder;
    GpsPort port(2, recorder);
    // The time-out is raised to 10 s while another thread sends a line every millisecond. close
    // must still end the reader, and every recorded line must be a whole sentence.
    port.comm.setWaitTimeout(10000);
    std::atomic<bool> sending{true};
    std::thread device([&] {
        while (sending.load()) {
            port.pty.send("$GPGSV,1,1\r\n");
            std::this_thread::sleep_for(1ms);
        }
    });
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() > 5; }));
    EXPECT_TRUE(port.comm.close());
    // sending is cleared only after close returns, so bytes are still arriving while the port
    // closes.
    sending.store(false);
    device.join();
    EXPECT_FALSE(port.comm.readerRunning());
    for (const std::string& line : recorder.lines()) {
        EXPECT_EQ(line, "$GPGSV,1,1");
    }
}

TEST(CCommReader, TwoPortsNeverMixTheirLines) {
    Recorder first;
    Recorder second;
    GpsPort one(5, first);
    GpsPort two(6, second);
    constexpr int lines = 50;
    // Both ports receive at once, one from this helper thread and one from the test thread. Each
    // sentence is sent in two parts with a yield between, and each recorder must hold only its own
    // port's lines, in order.
    std::thread sendOne([&] {
        for (int i = 0; i < lines; ++i) {
            one.pty.send("$GPRMC,one,");
            std::this_thread::yield();
            one.pty.send(std::to_string(i) + "\r\n");
        }
    });
    for (int i = 0; i < lines; ++i) {
        two.pty.send("$GPGGA,two,");
        std::this_thread::yield();
        two.pty.send(std::to_string(i) + "\r\n");
    }
    sendOne.join();
    ASSERT_TRUE(first.waitFor([&] { return first.lineCount() == lines; }));
    ASSERT_TRUE(second.waitFor([&] { return second.lineCount() == lines; }));
    for (int i = 0; i < lines; ++i) {
        EXPECT_EQ(first.lines()[static_cast<std::size_t>(i)], "$GPRMC,one," + std::to_string(i));
        EXPECT_EQ(second.lines()[static_cast<std::size_t>(i)], "$GPGGA,two," + std::to_string(i));
    }
}

TEST(CCommReader, SwitchBoxBytesBecomeCommands) {
    test::PseudoTerminal pty;
    test::ScopedEnvironment environment("CORVAN_COM1", pty.slavePath());
    test::FakeHost host;
    Recorder recorder;
    KeySender keys(host);
    SwitchDecoder decoder(recorder, host, keys);
    PortOwner owner(recorder, decoder);
    CComm comm(&owner, 1, 9600, 8, 1, 0, true, 1);
    comm.setWaitTimeout(200);
    comm.addEvents(commEvent::receivedCharacter);
    // Lines starting with # go to the decoder, which posts to the host through KeySender; only the
    // $ sentence reaches the recorder. These four # lines must give exactly the two posted pairs
    // checked below.
    pty.send("#A\r\n#E\r\n$GPRMC\r\n#a\r\n#e\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 1; }));
    comm.close();
    EXPECT_EQ(host.takePosted(), (std::vector<std::pair<int, int>>{{0, 0}, {9, 0}}));
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"$GPRMC"});
}

TEST(CCommReader, LostDeviceIsOpenedAgainByItsName) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("corvan-port-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto link = folder / "gps";
    auto firstDevice = std::make_unique<test::PseudoTerminal>();
    std::filesystem::create_symlink(firstDevice->slavePath(), link);
    test::ScopedEnvironment environment("CORVAN_COM7", link.string());

    Recorder recorder;
    SwitchDecoder decoder(recorder);
    PortOwner owner(recorder, decoder);
    CComm comm(&owner, 7, 4800, 8, 1, 0, true, 1);
    comm.setWaitTimeout(200);
    // This 9600 rate must come back after the device is replaced.
    ASSERT_TRUE(comm.setLineParameters(9600, 8, 1, 0));
    comm.addEvents(commEvent::receivedCharacter);

    firstDevice->send("$GPRMC,before\r\n$GPRMC,cut");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 1; }));
    // The device drops after a partial sentence. The "cut" fragment never appears in the recorder,
    // so it is not joined to the new device's data.
    firstDevice->hangUp();
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.sawEvent("lost"); }));
    EXPECT_TRUE(comm.isOpen());  // still ours: it waits for the device

    test::PseudoTerminal secondDevice;
    // The link is pointed at a new pseudo-terminal. The reader opens it again by the same name and
    // reports "restored", which is allowed to take up to 10 s.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(secondDevice.slavePath(), link);
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.sawEvent("restored"); }, 10s));
    LineParameters line;
    ASSERT_TRUE(comm.lineParameters(line));
    EXPECT_EQ(line.baud, 9600U);
    secondDevice.send("$GPRMC,after\r\n");
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.lineCount() == 2; }));
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"$GPRMC,before", "$GPRMC,after"}));
    // Writes go to the new device as well.
    EXPECT_EQ(comm.write("$PGRMO\r\n"), 8);
    EXPECT_EQ(secondDevice.receive(8), "$PGRMO\r\n");
    comm.close();
    std::filesystem::remove_all(folder);
}

TEST(CCommReader, CloseWhileWaitingForLostDevice) {
    Recorder recorder;
    auto port = std::make_unique<GpsPort>(8, recorder);
    // close is called while the reader waits for the lost device. It must still stop the reader,
    // and a write after that returns -1.
    port->pty.hangUp();
    ASSERT_TRUE(recorder.waitFor([&] { return recorder.sawEvent("lost"); }));
    EXPECT_TRUE(port->comm.close());
    EXPECT_FALSE(port->comm.readerRunning());
    EXPECT_EQ(port->comm.write("x"), -1);
}

}  // namespace
}  // namespace corvan
