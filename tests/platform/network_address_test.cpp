/*
 * Tests parseNetworkAddress on host and optional port texts, with bracketed IPv6 hosts and an
 * optional default port; portKindOf and afterScheme on port names; and openPortDevice on malformed
 * network names, which must fail with EINVAL yet leave a closed device behind.
 */
#include "platform/network_address.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/port_device_factory.hpp"

namespace corvan {
namespace {

struct AddressCase {
    const char* text;
    std::optional<std::uint16_t> defaultPort;
    bool valid;
    const char* host;
    // Host and port are only compared for valid cases.
    std::uint16_t port;
};

TEST(NetworkAddress, HostAndPortAsPortNamesWriteThem) {
    // Ports run from 1 to 65535; zero, 65536, signs, trailing letters, an empty port, broken or
    // empty brackets, a bracketed plain name, spaces and slashes are all rejected.
    const AddressCase cases[] = {
        {"localhost", 2947, true, "localhost", 2947},
        {"localhost:3000", 2947, true, "localhost", 3000},
        {"192.168.1.20:2947", 2947, true, "192.168.1.20", 2947},
        {"[::1]:10110", std::nullopt, true, "::1", 10110},
        {"[::1]", 2947, true, "::1", 2947},
        {":49002", std::nullopt, true, "", 49002},
        {"127.0.0.1:10110", std::nullopt, true, "127.0.0.1", 10110},
        {"127.0.0.1", std::nullopt, false, "", 0},  // a UDP port must be named
        {"host:0", 2947, false, "", 0},
        {"host:65536", 2947, false, "", 0},
        {"host:29x", 2947, false, "", 0},
        {"host:", 2947, false, "", 0},
        {"host:-1", 2947, false, "", 0},
        {"[::1", 2947, false, "", 0},
        {"[]:10110", 2947, false, "", 0},
        {"[::1]x", 2947, false, "", 0},
        {"[host]:10", 2947, false, "", 0},
        {"ho st:10", 2947, false, "", 0},
        {"host/path", 2947, false, "", 0},
    };
    for (const AddressCase& c : cases) {
        const auto parsed = parseNetworkAddress(c.text, c.defaultPort);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(parsed->host, c.host) << c.text;
            EXPECT_EQ(parsed->port, c.port) << c.text;
        }
    }
}

TEST(NetworkAddress, PortNamePicksTheDeviceKind) {
    const std::pair<const char*, PortKind> cases[] = {
        {"/dev/ttyUSB0", PortKind::serial},    {"/dev/serial/by-id/usb-gps", PortKind::serial},
        {"gpsd://localhost", PortKind::gpsd},  {"GPSD://localhost:2947", PortKind::gpsd},
        {"udp://:10110", PortKind::udp},       {"Udp://127.0.0.1:10110", PortKind::udp},
        {"gpsd:/localhost", PortKind::serial}, {"udp", PortKind::serial},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(portKindOf(name), kind) << name;
    }
    // Everything after "://" is kept; a name without it comes back unchanged.
    EXPECT_EQ(afterScheme("gpsd://host:1"), "host:1");
    EXPECT_EQ(afterScheme("/dev/ttyS0"), "/dev/ttyS0");
}

TEST(NetworkAddress, AMalformedNameDoesNotOpen) {
    for (const char* name : {"gpsd://", "gpsd://:2947", "gpsd://host:0", "udp://127.0.0.1",
                             "udp://[::1", "udp://host:port"}) {
        std::unique_ptr<PortDevice> device;
        EXPECT_EQ(openPortDevice(device, name), EINVAL) << name;
        // A device is made even when opening fails, so the caller can still ask isOpen.
        ASSERT_NE(device, nullptr);
        EXPECT_FALSE(device->isOpen()) << name;
    }
}

}  // namespace
}  // namespace corvan
