#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvan {

// The part of a port name after its "gpsd://" or "udp://": HOST, HOST:PORT, :PORT or, for
// an IPv6 address, [ADDRESS]:PORT. The host is empty when the name leaves it out.
struct NetworkAddress {
    std::string host;
    std::uint16_t port = 0;
};

// The text after "://", or the whole name when it has no scheme.
std::string_view afterScheme(std::string_view name);

// Nothing for a malformed address, a port outside 1..65535, or a missing port where there
// is no default.
std::optional<NetworkAddress> parseNetworkAddress(std::string_view text,
                                                  std::optional<std::uint16_t> defaultPort);

}  // namespace corvan
