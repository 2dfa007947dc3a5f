#include "platform/udp_device.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/network_address.hpp"
#include "platform/resolved_addresses.hpp"

namespace corvan {

int UdpDevice::open(const std::string& name) {
    close();
    const auto address = parseNetworkAddress(afterScheme(name), std::nullopt);
    if (!address) {
        return EINVAL;
    }
    ResolvedAddresses candidates;
    if (int error = candidates.resolve(*address, SOCK_DGRAM, true); error != 0) {
        return error;
    }
    int error = EADDRNOTAVAIL;
    // One socket takes one address: a name such as "localhost" binds its IPv4 address
    // first, since that is where simulators send to.
    std::vector<const addrinfo*> ordered;
    for (const addrinfo* candidate = candidates.first(); candidate != nullptr;
         candidate = candidate->ai_next) {
        ordered.insert(candidate->ai_family == AF_INET ? ordered.begin() : ordered.end(),
                       candidate);
    }
    for (const addrinfo* candidate : ordered) {
        const int fd =
            ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                     candidate->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        if (::bind(fd, candidate->ai_addr, candidate->ai_addrlen) != 0) {
            error = errno;
            ::close(fd);
            continue;
        }
        adopt(fd);
        return 0;
    }
    return error;
}

SocketDevice::Received UdpDevice::receive(int fd, std::string& into) {
    ssize_t got = 0;
    do {
        got = ::recv(fd, datagram_.data(), datagram_.size(), MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        // Nothing waiting, or an error report the receive has now cleared: a datagram
        // socket carries on either way.
        return Received::nothing;
    }
    into.append(datagram_.data(), static_cast<std::size_t>(got));
    return Received::bytes;
}

}  // namespace corvan
