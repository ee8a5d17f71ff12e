/*
 * Keeps one TCP connection to a server and matches the objects that arrive to the requests sent. A
 * request gets a tag and an open transaction and travels as a packet through a write queue; an
 * arriving object with the same tag is queued together with that request's callback. The
 * connection's socket is used on one worker thread, which other threads reach by posting to its
 * io_context. Each connect attempt has its own number, and handlers compare it with the current
 * one to drop late results. Shutdown and Fail both end a connection through EndConnection and
 * FinishShutdown.
 */
#include "net/async_socket_base.hpp"

#include "platform/core/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "serialization/packet.hpp"
#include "serialization/protocol_broker.hpp"

#include <asio.hpp>

#include <deque>
#include <span>
#include <thread>

namespace AsyncNetwork {

struct AsyncSocketBase::Io {
    asio::ip::address serverAddress = asio::ip::address_v4::any();
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread worker;

    // Worker thread only.
    std::unique_ptr<asio::ip::tcp::socket> socket;
    // 0 while there is no socket. It lags behind mConnection, which changes at once when a
    // connection ends, while this one changes when the posted CloseSocket runs.
    uint64_t socketConnection = 0;
    std::deque<std::vector<uint8_t>> writeQueue;
};

namespace {

// Trims the six decimals of std::to_string: 2.5 becomes "2.500000" and then "2.5 s", while 10
// becomes "10.000000", "10." and then "10 s".
std::string Seconds(float seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text + " s";
}

}  // namespace

AsyncSocketBase::AsyncSocketBase() : mIo(std::make_unique<Io>()) {
    mPacketBuffer.SetMaxDataSize(kMaxPacketDataSize);
}

AsyncSocketBase::~AsyncSocketBase() {
    StopWorker();
}

// Called after the complete packets are taken out, so what is still buffered is the start of an
// unfinished one. mHeaderStarts lets StallOf notice that one partial header ended and another
// began between two of its checks.
void AsyncSocketBase::NoteReceived(std::size_t received) {
    const std::size_t buffered = mPacketBuffer.BufferedSize();
    const bool pending = buffered > 0 && buffered < Vorel::Packet::kHeaderSize;
    if (pending && !mHeaderPending) {
        ++mHeaderStarts;
    }
    mHeaderPending = pending;
    mPacketPending = buffered > 0;
    mReceivedBytes += received;
}

bool AsyncSocketBase::TransactionWaits() {
    std::lock_guard lock(mTQMapLock);
    return !mTQMap.empty();
}

void AsyncSocketBase::CutStalledConnection() {
    uint64_t connection = 0;
    AsyncNetState state = NetIdle;
    {
        std::lock_guard lock(mStateLock);
        connection = mConnection;
        state = mNetState;
    }
    const double now = Time().TimeSinceStart();
    // A new connection must not inherit the timers of the last one; -1 means that a timer is not
    // running.
    if (connection != mWatchedConnection) {
        mWatchedConnection = connection;
        mSilentSince = -1.0;
        mHeaderPendingSince = -1.0;
        mBlockedSince = -1.0;
    }
    if (connection == 0) {
        return;
    }
    if (state == NetConnecting) {
        if (ConnectSeconds > 0 && now - mConnectStartedAt >= ConnectSeconds) {
            Engine::Log::Error("Connect: the server did not accept the connection within " +
                               Seconds(ConnectSeconds) + "; giving up");
            Fail(connection, Cannnot_Connect);
        }
        return;
    }
    if (state != NetConnected) {
        return;
    }
    if (const std::string stall = StallOf(connection, now); !stall.empty()) {
        Engine::Log::Error(stall);
        Fail(connection, Server_Disconnect);
    }
}

// Runs three timers, for silence, an unfinished header and a full write queue, and returns the
// error text of one that has reached IdleSeconds, or an empty text. Each call also updates the
// timers: with a limit of 10, a silence first seen at 100 is reported by the first check at 110 or
// later.
std::string AsyncSocketBase::StallOf(uint64_t connection, double now) {
    const uint64_t received = mReceivedBytes;
    const bool heard = received != mSeenBytes;
    mSeenBytes = received;
    // Data has come and no transaction is open, so nothing is awaited. The exchange leaves the
    // mark alone if it names another connection by now.
    if (heard && !TransactionWaits()) {
        uint64_t awaited = connection;
        mAwaitedConnection.compare_exchange_strong(awaited, 0);
    }
    // Silence counts from the last byte, or from the request that came after it.
    const bool awaiting = mAwaitedConnection == connection;
    if (!awaiting && !mPacketPending) {
        mSilentSince = -1.0;
    } else if (heard || mSilentSince < 0) {
        mSilentSince = now;
    }
    // Further bytes do not restart this timer, unlike the one for silence, so a header that
    // trickles in byte by byte still runs out of time.
    if (!mHeaderPending) {
        mHeaderPendingSince = -1.0;
    } else if (const uint64_t starts = mHeaderStarts;
               starts != mSeenHeaderStarts || mHeaderPendingSince < 0) {
        mSeenHeaderStarts = starts;
        mHeaderPendingSince = now;
    }
    const uint64_t written = mWritesDone;
    if (mBlockedConnection != connection) {
        mBlockedSince = -1.0;
    } else if (written != mSeenWrites || mBlockedSince < 0) {
        mBlockedSince = now;
    }
    mSeenWrites = written;

    auto over = [&](double since) { return since >= 0 && now - since >= IdleSeconds; };
    if (IdleSeconds <= 0) {
        return {};
    }
    if (over(mHeaderPendingSince)) {
        return "ReceiveComplete Exception : a packet header is still incomplete after " +
               Seconds(IdleSeconds) + "; the connection is cut";
    }
    if (over(mSilentSince)) {
        return "ReceiveComplete Exception : no byte from the server for " + Seconds(IdleSeconds) +
               (awaiting ? " while a request waits for its answer" : " in the middle of a packet") +
               "; the connection is cut";
    }
    if (over(mBlockedSince)) {
        return "Send failed : the server has read nothing for " + Seconds(IdleSeconds) +
               " and the write queue is full (" + std::to_string(QueuedBytes()) +
               " bytes); the connection is cut";
    }
    return {};
}

void AsyncSocketBase::Start2() {
    {
        std::lock_guard lock(mDisconnectLock);
        eDisconnectReason = Cannnot_Connect;
        bDisconnectCallback = false;
    }
    try {
        Engine::Log::Info("Path : " + Engine::Services::App().PersistentDataPath().string());
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("Path : (unavailable: ") + error.what() + ")");
    }
}

