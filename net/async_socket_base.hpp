#pragma once

#include "net/async_network.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "serialization/packet.hpp"
#include "serialization/packet_buffer.hpp"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace AsyncNetwork {

// Base of a game-server client: one TCP connection that carries protocol objects as
// packets and pairs each answer with its request by the object's tag. Socket completions
// run on one worker thread and queue what they produce; a derived client drains the
// queues on the frame thread (see PacketClient).
class AsyncSocketBase : public Engine::Component {
public:
    using Send_Process = AsyncNetwork::Send_Process;
    using Recv_Process = AsyncNetwork::Recv_Process;
    using Error_Process = AsyncNetwork::Error_Process;
    using Disconnected = AsyncNetwork::Disconnected;

    static constexpr std::size_t kReceiveBufferSize = 8092;
    // Headers announcing a larger payload are treated as garbage.
    static constexpr int32_t kMaxPacketDataSize = 1 << 20;
    // More buffered bytes than this without a complete packet means the peer does not
    // speak the protocol: the connection is dropped.
    static constexpr std::size_t kMaxBufferedBytes = kMaxPacketDataSize +
                                                     Vorel::Packet::kHeaderSize +
                                                     Vorel::Packet::kTailSize + kReceiveBufferSize;

    // Scene wiring
    std::string ServerIP;
    int32_t Port = 7606;
    // Milliseconds an open transaction waits for its answer (0 or less: forever).
    int32_t mNetEventTimeout = 30000;
    Disconnected disconnected;
    Engine::Ref<Engine::SceneObject> obj_wait;

    AsyncSocketBase();
    ~AsyncSocketBase() override;

    void Hide();
    void Show();
    // Resolves a host name or address text; keeps the first IPv4 address found.
    bool SetIpAddress(const std::string& ip);
    bool IsConnected() const;
    void Shutdown(bool bIntentional);
    void AsyncProcess(const Send_Process& send_process, const Recv_Process& recv_process,
                      Error_Process error_process);
    // Sends now when connected and nothing waits; otherwise parks the request (returns 1)
    // and, when idle, starts connecting.
    int32_t Send(ProtocolPtr kProtocol, Recv_Process kRecvProcess);

protected:
    void OnFirstRun() override { Start2(); }
    void OnFrame() override { Update2(); }
    void OnDisable() override;

    virtual void Start2();
    virtual void Update2() {}
    // Runs on the worker thread for every completed receive of nRecvCount bytes.
    virtual void RecvPacket(int32_t nRecvCount);

    void Connect();
    void AddTQ(const ProtocolPtr& protocol, Recv_Process kRecvProcess);
    // Queues the object as one packet on the connection; returns the packet's size.
    int32_t Send(const ProtocolPtr& protocol);
    void StartReceive();
    Recv_Process GetTQ(int64_t nTag);
    void ConnectComplete(uint64_t connection, const asio::error_code& ar);
    void ReceiveComplete(uint64_t connection, const asio::error_code& ar, std::size_t received);

    // Removes and returns the transactions sent before `sentBefore` (scene seconds).
    std::vector<TQContainer> TakeTQOlderThan(double sentBefore);
    // Stops the worker thread; no completion runs afterwards. Derived destructors call it.
    void StopWorker();

    std::atomic<AsyncNetState> mNetState{NetIdle};
    std::array<uint8_t, kReceiveBufferSize> mBuffer{};

    std::mutex mErrorProcessLock;
    Error_Process mErrorProcess;

    std::mutex mNetEventListLock;
    std::list<NetEventQueue> mNetEventList;

    std::mutex mQueueFuncLock;
    std::list<CallBackPair> mQueueFunc;

    Vorel::PacketBuffer mPacketBuffer;

    std::mutex mDisconnectLock;
    DisconnectReason eDisconnectReason = Cannnot_Connect;
    bool bDisconnectCallback = false;

private:
    void EnsureWorker();
    // Worker thread only: closes the socket of that connection, if it is still open.
    void CloseSocket(uint64_t connection);
    // Ends that connection for `reason` unless another one has replaced it meanwhile.
    void Fail(uint64_t connection, DisconnectReason reason);
    // Under mStateLock: no connection, idle, no waiting requests.
    void EndConnection();
    // Drops the socket, then flags the disconnect for the frame
    // thread; `reason` replaces the recorded one when given.
    void FinishShutdown(uint64_t connection, std::optional<DisconnectReason> reason);
    void ReportDecodingError(const std::exception& error);
    void StartWrite();
    void WriteComplete(uint64_t connection, const asio::error_code& error);

    std::mutex mTQMapLock;
    int64_t mTQSerial = 0;
    std::map<int64_t, TQContainer> mTQMap;

    // The current connection's number; 0 when there is none. Guarded by mStateLock together
    // with the state changes that depend on it.
    mutable std::mutex mStateLock;
    uint64_t mConnection = 0;
    uint64_t mConnectionSerial = 0;

    asio::ip::address mServerIPAddr = asio::ip::address_v4::any();
    int32_t m_callCount = 0;

    asio::io_context mIo;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
    std::thread mWorker;

    // Worker thread only.
    std::unique_ptr<asio::ip::tcp::socket> mSocket;
    uint64_t mSocketConnection = 0;
    std::deque<std::vector<uint8_t>> mWriteQueue;
};

}  // namespace AsyncNetwork
