// Messages between the solver's coordinator and its forked state processes: one packet a message
// over a Unix socket of sequenced packets in the abstract namespace, so no file is left behind.
#pragma once

#include <string>

class Channel {
public:
    Channel() = default;
    explicit Channel(int fd) : fd(fd) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    Channel(Channel&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Channel& operator=(Channel&& other) noexcept;
    ~Channel() { Close(); }

    // A listening socket at a name of this process's own; false when none can be made.
    bool Listen();
    // The listening socket's name, for Connect in the processes forked after Listen.
    const std::string& GetAddress() const { return address; }
    // A new connection on a listening channel; an unconnected channel when there is none.
    Channel Accept() const;
    bool Connect(const std::string& at);

    bool Send(const std::string& message) const;
    // False at the end of the connection or on a fault.
    bool Receive(std::string& message) const;

    int GetFd() const { return fd; }
    bool IsOpen() const { return fd >= 0; }
    void Close();

private:
    int fd = -1;
    std::string address;
};
