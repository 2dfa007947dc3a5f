#pragma once

#include <vector>

#include "platform/socket_device.hpp"

namespace corvan {

// Sentences sent as datagrams, as flight simulators do: "udp://[ADDRESS]:PORT" binds the
// address (every local IPv4 address when left out) and the port. The datagrams' bytes are
// read in order as one stream, so a datagram may hold several sentences and a sentence may
// be cut across two. There is no connection to lose.
class UdpDevice final : public SocketDevice {
  public:
    PortKind kind() const override { return PortKind::udp; }
    int open(const std::string& name) override;

  protected:
    Received receive(int fd, std::string& into) override;

  private:
    std::vector<char> datagram_ = std::vector<char>(65536);
};

}  // namespace corvan
