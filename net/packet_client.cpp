/*
 * Update2 drives the client: it sends parked requests, delivers received packets, expires
 * unanswered transactions and reports a disconnect last. Callbacks run on its caller's thread,
 * with the list and disconnect locks released.
 */
#include "net/packet_client.hpp"

#include "platform/core/clock.hpp"
#include "platform/log/log.hpp"

namespace AsyncNetwork {

PacketClient::~PacketClient() {
    StopWorker();
}

void PacketClient::Update2() {
    if (IsConnected()) {
        SendParked();
    }
    DeliverReceived();
    ExpireTransactions();
    ReportDisconnect();
}

void PacketClient::SendParked() {
    std::list<NetEventQueue> parked;
    {
        std::lock_guard lock(mNetEventListLock);
        // Swapping empties the shared list quickly; requests parked during the loop wait for the
        // next Update2.
        parked.swap(mNetEventList);
    }
    for (NetEventQueue& request : parked) {
        // Registered before sending, so that even a quick answer finds its transaction.
        AddTQ(request.mProtocol, std::move(request.mRecvProcess));
        // A request that cannot go out ends at once, as an unanswered one does.
        if (Send(request.mProtocol) == 0) {
            if (Recv_Process callback = GetTQ(request.mProtocol->m_nTag)) {
                callback(nullptr);
            }
        }
    }
}

void PacketClient::DeliverReceived() {
    std::list<CallBackPair> received;
    {
        std::lock_guard lock(mQueueFuncLock);
        received.swap(mQueueFunc);
    }
    for (CallBackPair& pair : received) {
        if (pair.mCallbackFunc) {
            pair.mCallbackFunc(pair.mArg);
        }
    }
}

// The timeout is in milliseconds and the clock in seconds: 5000 at time 12.5 expires what is older
// than 7.5. Zero or less disables expiry.
void PacketClient::ExpireTransactions() {
    if (mNetEventTimeout <= 0) {
        return;
    }
    const double now = Time().TimeSinceStart();
    for (TQContainer& open : TakeTQOlderThan(now - mNetEventTimeout / 1000.0)) {
        Engine::Log::Warning("Transaction " + std::to_string(open.mTQID) + " (" +
                             open.mSendProtocol->repository_id() + ") got no answer within " +
                             std::to_string(mNetEventTimeout) + " ms");
        if (open.mRecvProcess) {
            open.mRecvProcess(nullptr);
        }
    }
}

void PacketClient::ReportDisconnect() {
    DisconnectReason reason = Cannnot_Connect;
    {
        std::lock_guard lock(mDisconnectLock);
        if (!bDisconnectCallback) {
            return;
        }
        // Cleared along with reading the reason, so one disconnect is reported once, even without
        // a handler.
        bDisconnectCallback = false;
        reason = eDisconnectReason;
    }
    if (disconnected) {
        disconnected(reason);
    }
}

}  // namespace AsyncNetwork
