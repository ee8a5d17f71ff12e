#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace NetTest {

// Binds `fd` to a free loopback port and gives its address; false when that fails.
inline bool BindLoopback(int fd, sockaddr_in& address) {
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    return fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
           getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
}

// A loopback port held bound without listening: connections to it are refused, and no
// other program can take it while this object lives.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address;
        if (!BindLoopback(fd_, address)) {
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

// A loopback port that listens with a full accept queue and never accepts: a further
// connect to it is neither accepted nor refused, it just does not finish.
class UnansweringLoopbackPort {
public:
    UnansweringLoopbackPort() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address;
        if (!BindLoopback(listener_, address) || listen(listener_, 0) != 0) {
            throw std::runtime_error("cannot listen on a loopback port");
        }
        port_ = ntohs(address.sin_port);
        // A backlog of 0 holds one finished connection; this one fills it.
        filler_ = socket(AF_INET, SOCK_STREAM, 0);
        if (filler_ < 0 ||
            connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot fill the accept queue of a loopback port");
        }
    }
    ~UnansweringLoopbackPort() {
        close(filler_);
        close(listener_);
    }
    UnansweringLoopbackPort(const UnansweringLoopbackPort&) = delete;
    UnansweringLoopbackPort& operator=(const UnansweringLoopbackPort&) = delete;

    int Port() const { return port_; }

private:
    int listener_;
    int filler_ = -1;
    int port_ = 0;
};

// A loopback port that nothing listens on at the moment of the call, for a server to take.
inline int FreeLoopbackPort() {
    return RefusingLoopbackPort().Port();
}

}  // namespace NetTest
