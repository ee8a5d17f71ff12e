/*
 * Runs a scripted peer for network tests and decodes what the tested client sends it. The
 * constructor binds a port and starts a thread that accepts one connection and hands its socket to
 * the script; the destructor wakes that thread from a blocked accept or socket call, then joins
 * it. Both threads reach the socket handle under socketLock_.
 */
#include "tests/net/loopback_server.hpp"

#include "serialization/protocol_broker.hpp"

#include <sys/socket.h>

#include <array>

namespace NetTest {

LoopbackServer::LoopbackServer(Script script)
    : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this, script = std::move(script)] {
        asio::ip::tcp::socket socket(io_);
        asio::error_code error;
        acceptor_.accept(socket, error);
        if (error || stopping_) {
            return;
        }
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        {
            std::lock_guard lock(socketLock_);
            socketHandle_ = socket.native_handle();
        }
        accepted_ = true;
        try {
            script(socket);
        } catch (const std::exception&) {
            // The client went away; nothing more to do.
        }
        std::lock_guard lock(socketLock_);
        socket.close(error);
        // With -1 the destructor does not shut down a descriptor number that the system may have
        // given to another socket after the close.
        socketHandle_ = -1;
    });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    if (!accepted_) {
        // Unblocks a pending accept.
        asio::ip::tcp::socket poke(io_);
        asio::error_code ignored;
        poke.connect(acceptor_.local_endpoint(), ignored);
    }
    {
        // Unblocks a script waiting on its peer.
        std::lock_guard lock(socketLock_);
        if (socketHandle_ >= 0) {
            ::shutdown(socketHandle_, SHUT_RDWR);
        }
    }
    thread_.join();
}

std::shared_ptr<Vorel::Protocol> ObjectReader::Next() {
    std::array<uint8_t, 4096> chunk{};
    while (true) {
        // Packets already buffered are used up before the socket is read again; one that the
        // broker turns into no object is skipped, so Next does not return null.
        while (stream_.readPacket(packet_)) {
            if (auto object = Vorel::ProtocolBroker::createProtocol(packet_)) {
                return object;
            }
        }
        const std::size_t n = socket_.read_some(asio::buffer(chunk));
        stream_.addBuffer(chunk, static_cast<int32_t>(n));
    }
}

}  // namespace NetTest
