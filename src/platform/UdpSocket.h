#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A non-blocking datagram socket tied to one remote endpoint, named by its numeric address so that nothing is
/// looked up. Datagrams from anyone else are not received. One thread at a time.
class UdpSocket {
public:
    /// Nothing when `host` is not a numeric IPv4 or IPv6 address or no socket can be made.
    static std::unique_ptr<UdpSocket> Open(std::string_view host, std::uint16_t port);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// False when the datagram cannot go now: the send buffer is full or the peer refuses.
    bool Send(std::string_view datagram);
    /// The next waiting datagram, or nothing at once.
    std::optional<std::string> Receive();
    /// Waits at most `limit` for a datagram: the pause of a background loop with nothing to do.
    bool WaitReadable(std::chrono::milliseconds limit);

    std::uint16_t LocalPort() const;

private:
    explicit UdpSocket(int fd) : fd(fd) {}

    int fd;
    /// Reused: a loop that finds nothing waiting must not allocate each time.
    std::vector<char> buffer;
};

}  // namespace qv
