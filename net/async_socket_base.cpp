#include "net/async_socket_base.hpp"

#include "platform/core/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "serialization/packet.hpp"
#include "serialization/protocol_broker.hpp"

#include <span>

namespace AsyncNetwork {

AsyncSocketBase::AsyncSocketBase() {
    mPacketBuffer.SetMaxDataSize(kMaxPacketDataSize);
}

AsyncSocketBase::~AsyncSocketBase() {
    StopWorker();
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

void AsyncSocketBase::Hide() {
    if (--m_callCount <= 0) {
        m_callCount = 0;
        if (obj_wait) {
            obj_wait->SetActive(false);
        }
    }
}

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
    mServerIPAddr = results.begin()->endpoint().address();
    return true;
}

bool AsyncSocketBase::IsConnected() const {
    return mNetState == NetConnected;
}

void AsyncSocketBase::EnsureWorker() {
    if (mWorker.joinable()) {
        return;
    }
    mWork.emplace(mIo.get_executor());
    mWorker = std::thread([this] { mIo.run(); });
}

void AsyncSocketBase::StopWorker() {
    if (!mWorker.joinable()) {
        return;
    }
    {
        std::lock_guard lock(mStateLock);
        mConnection = 0;
        mNetState = NetIdle;
    }
    asio::post(mIo, [this] { CloseSocket(mSocketConnection); });
    mWork.reset();
    mWorker.join();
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
    EnsureWorker();
    if (mServerIPAddr.is_unspecified() || Port <= 0 || Port > 65535) {
        Engine::Log::Error("Connect: no server address (" + mServerIPAddr.to_string() + ":" +
                           std::to_string(Port) +
                           "); call SetIpAddress with the server's host and set Port first");
        asio::post(mIo, [this, connection] {
            ConnectComplete(connection,
                            asio::error::make_error_code(asio::error::invalid_argument));
        });
        return;
    }
    const asio::ip::tcp::endpoint endpoint(mServerIPAddr, static_cast<uint16_t>(Port));
    asio::post(mIo, [this, previous, connection, endpoint] {
        CloseSocket(previous);
        // Bytes left over from an earlier connection belong to no packet of this one.
        mPacketBuffer.Init();
        mSocket = std::make_unique<asio::ip::tcp::socket>(mIo);
        mSocketConnection = connection;
        asio::error_code error;
        mSocket->open(asio::ip::tcp::v4(), error);
        if (!error) {
            mSocket->set_option(asio::ip::tcp::no_delay(true), error);
        }
        if (error) {
            ConnectComplete(connection, error);
            return;
        }
        mSocket->async_connect(endpoint, [this, connection](const asio::error_code& result) {
            ConnectComplete(connection, result);
        });
    });
}

void AsyncSocketBase::ConnectComplete(uint64_t connection, const asio::error_code& ar) {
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

void AsyncSocketBase::StartReceive() {
    const uint64_t connection = mSocketConnection;
    if (!mSocket) {
        return;
    }
    mSocket->async_read_some(
        asio::buffer(mBuffer),
        [this, connection](const asio::error_code& error, std::size_t received) {
            ReceiveComplete(connection, error, received);
        });
}

void AsyncSocketBase::ReceiveComplete(uint64_t connection, const asio::error_code& ar,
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
            Recv_Process callback = GetTQ(object->m_nTag);
            std::lock_guard lock(mQueueFuncLock);
            mQueueFunc.push_back(CallBackPair{std::move(object), std::move(callback)});
        } catch (const std::exception& error) {
            // That packet is consumed; the ones behind it are still good.
            ReportDecodingError(error);
        }
    }
}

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

int32_t AsyncSocketBase::Send(ProtocolPtr kProtocol, Recv_Process kRecvProcess) {
    if (!kProtocol) {
        Engine::Log::Error("Send: no object to send; pass a protocol object");
        return 0;
    }
    // A request never overtakes the requests that wait for the connection.
    const bool connected = IsConnected();
    bool parked = false;
    {
        std::lock_guard lock(mNetEventListLock);
        if (!connected || !mNetEventList.empty()) {
            mNetEventList.push_back(NetEventQueue{NetConnect, std::move(kRecvProcess), kProtocol});
            parked = true;
        }
    }
    if (parked) {
        if (!connected) {
            Connect();
        }
        return 1;
    }
    AddTQ(kProtocol, std::move(kRecvProcess));
    return Send(kProtocol);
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
    const auto size = static_cast<int32_t>(bytes.size());
    asio::post(mIo, [this, connection, bytes = std::move(bytes)]() mutable {
        if (!mSocket || mSocketConnection != connection) {
            return;
        }
        mWriteQueue.push_back(std::move(bytes));
        if (mWriteQueue.size() == 1) {
            StartWrite();
        }
    });
    return size;
}

void AsyncSocketBase::StartWrite() {
    const uint64_t connection = mSocketConnection;
    asio::async_write(*mSocket, asio::buffer(mWriteQueue.front()),
                      [this, connection](const asio::error_code& error, std::size_t) {
                          WriteComplete(connection, error);
                      });
}

void AsyncSocketBase::WriteComplete(uint64_t connection, const asio::error_code& error) {
    if (!mSocket || mSocketConnection != connection) {
        return;
    }
    if (error) {
        Engine::Log::Error("Send failed : " + error.message());
        Fail(connection, Server_Disconnect);
        return;
    }
    mWriteQueue.pop_front();
    if (!mWriteQueue.empty()) {
        StartWrite();
    }
}

void AsyncSocketBase::CloseSocket(uint64_t connection) {
    if (!mSocket || connection == 0 || mSocketConnection != connection) {
        return;
    }
    asio::error_code ignored;
    if (mSocket->is_open()) {
        mSocket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        mSocket->close(ignored);
    }
    mSocket.reset();
    mSocketConnection = 0;
    mWriteQueue.clear();
}

void AsyncSocketBase::Shutdown(bool bIntentional) {
    uint64_t connection = 0;
    {
        std::lock_guard lock(mStateLock);
        connection = mConnection;
        EndConnection();
    }
    FinishShutdown(connection, bIntentional ? std::optional(Client_Disconnect) : std::nullopt);
}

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

void AsyncSocketBase::EndConnection() {
    mConnection = 0;
    mNetState = NetIdle;
    // Together with the state change: a request parked after it belongs to the next connection.
    std::lock_guard lock(mNetEventListLock);
    mNetEventList.clear();
}

void AsyncSocketBase::FinishShutdown(uint64_t connection, std::optional<DisconnectReason> reason) {
    {
        std::lock_guard lock(mErrorProcessLock);
        mErrorProcess = nullptr;
    }
    if (connection != 0) {
        asio::post(mIo, [this, connection] { CloseSocket(connection); });
    }
    // Last, so the frame thread sees the report only once everything above is done.
    std::lock_guard lock(mDisconnectLock);
    if (reason) {
        eDisconnectReason = *reason;
    }
    bDisconnectCallback = true;
}

void AsyncSocketBase::AsyncProcess(const Send_Process& send_process,
                                   const Recv_Process& recv_process, Error_Process error_process) {
    send_process(recv_process);
    std::lock_guard lock(mErrorProcessLock);
    mErrorProcess = std::move(error_process);
}

}  // namespace AsyncNetwork
