/*
 * Wraps one connected, non-blocking UDP descriptor, which `Open` creates and the object closes.
 * Connecting fixes the peer, so sending and receiving need no address and the kernel drops
 * datagrams from other senders. A loop can call `Receive` until it yields nothing and then rest in
 * `WaitReadable`.
 */
#include "platform/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace qv {
namespace {

// Larger than any datagram the loopback or a network carries.
constexpr std::size_t MaxDatagram = 65536;

}  // namespace

std::unique_ptr<UdpSocket> UdpSocket::Open(std::string_view host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(std::string(host).c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
    const int fd = ::socket(found->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const bool connected = fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    // Freed only now, because `connect` still reads the address out of this list.
    freeaddrinfo(found);
    if (!connected) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<UdpSocket>(new UdpSocket(fd));
}

UdpSocket::~UdpSocket() {
    ::close(fd);
}

bool UdpSocket::Send(std::string_view datagram) {
    return ::send(fd, datagram.data(), datagram.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(datagram.size());
}

std::optional<std::string> UdpSocket::Receive() {
    // `recv` cuts off what does not fit, so the buffer has room for the largest datagram. After
    // the first call the size is unchanged and nothing is allocated.
    buffer.resize(MaxDatagram);
    for (;;) {
        const ssize_t size = ::recv(fd, buffer.data(), buffer.size(), 0);
        // Zero is an empty datagram here, not the end of a stream.
        if (size >= 0) return std::string(buffer.data(), static_cast<std::size_t>(size));
        // A refused earlier send shows up here; it is no datagram, so look again.
        if (errno == ECONNREFUSED || errno == EINTR) continue;
        // Usually nothing is waiting (EAGAIN); other errors look the same to the caller.
        return std::nullopt;
    }
}

bool UdpSocket::WaitReadable(std::chrono::milliseconds limit) {
    pollfd wanted{fd, POLLIN, 0};
    // `poll` also returns above 0 for an error alone, as after a refused send, hence the look at
    // POLLIN.
    return ::poll(&wanted, 1, static_cast<int>(limit.count())) > 0 && (wanted.revents & POLLIN);
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    // 0 stands for failure, as a connected socket has a real port.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    const auto* any = reinterpret_cast<const sockaddr*>(&address);
    if (any->sa_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

}  // namespace qv
