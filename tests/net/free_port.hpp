#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace NetTest {

// A loopback port held bound without listening: connections to it are refused, and no
// other program can take it while this object lives.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (fd_ >= 0) {
                close(fd_);
            }
            throw std::runtime_error("cannot bind a loopback port");
        }
        port_ = ntohs(address.sin_port);
    }
    ~RefusingLoopbackPort() { close(fd_); }
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// A loopback port that nothing listens on at the moment of the call, for a server to take.
inline int FreeLoopbackPort() {
    return RefusingLoopbackPort().Port();
}

}  // namespace NetTest
