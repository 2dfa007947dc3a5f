#include "platform/resolved_addresses.hpp"

#include <sys/socket.h>

#include <cerrno>
#include <string>

namespace corvan {

ResolvedAddresses::~ResolvedAddresses() {
    if (list_ != nullptr) {
        ::freeaddrinfo(list_);
    }
}

int ResolvedAddresses::resolve(const NetworkAddress& address, int socketType, bool passive) {
    if (list_ != nullptr) {
        ::freeaddrinfo(list_);
        list_ = nullptr;
    }
    addrinfo hints{};
    hints.ai_socktype = socketType;
    hints.ai_flags = AI_NUMERICSERV | (passive ? AI_PASSIVE : 0);
    // Every local address means IPv4's: what flight simulators send to.
    hints.ai_family = address.host.empty() ? AF_INET : AF_UNSPEC;
    const std::string service = std::to_string(address.port);
    const int result = ::getaddrinfo(address.host.empty() ? nullptr : address.host.c_str(),
                                     service.c_str(), &hints, &list_);
    if (result == 0) {
        return 0;
    }
    list_ = nullptr;
    if (result == EAI_SYSTEM && errno != 0) {
        return errno;
    }
    return result == EAI_AGAIN ? EAGAIN : ENOENT;
}

}  // namespace corvan
