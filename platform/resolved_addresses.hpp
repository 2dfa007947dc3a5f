#pragma once

#include <netdb.h>

#include "platform/network_address.hpp"

namespace corvan {

// The socket addresses a host and port stand for, freed with the object. Only the network
// devices include this.
class ResolvedAddresses {
  public:
    ResolvedAddresses() = default;
    ~ResolvedAddresses();
    ResolvedAddresses(const ResolvedAddresses&) = delete;
    ResolvedAddresses& operator=(const ResolvedAddresses&) = delete;

    // An empty host is every local address (with `passive`) for receiving. Returns 0 or an
    // errno value: ENOENT for a name that does not resolve.
    int resolve(const NetworkAddress& address, int socketType, bool passive);
    const addrinfo* first() const { return list_; }

  private:
    addrinfo* list_ = nullptr;
};

}  // namespace corvan
