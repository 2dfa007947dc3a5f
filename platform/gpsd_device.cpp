/*
 * Opens a gpsd connection. It parses the host and port, resolves them, and tries each address in
 * turn with a connect bounded by connectMs. On the first that connects it sends the watch request,
 * then hands the socket to SocketDevice through adopt. Each later receive does one non-blocking
 * read and passes the bytes through the sentence filter, whose line state restart clears.
 */
#include "platform/gpsd_device.hpp"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

#include "platform/network_address.hpp"
#include "platform/resolved_addresses.hpp"

namespace corvan {

namespace {

// Raw sentences only: gpsd then relays each one as the receiver sent it.
constexpr std::string_view watchRequest = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// Returns 0 with fd open, or an errno value with fd set to -1.
int connectWithin(const addrinfo& candidate, int timeoutMs, int& fd) {
    fd = ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                  candidate.ai_protocol);
    if (fd < 0) {
        return errno;
    }
    if (::connect(fd, candidate.ai_addr, candidate.ai_addrlen) == 0) {
        return 0;
    }
    int error = errno;
    // A non-blocking connect reports EINPROGRESS. Writability then means the attempt has finished,
    // and SO_ERROR holds its outcome, 0 when connected.
    if (error == EINPROGRESS) {
        pollfd wait{fd, POLLOUT, 0};
        int result = 0;
        do {
            result = ::poll(&wait, 1, timeoutMs);
        } while (result < 0 && errno == EINTR);
        socklen_t size = sizeof error;
        if (result == 0) {
            error = ETIMEDOUT;
        } else if (result < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        ::close(fd);
        fd = -1;
    }
    return error;
}

bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE signal that
        // would end the process.
        const ssize_t put = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

}  // namespace

int GpsdDevice::open(const std::string& name) {
    close();
    const auto address = parseNetworkAddress(afterScheme(name), defaultPort);
    if (!address || address->host.empty()) {
        return EINVAL;
    }
    ResolvedAddresses candidates;
    if (int error = candidates.resolve(*address, SOCK_STREAM, false); error != 0) {
        return error;
    }
    // This stays ECONNREFUSED only when resolution yields no candidates; otherwise it ends as the
    // error of the last attempt.
    int error = ECONNREFUSED;
    for (const addrinfo* candidate = candidates.first(); candidate != nullptr;
         candidate = candidate->ai_next) {
        int fd = -1;
        error = connectWithin(*candidate, connectMs, fd);
        if (error != 0) {
            continue;
        }
        // A fresh connection has room for one short request.
        if (!sendAll(fd, watchRequest)) {
            // errno may be 0 when send returned 0, and that case is reported as a broken pipe.
            error = errno == 0 ? EPIPE : errno;
            ::close(fd);
            continue;
        }
        adopt(fd);
        return 0;
    }
    return error;
}

SocketDevice::Received GpsdDevice::receive(int fd, std::string& into) {
    std::array<char, 4096> chunk{};
    ssize_t got = 0;
    do {
        got = ::recv(fd, chunk.data(), chunk.size(), MSG_DONTWAIT);
    } while (got < 0 && errno == EINTR);
    if (got == 0) {
        return Received::ended;
    }
    if (got < 0) {
        // No data yet on the non-blocking socket is not an end. Any other error is treated like
        // gpsd closing.
        return errno == EAGAIN || errno == EWOULDBLOCK ? Received::nothing : Received::ended;
    }
    filter_.take(std::string_view(chunk.data(), static_cast<std::size_t>(got)), into);
    return Received::bytes;
}

}  // namespace corvan
