/*
 * Checks the probe that asks whether a web address leads to a file, using real sockets on loopback
 * instead of an outside server. A small server runs on its own thread and answers one connection
 * at a time, with the path deciding the status and length it reports. Each test starts a server,
 * asks it through the address from Url, and the destructor ends the thread. Other cases cover a
 * stopped server, addresses that are not web addresses, and a listener that never answers.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "mathlib/utility/utility.hpp"

namespace {

using GameCore::Utility;

// A one-thread HTTP server on loopback that answers HEAD requests by path.
class LoopbackServer {
public:
    LoopbackServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system pick a free one, and getsockname then reads
        // back which it was. Tests running side by side therefore do not compete for a fixed port.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "the test server could not listen on loopback";
        }
        port_ = ntohs(address.sin_port);
        // Started after listen, so a client can connect as soon as the constructor returns, even
        // before the thread reaches accept.
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() { Stop(); }

    void Stop() {
        if (listener_ >= 0) {
            // On Linux this wakes the thread blocked in accept, which then fails and ends Serve.
            // Joining before close keeps the descriptor from being closed, and its number reused,
            // while the thread still works with it.
            shutdown(listener_, SHUT_RDWR);
            thread_.join();
            close(listener_);
            // Marks the server as stopped, so the destructor does nothing after an explicit Stop.
            listener_ = -1;
        }
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static std::string AnswerFor(const std::string& request) {
        // The spaces on both sides match the path as a whole within the request line, as in "HEAD
        // /present HTTP/1.1", so a longer path with the same start gets the 404.
        if (request.find(" /present ") != std::string::npos) {
            return "HTTP/1.1 200 OK\r\nContent-Length: 1234\r\nConnection: close\r\n\r\n";
        }
        if (request.find(" /empty ") != std::string::npos) {
            return "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        if (request.find(" /nolength ") != std::string::npos) {
            return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        }
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n";
    }

    void Serve() {
        for (;;) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buffer[1024];
            // TCP may deliver the request in pieces, so reading goes on until the blank line that
            // ends the headers. If the client closes early, whatever has arrived is answered.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const std::string answer = AnswerFor(request);
            // Without MSG_NOSIGNAL, a client that has already hung up could end the whole test
            // process with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// Hello: a file the server reports with a positive length exists.
TEST(WebFileExists, HelloPresentFile) {
    LoopbackServer server;
    EXPECT_TRUE(Utility::WebFileExists(server.Url("/present")));
}

TEST(WebFileExists, FalseUnlessPresentWithPositiveLength) {
    LoopbackServer server;
    EXPECT_FALSE(Utility::WebFileExists(server.Url("/missing")));
    // A 200 status alone is not enough: both a missing length and a length of zero count as no
    // file.
    EXPECT_FALSE(Utility::WebFileExists(server.Url("/nolength")));
    EXPECT_FALSE(Utility::WebFileExists(server.Url("/empty")));
}

TEST(WebFileExists, FalseWhenTheServerIsDown) {
    LoopbackServer server;
    const std::string url = server.Url("/present");
    // The address stays the same, but nothing listens there any more.
    server.Stop();
    EXPECT_FALSE(Utility::WebFileExists(url, std::chrono::milliseconds(2000)));
}

TEST(WebFileExists, OnlyWebAddressesAreProbed) {
    EXPECT_FALSE(Utility::WebFileExists("file:///etc/hostname"));
    EXPECT_FALSE(Utility::WebFileExists("not a url"));
}

// A server that accepts and never answers: the call gives up at its timeout.
TEST(WebFileExists, FalseAtTheTimeout) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections for a listening socket without accept being called, so the
    // client connects and then waits for an answer that never comes.
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    EXPECT_FALSE(Utility::WebFileExists(url, std::chrono::milliseconds(200)));
    close(listener);
}

}  // namespace
