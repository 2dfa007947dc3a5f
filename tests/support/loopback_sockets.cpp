/*
 * Gives tests real loopback sockets. freeLoopbackPort finds a port the system reports as free,
 * LoopbackServer listens for and serves one TCP client at a time, and UdpSender sends datagrams.
 * Each object owns its descriptors and closes them when destroyed, and -1 marks a socket that is
 * closed or failed.
 */
#include "tests/support/loopback_sockets.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace corvan::test {

namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::uint16_t boundPort(int fd) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return 0;
    }
    return ntohs(address.sin_port);
}

bool readable(int fd, int timeoutMs) {
    pollfd wait{fd, POLLIN, 0};
    return ::poll(&wait, 1, timeoutMs) == 1;
}

}  // namespace

// Binds to port 0 so the system chooses a port, reads that port back, and then closes the socket
// so the port is free to use. Returns 0 when either step fails.
std::uint16_t freeLoopbackPort(int socketType) {
    const int fd = ::socket(AF_INET, socketType | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    std::uint16_t port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        port = boundPort(fd);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

// SO_REUSEADDR lets a fixed port be bound again soon after an earlier test closed it. On failure
// listener_ stays -1, so listening() is false and port() is 0.
LoopbackServer::LoopbackServer(std::uint16_t port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = loopback(port);
    if (listener_ < 0 ||
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0) {
        if (listener_ >= 0) {
            ::close(listener_);
        }
        listener_ = -1;
        return;
    }
    port_ = boundPort(listener_);
}

LoopbackServer::~LoopbackServer() {
    hangUp();
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

// Any earlier client is dropped first, which keeps to one connection at a time.
bool LoopbackServer::accept(int timeoutMs) {
    hangUp();
    if (listener_ < 0 || !readable(listener_, timeoutMs)) {
        return false;
    }
    client_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    return client_ >= 0;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL keeps a closed peer from
// raising SIGPIPE, and any error ends the loop without a report.
void LoopbackServer::send(std::string_view bytes) {
    while (client_ >= 0 && !bytes.empty()) {
        const ssize_t put = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (put <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

// Polls in 20 ms slices so the deadline is checked again. It may return more than atLeast bytes,
// since a chunk holds up to 1024, and returns short when the client closes or time runs out.
std::string LoopbackServer::receive(std::size_t atLeast, int timeoutMs) {
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::array<char, 1024> chunk{};
    while (client_ >= 0 && received.size() < atLeast &&
           std::chrono::steady_clock::now() < deadline) {
        if (!readable(client_, 20)) {
            continue;
        }
        const ssize_t got = ::recv(client_, chunk.data(), chunk.size(), 0);
        if (got <= 0) {
            break;
        }
        received.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return received;
}

void LoopbackServer::hangUp() {
    if (client_ >= 0) {
        ::close(client_);
        client_ = -1;
    }
}

UdpSender::UdpSender(std::uint16_t port)
    : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), port_(port) {}

UdpSender::~UdpSender() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The result of sendto is not checked.
void UdpSender::send(std::string_view datagram) {
    const sockaddr_in address = loopback(port_);
    ::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
             sizeof address);
}

}  // namespace corvan::test
