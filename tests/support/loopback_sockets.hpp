#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvan::test {

// A free port on the loopback address for the given socket type (SOCK_STREAM or
// SOCK_DGRAM), found by letting the system pick one.
std::uint16_t freeLoopbackPort(int socketType);

// A TCP listener on 127.0.0.1 standing in for a daemon, serving one connection at a time.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::uint16_t port = 0);  // 0: any free port
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return port_; }
    bool listening() const { return listener_ >= 0; }
    // Waits up to timeoutMs for a client; false when none came.
    bool accept(int timeoutMs = 5000);
    void send(std::string_view bytes);
    // What the client sent, waiting up to timeoutMs for at least `atLeast` bytes.
    std::string receive(std::size_t atLeast, int timeoutMs = 2000);
    // Ends the connection, as a daemon that stops does.
    void hangUp();

  private:
    int listener_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
};

// Sends datagrams to a port on 127.0.0.1.
class UdpSender {
  public:
    explicit UdpSender(std::uint16_t port);
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    void send(std::string_view datagram);

  private:
    int fd_ = -1;
    std::uint16_t port_;
};

}  // namespace corvan::test