void AsyncSocketBase::OnDisable() {
    if (GetSceneObject().IsDestroyed()) {
        return;
    }
    if (IsConnected()) {
        Shutdown(false);
    }
    GetSceneObject().Destroy();
}

void AsyncSocketBase::Show() {
    ++m_callCount;
    if (obj_wait) {
        obj_wait->SetActive(true);
    }
}

// Calls nest: after two Show calls the first Hide leaves the wait object visible and the second
// hides it. A surplus Hide is held at 0, so the next Show is not cancelled out.
void AsyncSocketBase::Hide() {
    if (--m_callCount <= 0) {
        m_callCount = 0;
        if (obj_wait) {
            obj_wait->SetActive(false);
        }
    }
}

// Blocks the caller until the name is resolved, on an io_context of its own, and keeps the first
// IPv4 address. Connect reads the address, so a running connection does not change.
bool AsyncSocketBase::SetIpAddress(const std::string& ip) {
    asio::io_context resolving;
    asio::ip::tcp::resolver resolver(resolving);
    asio::error_code error;
    const auto results = resolver.resolve(asio::ip::tcp::v4(), ip, "", error);
    if (error || results.empty()) {
        Engine::Log::Error("SetIpAddress: cannot resolve \"" + ip + "\" (" +
                           (error ? error.message() : "no IPv4 address") +
                           "); the previous server address stays");
        return false;
    }
    mIo->serverAddress = results.begin()->endpoint().address();
    return true;
}

