#pragma once

#include "serialization/packet.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol.hpp"

#include <asio.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace NetTest {

// A TCP server on a free loopback port that accepts one connection and runs a script on
// it with blocking calls, on its own thread. The script ends when it returns, when the
// peer goes away, or when the server is destroyed (which shuts the connection down);
// read and write errors just end it.
class LoopbackServer {
public:
    using Script = std::function<void(asio::ip::tcp::socket&)>;

    explicit LoopbackServer(Script script);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    bool Accepted() const { return accepted_; }

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    int port_ = 0;
    std::atomic<bool> accepted_{false};
    std::atomic<bool> stopping_{false};
    std::mutex socketLock_;
    int socketHandle_ = -1;
    std::thread thread_;
};

// Reads the objects a client sends, one at a time (blocking; throws when the peer is gone).
class ObjectReader {
public:
    explicit ObjectReader(asio::ip::tcp::socket& socket) : socket_(socket) {}
    std::shared_ptr<Vorel::Protocol> Next();

private:
    asio::ip::tcp::socket& socket_;
    Vorel::PacketBuffer stream_;
    Vorel::Packet packet_;
};

}  // namespace NetTest
