/*
 * Splits a network port name into host and port. Bracketed IPv6 literals may hold only hex digits,
 * colons and dots, and other hosts only letters, digits, dots, hyphens and underscores. The port
 * must be 1 to 65535, and the default applies when none is written. No name lookup happens here;
 * the host is only checked character by character.
 */
#include "platform/network_address.hpp"

#include <charconv>

namespace corvan {

namespace {

std::optional<std::uint16_t> parsePort(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars refuses a sign or a blank, and the stop != end test refuses trailing text, so
    // "80x" and "+80" fail. Port 0 is refused too. Example: "2947" gives 2947.
    if (text.empty() || error != std::errc() || stop != end || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool plainHost(std::string_view host) {
    for (char c : host) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view afterScheme(std::string_view name) {
    const auto mark = name.find("://");
    return mark == std::string_view::npos ? name : name.substr(mark + 3);
}

std::optional<NetworkAddress> parseNetworkAddress(std::string_view text,
                                                  std::optional<std::uint16_t> defaultPort) {
    NetworkAddress address;
    std::string_view portText;
    bool hasPort = false;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        // "[]" (the close at 1) and an unclosed bracket are malformed. The brackets are not kept
        // in the host.
        if (close == std::string_view::npos || close == 1) {
            return std::nullopt;
        }
        address.host = std::string(text.substr(1, close - 1));
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return std::nullopt;
            }
            portText = rest.substr(1);
            hasPort = true;
        }
        for (char c : address.host) {
            const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                                 (c >= 'A' && c <= 'F') || c == ':' || c == '.';
            if (!allowed) {
                return std::nullopt;
            }
        }
    } else {
        // Without brackets the first colon starts the port. An unbracketed IPv6 address such as
        // "::1" therefore gives an empty host and port text ":1", which fails.
        const auto colon = text.find(':');
        address.host = std::string(text.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = text.substr(colon + 1);
            hasPort = true;
        }
        // An empty host passes here: ":2947" gives host "" and port 2947, and the caller decides
        // whether that is allowed.
        if (!plainHost(address.host)) {
            return std::nullopt;
        }
    }
    if (hasPort) {
        const auto port = parsePort(portText);
        if (!port) {
            return std::nullopt;
        }
        address.port = *port;
    } else if (defaultPort) {
        address.port = *defaultPort;
    } else {
        return std::nullopt;
    }
    return address;
}

}  // namespace corvan
