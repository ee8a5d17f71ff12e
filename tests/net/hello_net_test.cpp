// A tour of the network client: a component that connects to a server, sends a request and
// hands the answer to the request's callback on the frame thread.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "net/gi.hpp"
#include "net/packet_client.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"
#include "tests/net/loopback_server.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/temp_folder.hpp"

TEST(HelloNet, ARequestGetsItsAnswerInALaterFrame) {
    gi_Init::Init();
    Engine::Testing::TempFolder data;
    Engine::Services::UseDataFolder(data.Path());

    // A server on a loopback port answers the first request with an answer of the same tag.
    NetTest::LoopbackServer server([](asio::ip::tcp::socket& socket) {
        NetTest::ObjectReader reader(socket);
        GI::IGAuthedAck answer;
        answer.m_nTag = reader.Next()->m_nTag;
        asio::write(socket, asio::buffer(ObjectPacket(answer)));
        reader.Next();  // until the client leaves
    });

    Engine::Scene scene;
    auto& client = scene.CreateObject("Server").AddComponent<AsyncNetwork::PacketClient>();
    client.Port = server.Port();
    ASSERT_TRUE(client.SetIpAddress("127.0.0.1"));
    scene.Start();

    AsyncNetwork::ProtocolPtr received;
    client.Send(std::make_shared<GI::GIAuthReq>(),
                [&](AsyncNetwork::ProtocolPtr answer) { received = std::move(answer); });

    // The socket is real, so frames run until the answer is in; the deadline guards a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!received && std::chrono::steady_clock::now() < deadline) {
        scene.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(received);
    EXPECT_NE(std::dynamic_pointer_cast<GI::IGAuthedAck>(received), nullptr);
    EXPECT_TRUE(client.IsConnected());
    Engine::Services::Reset();
}
