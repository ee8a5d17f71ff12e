#pragma once

#include "net/async_network.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"
#include "serialization/packet.hpp"
#include "serialization/packet_buffer.hpp"

#include <array>
#include <atomic>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace AsyncNetwork {

// Base of a game-server client: one TCP connection that carries protocol objects as
// packets and pairs each answer with its request by the object's tag. Socket completions
// run on one worker thread and queue what they produce; a derived client drains the
// queues on the frame thread (see PacketClient).
//
// A peer cannot hold the client for ever: each frame, on the scene's clock, the client
// cuts a connect that has not finished within ConnectSeconds (Cannnot_Connect), and, after
// IdleSeconds (Server_Disconnect), a connection
// - on which no byte arrived since a request went out, whether or not its transaction
//   has expired meanwhile, or since the start of a packet that is still incomplete;
// - on which a packet header stays incomplete, however slowly its bytes trickle in;
// - whose write queue stays full: sends were refused and the peer took nothing since.
// A quiet connection that owes nothing stays. Bytes queued for a peer that does not read
// are bounded by WriteQueueBytes. TCP keepalive is on.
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
    float IdleSeconds = 60.0f;
    float ConnectSeconds = 10.0f;
    // Bytes sent and not yet taken by the peer; a Send beyond them fails.
    std::size_t WriteQueueBytes = std::size_t{4} << 20;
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
    // Sends now when connected and nothing waits (returns the packet's size); otherwise
    // parks the request (returns 1) and, when idle, starts connecting. Returns 0, and opens
    // no transaction, when the object cannot be sent (see Send(protocol)).
    int32_t Send(const ProtocolPtr& kProtocol, Recv_Process kRecvProcess);

protected:
    void OnFirstRun() override { Start2(); }
    void OnFrame() override {
        CutStalledConnection();
        Update2();
    }
    void OnDisable() override;

    virtual void Start2();
    virtual void Update2() {}
    // Runs on the worker thread for every completed receive of nRecvCount bytes.
    virtual void RecvPacket(int32_t nRecvCount);

    void Connect();
    void AddTQ(const ProtocolPtr& protocol, Recv_Process kRecvProcess);
    // Queues the object as one packet on the connection; returns the packet's size, or 0
    // when there is no connection, the object does not fit in a packet, or the write queue
    // is full (logged once per connection).
    int32_t Send(const ProtocolPtr& protocol);
    void StartReceive();
    Recv_Process GetTQ(int64_t nTag);
    void ConnectComplete(uint64_t connection, const std::error_code& ar);
    void ReceiveComplete(uint64_t connection, const std::error_code& ar, std::size_t received);

    // Removes and returns the transactions sent before `sentBefore` (scene seconds).
    std::vector<TQContainer> TakeTQOlderThan(double sentBefore);
    // Stops the worker thread; no completion runs afterwards. Derived destructors call it.
    void StopWorker();
    // Bytes handed to the connection and not yet written to the socket.
    std::size_t QueuedBytes() const { return mQueuedBytes; }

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
    void WriteComplete(uint64_t connection, const std::error_code& error);
    // Frame thread: the cuts described above.
    void CutStalledConnection();
    // Frame thread, on an established connection: why it is to be cut now; empty to keep it.
    std::string StallOf(uint64_t connection, double now);
    bool TransactionWaits();
    // Worker thread, after each receive: what the cuts need to know.
    void NoteReceived(std::size_t received);

    std::mutex mTQMapLock;
    int64_t mTQSerial = 0;
    std::map<int64_t, TQContainer> mTQMap;

    // The current connection's number; 0 when there is none. Guarded by mStateLock together
    // with the state changes that depend on it.
    mutable std::mutex mStateLock;
    uint64_t mConnection = 0;
    uint64_t mConnectionSerial = 0;

    int32_t m_callCount = 0;

    // Kept by the worker for the frame thread's cuts.
    std::atomic<uint64_t> mReceivedBytes{0};
    std::atomic<bool> mPacketPending{false};
    std::atomic<bool> mHeaderPending{false};
    // How often a receive left a header incomplete where the one before had not.
    std::atomic<uint64_t> mHeaderStarts{0};
    // Bytes handed to the worker and not yet written; an overflow is logged once per
    // connection.
    std::atomic<std::size_t> mQueuedBytes{0};
    std::atomic<bool> mOverflowLogged{false};
    // The connection that owes an answer: a request went out on it, and no byte has
    // arrived since at a moment when no transaction waited; 0 for none.
    std::atomic<uint64_t> mAwaitedConnection{0};
    // The connection on which a send was refused for a full write queue and no write has
    // finished since; 0 for none. mWritesDone counts the finished writes.
    std::atomic<uint64_t> mBlockedConnection{0};
    std::atomic<uint64_t> mWritesDone{0};

    // Frame thread: what the cuts measure from, in scene seconds (-1: not running).
    uint64_t mWatchedConnection = 0;
    uint64_t mSeenBytes = 0;
    uint64_t mSeenHeaderStarts = 0;
    uint64_t mSeenWrites = 0;
    double mConnectStartedAt = 0.0;
    double mSilentSince = -1.0;
    double mHeaderPendingSince = -1.0;
    double mBlockedSince = -1.0;

    // The socket, its worker thread and the server address: kept inside the sources.
    struct Io;
    std::unique_ptr<Io> mIo;
};

}  // namespace AsyncNetwork