bool AsyncSocketBase::IsConnected() const {
    return mNetState == NetConnected;
}

void AsyncSocketBase::EnsureWorker() {
    if (mIo->worker.joinable()) {
        return;
    }
    // Must exist before run() starts, since run() returns as soon as the context has no work.
    mIo->work.emplace(mIo->context.get_executor());
    mIo->worker = std::thread([this] { mIo->context.run(); });
}

// Clearing mConnection first makes the worker's late results fail their number check. Closing the
// socket then cancels its pending operations, and without the work guard run() returns once the
// remaining handlers are done, which lets join() finish.
void AsyncSocketBase::StopWorker() {
    if (!mIo->worker.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mStateLock);
        mConnection = 0;
        mNetState = NetIdle;
    }
    asio::post(mIo->context, [this] { CloseSocket(mIo->socketConnection); });
    mIo->work.reset();
    mIo->worker.join();
}

void AsyncSocketBase::Connect() {
    uint64_t previous = 0;
    uint64_t connection = 0;
    {
        std::lock_guard lock(mStateLock);
        // While a connect is under way a second one would only restart it.
        if (mNetState == NetConnected || mNetState == NetConnecting) {
            return;
        }
        previous = mConnection;
        connection = mConnection = ++mConnectionSerial;
        mNetState = NetConnecting;
    }
    mConnectStartedAt = Time().TimeSinceStart();
    EnsureWorker();
    if (mIo->serverAddress.is_unspecified() || Port <= 0 || Port > 65535) {
        Engine::Log::Error("Connect: no server address (" + mIo->serverAddress.to_string() + ":" +
                           std::to_string(Port) +
                           "); call SetIpAddress with the server's host and set Port first");
        asio::post(mIo->context, [this, connection] {
            ConnectComplete(connection,
                            asio::error::make_error_code(asio::error::invalid_argument));
        });
        return;
    }
    const asio::ip::tcp::endpoint endpoint(mIo->serverAddress, static_cast<uint16_t>(Port));
    asio::post(mIo->context, [this, previous, connection, endpoint] {
        CloseSocket(previous);
        // Bytes left over from an earlier connection belong to no packet of this one.
        mPacketBuffer.Init();
        mPacketPending = false;
        mHeaderPending = false;
        mIo->socket = std::make_unique<asio::ip::tcp::socket>(mIo->context);
        mIo->socketConnection = connection;
        asio::error_code error;
        mIo->socket->open(asio::ip::tcp::v4(), error);
        if (!error) {
            mIo->socket->set_option(asio::ip::tcp::no_delay(true), error);
        }
        if (!error) {
            mIo->socket->set_option(asio::socket_base::keep_alive(true), error);
        }
        if (error) {
            ConnectComplete(connection, error);
            return;
        }
        mIo->socket->async_connect(endpoint, [this, connection](const std::error_code& result) {
            ConnectComplete(connection, result);
        });
    });
}

// Runs on the worker. The number check and the change to NetConnected share one lock, so an
// attempt given up meanwhile cannot turn connected. Fail takes mStateLock itself and is therefore
// called after the block.
void AsyncSocketBase::ConnectComplete(uint64_t connection, const std::error_code& ar) {
    {
        std::lock_guard lock(mStateLock);
        if (mConnection != connection) {
            Engine::Log::Console(" null == mSocket");
            return;
        }
        if (!ar) {
            mNetState = NetConnected;
        }
    }
    if (ar) {
        Fail(connection, Cannnot_Connect);
        return;
    }
    StartReceive();
}

// One read at a time: mBuffer is filled again only after ReceiveComplete has handed its bytes to
// mPacketBuffer.
void AsyncSocketBase::StartReceive() {
    const uint64_t connection = mIo->socketConnection;
    if (!mIo->socket) {
        return;
    }
    mIo->socket->async_read_some(
        asio::buffer(mBuffer),
        [this, connection](const std::error_code& error, std::size_t received) {
            ReceiveComplete(connection, error, received);
        });
}

