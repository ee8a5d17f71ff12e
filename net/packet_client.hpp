#pragma once

#include "net/async_socket_base.hpp"

namespace AsyncNetwork {

// The concrete client: each frame it sends the requests parked while connecting (one
// that cannot be sent gets its callback with null at once), hands every received object
// to its request's callback, expires transactions that waited longer than
// mNetEventTimeout, and reports a pending disconnect once. All callbacks run on the
// frame thread.
//
//     auto& client = scene.CreateObject("Server").AddComponent<AsyncNetwork::PacketClient>();
//     client.Port = 7606;
//     client.SetIpAddress(settingsHost);
//     client.disconnected = [](AsyncNetwork::DisconnectReason why) { ... };
//     client.Send(request, [](AsyncNetwork::ProtocolPtr answer) { ... });
class PacketClient : public AsyncSocketBase {
public:
    ~PacketClient() override;

protected:
    void Update2() override;

    // The steps of one frame, in the order Update2 runs them.
    void SendParked();
    void DeliverReceived();
    void ExpireTransactions();
    void ReportDisconnect();
};

}  // namespace AsyncNetwork
