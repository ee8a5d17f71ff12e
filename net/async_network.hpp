#pragma once

#include "serialization/protocol.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace AsyncNetwork {

enum AsyncNetState : int32_t {
    NetIdle = 0,
    NetConnecting = 1,
    NetConnected = 2,
    NetDisconnecting = 3,
};

enum AsyncNetEvent : int32_t {
    NetConnect = 0,
    NetSend = 1,
    NetDisconnect = 2,
};

enum DisconnectReason : int32_t {
    Cannnot_Connect = 0,
    Client_Disconnect = 1,
    Server_Disconnect = 2,
};

using ProtocolPtr = std::shared_ptr<Vorel::Protocol>;
// Receives one object; null when the request expired without an answer.
using Recv_Process = std::function<void(ProtocolPtr)>;
using Send_Process = std::function<void(Recv_Process)>;
using Error_Process = std::function<void(const std::exception&)>;
using Disconnected = std::function<void(DisconnectReason)>;

// A send request kept while no connection is ready.
struct NetEventQueue {
    AsyncNetEvent mEventType = NetConnect;
    Recv_Process mRecvProcess;
    ProtocolPtr mProtocol;
};

// A received object and the callback of the request it answers (none when unmatched).
struct CallBackPair {
    ProtocolPtr mArg;
    Recv_Process mCallbackFunc;
};

// One open transaction. mSendTime is in seconds of the scene's clock.
class TQContainer {
public:
    int64_t mTQID = 0;
    Recv_Process mRecvProcess;
    double mSendTime = 0.0;
    ProtocolPtr mSendProtocol;
};

}  // namespace AsyncNetwork