void AsyncSocketBase::ReceiveComplete(uint64_t connection, const std::error_code& ar,
                                      std::size_t received) {
    {
        std::lock_guard lock(mStateLock);
        if (mConnection != connection) {
            return;
        }
    }
    if (ar == asio::error::eof) {
        Fail(connection, Server_Disconnect);
        return;
    }
    std::string failure;
    if (ar) {
        failure = ar.message();
    } else {
        try {
            RecvPacket(static_cast<int32_t>(received));
            NoteReceived(received);
            if (mPacketBuffer.BufferedSize() > kMaxBufferedBytes) {
                failure = std::to_string(mPacketBuffer.BufferedSize()) +
                          " bytes arrived without a complete packet; the server does not speak "
                          "this protocol";
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure.empty()) {
        StartReceive();
        return;
    }
    Engine::Log::Error("ReceiveComplete Exception : " + failure);
    Fail(connection, Server_Disconnect);
}

// One read can hold several packets or part of one, so the loop takes packets until readPacket
// finds no complete one; the rest waits for the next read.
void AsyncSocketBase::RecvPacket(int32_t nRecvCount) {
    mPacketBuffer.addBuffer(std::span<const uint8_t>(mBuffer.data(), mBuffer.size()), nRecvCount);
    Vorel::Packet packet;
    while (true) {
        try {
            if (!mPacketBuffer.readPacket(packet)) {
                return;
            }
        } catch (const std::exception& error) {
            // The failing bytes stay buffered and would fail again: start over at the
            // next header that arrives.
            ReportDecodingError(error);
            mPacketBuffer.Init();
            return;
        }
        try {
            ProtocolPtr object = Vorel::ProtocolBroker::createProtocol(packet);
            if (!object) {
                continue;
            }
            // The tag is read before the object is moved into the queue. GetTQ also closes the
            // transaction, so its callback is handed out once.
            Recv_Process callback = GetTQ(object->m_nTag);
            std::lock_guard lock(mQueueFuncLock);
            mQueueFunc.push_back(CallBackPair{std::move(object), std::move(callback)});
        } catch (const std::exception& error) {
            // That packet is consumed; the ones behind it are still good.
            ReportDecodingError(error);
        }
    }
}

// The handler is copied under the lock and called outside it, so it may itself set a new handler
// through AsyncProcess.
void AsyncSocketBase::ReportDecodingError(const std::exception& error) {
    Error_Process handler;
    {
        std::lock_guard lock(mErrorProcessLock);
        handler = mErrorProcess;
    }
    if (handler) {
        handler(error);
    } else {
        Engine::Log::Error(std::string("Receive Packet Exception ") + error.what());
    }
}

// Returns 0 when nothing was sent, 1 when the request was parked for a later connection, and
// otherwise the packet's size in bytes.
int32_t AsyncSocketBase::Send(const ProtocolPtr& kProtocol, Recv_Process kRecvProcess) {
    if (!kProtocol) {
        Engine::Log::Error("Send: no object to send; pass a protocol object");
        return 0;
    }
    // A request never overtakes the requests that wait for the connection.
    const bool connected = IsConnected();
    {
        std::unique_lock lock(mNetEventListLock);
        if (!connected || !mNetEventList.empty()) {
            mNetEventList.push_back(NetEventQueue{NetConnect, std::move(kRecvProcess), kProtocol});
            // EndConnection takes mStateLock and then mNetEventListLock. Connect takes mStateLock,
            // so holding the list lock here would reverse that order and could deadlock.
            lock.unlock();
            if (!connected) {
                Connect();
            }
            return 1;
        }
    }
    // Opened before the packet goes out, because the answer may arrive on the worker before Send
    // returns. A failed send closes it again, and the callback is dropped without a call.
    AddTQ(kProtocol, std::move(kRecvProcess));
    const int32_t sent = Send(kProtocol);
    if (sent == 0) {
        GetTQ(kProtocol->m_nTag);
    }
    return sent;
}

void AsyncSocketBase::AddTQ(const ProtocolPtr& protocol, Recv_Process kRecvProcess) {
    const double now = Time().TimeSinceStart();
    std::lock_guard lock(mTQMapLock);
    ++mTQSerial;
    protocol->m_nTag = mTQSerial;
    mTQMap[mTQSerial] = TQContainer{mTQSerial, std::move(kRecvProcess), now, protocol};
}

AsyncSocketBase::Recv_Process AsyncSocketBase::GetTQ(int64_t nTag) {
    if (nTag <= 0) {
        return {};
    }
    std::lock_guard lock(mTQMapLock);
    auto it = mTQMap.find(nTag);
    if (it == mTQMap.end()) {
        return {};
    }
    Recv_Process callback = std::move(it->second.mRecvProcess);
    mTQMap.erase(it);
    return callback;
}

// Entries are moved out so that the caller can run their callbacks without mTQMapLock. The bound
// is exclusive: with sentBefore 70, a request sent at 69.9 is taken and one sent at 70 stays.
std::vector<TQContainer> AsyncSocketBase::TakeTQOlderThan(double sentBefore) {
    std::vector<TQContainer> expired;
    std::lock_guard lock(mTQMapLock);
    for (auto it = mTQMap.begin(); it != mTQMap.end();) {
        if (it->second.mSendTime < sentBefore) {
            expired.push_back(std::move(it->second));
            it = mTQMap.erase(it);
        } else {
            ++it;
        }
    }
    return expired;
}

int32_t AsyncSocketBase::Send(const ProtocolPtr& protocol) {
    Vorel::Packet packet;
    protocol->WritePacket(packet);
    if (!packet.setValidPacket(true)) {
        Engine::Log::Error("Send: " + protocol->repository_id() +
                           " does not fit in one packet (8092 bytes of header and payload); "
                           "nothing was sent");
        return 0;
    }
    const auto& buffer = packet.getPacketBuffer();
    std::vector<uint8_t> bytes(buffer.begin(), buffer.begin() + packet.getPacketSize());
    uint64_t connection = 0;
    {
        std::lock_guard lock(mStateLock);
        connection = mConnection;
    }
    if (connection == 0) {
        return 0;
    }
    const std::size_t queued = mQueuedBytes;
    // The limit itself is allowed: with 1000 as limit and 900 queued, 100 more bytes pass and 101
    // are refused. The refusal marks the connection for StallOf's write timer.
    if (queued + bytes.size() > WriteQueueBytes) {
        mBlockedConnection = connection;
        if (!mOverflowLogged.exchange(true)) {
            Engine::Log::Error(
                "Send: " + protocol->repository_id() + " not sent: " + std::to_string(queued) +
                " bytes already wait for the server to read them (limit " +
                std::to_string(WriteQueueBytes) + "); sends fail until the server reads");
        }
        return 0;
    }
    const auto size = static_cast<int32_t>(bytes.size());
    // Counted here and not on the worker, so that the next Send sees them. They are subtracted
    // later: below when the connection has gone, in WriteComplete, or in CloseSocket.
    mQueuedBytes += bytes.size();
    mAwaitedConnection = connection;
    asio::post(mIo->context, [this, connection, bytes = std::move(bytes)]() mutable {
        if (!mIo->socket || mIo->socketConnection != connection) {
            mQueuedBytes -= bytes.size();
            return;
        }
        mIo->writeQueue.push_back(std::move(bytes));
        // A length of 1 means that no write is in progress. Otherwise WriteComplete starts the
        // next one, as two overlapping async_write calls could mix their bytes.
        if (mIo->writeQueue.size() == 1) {
            StartWrite();
        }
    });
    return size;
}

void AsyncSocketBase::StartWrite() {
    const uint64_t connection = mIo->socketConnection;
    asio::async_write(*mIo->socket, asio::buffer(mIo->writeQueue.front()),
                      [this, connection](const std::error_code& error, std::size_t) {
                          WriteComplete(connection, error);
                      });
}

void AsyncSocketBase::WriteComplete(uint64_t connection, const std::error_code& error) {
    // After CloseSocket the queue is empty and its bytes are already subtracted, so front() must
    // not be touched.
    if (!mIo->socket || mIo->socketConnection != connection) {
        return;
    }
    if (error) {
        Engine::Log::Error("Send failed : " + error.message());
        Fail(connection, Server_Disconnect);
        return;
    }
    mQueuedBytes -= mIo->writeQueue.front().size();
    mIo->writeQueue.pop_front();
    ++mWritesDone;
    uint64_t blocked = connection;
    mBlockedConnection.compare_exchange_strong(blocked, 0);
    if (!mIo->writeQueue.empty()) {
        StartWrite();
    }
}

// Worker thread only, like the socket. The number check keeps a close posted for an ended
// connection from hitting the socket of a newer one.
void AsyncSocketBase::CloseSocket(uint64_t connection) {
    if (!mIo->socket || connection == 0 || mIo->socketConnection != connection) {
        return;
    }
    asio::error_code ignored;
    if (mIo->socket->is_open()) {
        mIo->socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        mIo->socket->close(ignored);
    }
    mIo->socket.reset();
    mIo->socketConnection = 0;
    for (const std::vector<uint8_t>& bytes : mIo->writeQueue) {
        mQueuedBytes -= bytes.size();
    }
    mIo->writeQueue.clear();
    mOverflowLogged = false;
}

// With bIntentional the reason becomes Client_Disconnect; otherwise no reason is passed and the
// stored one stays.
void AsyncSocketBase::Shutdown(bool bIntentional) {
    uint64_t connection = 0;
    {
        std::lock_guard lock(mStateLock);
        connection = mConnection;
        EndConnection();
    }
    FinishShutdown(connection, bIntentional ? std::optional(Client_Disconnect) : std::nullopt);
}

// One broken connection can fail in its read, its write and the timer check. The first call clears
// mConnection, so the others return here and one reason is reported.
void AsyncSocketBase::Fail(uint64_t connection, DisconnectReason reason) {
    {
        std::lock_guard lock(mStateLock);
        if (mConnection != connection) {
            return;
        }
        EndConnection();
    }
    FinishShutdown(connection, reason);
}

// The caller must hold mStateLock. Parked requests are discarded, while transactions already sent
// stay in mTQMap until an answer or TakeTQOlderThan removes them.
void AsyncSocketBase::EndConnection() {
    mConnection = 0;
    mNetState = NetIdle;
    // Together with the state change: a request parked after it belongs to the next connection.
    std::lock_guard lock(mNetEventListLock);
    mNetEventList.clear();
}

// The close is posted because the socket belongs to the worker, so it may still be open when this
// returns. A connection number of 0 means there is nothing to close.
void AsyncSocketBase::FinishShutdown(uint64_t connection, std::optional<DisconnectReason> reason) {
    {
        std::lock_guard lock(mErrorProcessLock);
        mErrorProcess = nullptr;
    }
    if (connection != 0) {
        asio::post(mIo->context, [this, connection] { CloseSocket(connection); });
    }
    // Last, so the frame thread sees the report only once everything above is done.
    std::lock_guard lock(mDisconnectLock);
    if (reason) {
        eDisconnectReason = *reason;
    }
    bDisconnectCallback = true;
}

// One handler is kept at a time: the next call replaces it, and FinishShutdown removes it when a
// connection ends.
void AsyncSocketBase::AsyncProcess(const Send_Process& send_process,
                                   const Recv_Process& recv_process, Error_Process error_process) {
    send_process(recv_process);
    std::lock_guard lock(mErrorProcessLock);
    mErrorProcess = std::move(error_process);
}

}  // namespace AsyncNetwork
