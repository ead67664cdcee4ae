// The solver's channels over AF_UNIX SOCK_SEQPACKET: connected like a stream, read like datagrams.
#include "tools/solver/channel.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// An abstract address starts with a zero byte and is as long as its name says, not nul-terminated.
socklen_t MakeAddress(const std::string& name, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const size_t length = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Messages are short (an action list is the longest): this is far beyond any.
constexpr size_t kMaxMessage = 1 << 16;

} // namespace

Channel& Channel::operator=(Channel&& other) noexcept {
    if (this != &other) {
        Close();
        fd = other.fd;
        address = std::move(other.address);
        other.fd = -1;
    }
    return *this;
}

void Channel::Close() {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool Channel::Listen() {
    Close();
    fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    std::random_device device;
    address = "quorvant-solver-" + std::to_string(::getpid()) + "-" + std::to_string(device());
    sockaddr_un name;
    const socklen_t length = MakeAddress(address, name);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&name), length) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        Close();
        return false;
    }
    return true;
}

Channel Channel::Accept() const {
    int accepted;
    do {
        accepted = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    } while (accepted < 0 && errno == EINTR);
    return Channel(accepted);
}

bool Channel::Connect(const std::string& at) {
    Close();
    fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un name;
    const socklen_t length = MakeAddress(at, name);
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<sockaddr*>(&name), length);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        Close();
        return false;
    }
    return true;
}

bool Channel::Send(const std::string& message) const {
    if (fd < 0 || message.size() > kMaxMessage)
        return false;
    ssize_t sent;
    do {
        sent = ::send(fd, message.data(), message.size(), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(message.size());
}

bool Channel::Receive(std::string& message) const {
    if (fd < 0)
        return false;
    std::vector<char> buffer(kMaxMessage + 1);
    ssize_t got;
    do {
        got = ::recv(fd, buffer.data(), buffer.size(), 0);
    } while (got < 0 && errno == EINTR);
    // Zero bytes is the end of the connection: no message of ours is empty.
    if (got <= 0 || static_cast<size_t>(got) > kMaxMessage)
        return false;
    message.assign(buffer.data(), static_cast<size_t>(got));
    return true;
}
