/*
 * Drives a packet client against scripted servers on real loopback sockets, while the test itself
 * runs the frames of the scene. A request is parked by Send, goes out in a frame once the
 * connection stands, and its answer is received on the worker, queued, and given to the callback
 * in a later frame. A subclass of the client opens up these stages, so a test can stop the queue
 * from draining and look inside. Two clocks are involved: sockets need wall time, which the loops
 * grant by sleeping, while timeouts are measured in scene time. Servers run on their own threads,
 * so values shared with them are atomics, promises or data that does not change meanwhile.
 */
#include "net/packet_client.hpp"

#include "net/gi.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "platform/services/services.hpp"
#include "tests/net/free_port.hpp"
#include "tests/net/loopback_server.hpp"
#include "tests/serialization/packet_bytes.hpp"
#include "tests/support/byte_sizes.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <random>
#include <thread>

namespace {

using Engine::Testing::kKiB;
using namespace AsyncNetwork;
using namespace std::chrono_literals;
using NetTest::LoopbackServer;
using NetTest::ObjectReader;

// Exposes the client's queues and counts what arrives, for the assertions below.
class TestClient : public PacketClient {
public:
    // A snapshot of one queue entry: the tag of the object and whether a callback was found for
    // it. The defaulted comparison lets a test compare whole vectors.
    struct Queued {
        int64_t tag;
        bool hasCallback;
        friend bool operator==(const Queued&, const Queued&) = default;
    };

    // The worker calls RecvPacket of this class, so it must stop before this part goes.
    ~TestClient() override { StopWorker(); }

    // ASSERT_TRUE leaves just this function when it fails; the calling test is marked as failed
    // but goes on.
    void UseServer(int port) {
        Port = port;
        ASSERT_TRUE(SetIpAddress("127.0.0.1"));
    }
    // Copies under the lock, because the worker shares the queue with the frame thread. Every
    // queued pair must hold an object, as its tag is read.
    std::vector<Queued> QueuedObjects() {
        std::lock_guard lock(mQueueFuncLock);
        std::vector<Queued> queued;
        for (const CallBackPair& pair : mQueueFunc) {
            queued.push_back({pair.mArg->m_nTag, static_cast<bool>(pair.mCallbackFunc)});
        }
        return queued;
    }
    // Requests that were accepted by Send but still wait for a frame to write them.
    std::size_t Parked() {
        std::lock_guard lock(mNetEventListLock);
        return mNetEventList.size();
    }
    AsyncNetState State() const { return mNetState; }
    using PacketClient::QueuedBytes;
    std::size_t ReceivedBytes() const { return received_; }
    std::size_t PeakBuffered() const { return peak_; }

    // Cleared by tests that want to inspect received objects before their callbacks consume them.
    std::atomic<bool> draining{true};

protected:
    // While not draining, parked requests still go out but answers stay queued.
    void Update2() override {
        if (draining) {
            PacketClient::Update2();
        } else if (IsConnected()) {
            // Without this the first request would stay parked, and a server that waits for it
            // would not get as far as answering.
            SendParked();
        }
    }
    void RecvPacket(int32_t nRecvCount) override {
        // The base goes first, so complete packets have left the buffer before the peak is taken.
        // The byte count is raised last: a test that sees the new count can rely on the objects of
        // those bytes being queued already.
        PacketClient::RecvPacket(nRecvCount);
        peak_ = std::max<std::size_t>(peak_, mPacketBuffer.BufferedSize());
        received_ += static_cast<std::size_t>(nRecvCount);
    }

private:
    // Written on the worker and read by the test thread. With one writer, the separate load and
    // store of the peak lose nothing.
    std::atomic<std::size_t> received_{0};
    std::atomic<std::size_t> peak_{0};
};

// The type serves as a label that the answer echoes, so a test can tell which request an answer
// belongs to.
std::shared_ptr<GI::GIAuthReq> Request(const std::string& type) {
    auto request = std::make_shared<GI::GIAuthReq>();
    request->m_ServerType = type;
    return request;
}

// Answers a login request with one property carrying the request's server type.
GI::IGAuthedAck AnswerTo(const Vorel::Protocol& request) {
    GI::IGAuthedAck answer;
    // The client pairs answers with requests by this tag. A request of another class makes the
    // cast below throw std::bad_cast.
    answer.m_nTag = request.m_nTag;
    GI::Property property;
    property.m_key = "type";
    property.m_value = dynamic_cast<const GI::GIAuthReq&>(request).m_ServerType;
    answer.m_Properties.elementVector.push_back(property);
    return answer;
}

std::string AnsweredType(const ProtocolPtr& answer) {
    auto ack = std::dynamic_pointer_cast<GI::IGAuthedAck>(answer);
    return ack && !ack->m_Properties.elementVector.empty()
               ? ack->m_Properties.elementVector[0].m_value
               : "<none>";
}

// Takes one request and never answers; the connection stays until the client leaves.
void ReadOneAndStaySilent(asio::ip::tcp::socket& socket) {
    ObjectReader reader(socket);
    reader.Next();
    // Blocks until the client is gone. Returning here would close the connection, and the client
    // would see a server that left instead of a silent one.
    reader.Next();
}

void Write(asio::ip::tcp::socket& socket, const std::vector<uint8_t>& bytes) {
    // Returns after the last byte is handed over and throws when the connection is gone, which is
    // how the endless scripts below come to an end.
    asio::write(socket, asio::buffer(bytes));
}

class PacketClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gi_Init::Init(); }

    void SetUp() override {
        Engine::Log::SetEcho(false);
        Engine::Services::UseDataFolder(data.Path());
        client = &scene.CreateObject("Server").AddComponent<TestClient>();
        // Set before the scene starts, so that no report can be missed.
        client->disconnected = [this](DisconnectReason reason) { reasons.push_back(reason); };
        scene.Start();
    }
    void TearDown() override {
        Engine::Services::Reset();
        Engine::Log::SetEcho(true);
    }

    // Runs frames until `done` holds; the deadline only guards against a hang.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            // The frame comes before the check, so at least one frame runs even if the condition
            // holds already.
            scene.RunFrame();
            if (done()) {
                return true;
            }
            // Gives the worker and the server time to act. A frame counts as 1/30 s of scene time,
            // so with 1 ms of sleep scene time can run about 33 times as fast as the wall clock.
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // Runs frames until the client reports a disconnect, and a few frames more to show that
    // it reports once; returns the scene seconds from `since` to the report.
    double SecondsUntilCut(double since) {
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
        // Taken before the extra frames, so those do not lengthen the result. A second report
        // during them would show up in the caller's comparison of reasons.
        const double after = scene.Time().TimeSinceStart() - since;
        scene.RunFrames(10);
        return after;
    }

    // The same for a cut that the frame thread decides alone: the frames run back to back,
    // so minutes of scene time pass in a moment. -1 when nothing was cut by `limit`.
    double SceneSecondsUntilCut(double since, double limit) {
        while (reasons.empty() && scene.Time().TimeSinceStart() - since < limit) {
            scene.RunFrame();
        }
        const double after = reasons.empty() ? -1 : scene.Time().TimeSinceStart() - since;
        scene.RunFrames(10);
        return after;
    }

    // Declared before the scene and so destroyed after it: the folder still exists while the scene
    // goes down.
    Engine::Testing::TempFolder data;
    Engine::Scene scene;
    TestClient* client = nullptr;
    std::vector<DisconnectReason> reasons;
};

// Hello: the first Send connects, and the answer reaches its callback on the frame thread.
TEST_F(PacketClientTest, HelloRequestAndAnswer) {
    LoopbackServer server([](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        Write(socket, ObjectPacket(AnswerTo(*reader.Next())));
        reader.Next();  // until the client leaves
    });
    client->UseServer(server.Port());

    std::string answered;
    std::thread::id callbackThread;
    client->Send(Request("login"), [&](const ProtocolPtr& answer) {
        answered = AnsweredType(answer);
        callbackThread = std::this_thread::get_id();
    });

    ASSERT_TRUE(PumpUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, "login");
    // The test calls RunFrame on this thread, so equal ids show that the callback ran inside a
    // frame and not on the worker.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(reasons.empty());
}

// The warm-up makes sure the connection stands before the two requests that matter. The server
// then reads both and answers the later one first, so pairing by arrival order would fail.
TEST_F(PacketClientTest, AnswersPairWithTheirRequestsByTagInAnyOrder) {
    LoopbackServer server([&](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        Write(socket, ObjectPacket(AnswerTo(*reader.Next())));
        auto first = reader.Next();
        auto second = reader.Next();
        Write(socket, ObjectPacket(AnswerTo(*second)));
        Write(socket, ObjectPacket(AnswerTo(*first)));
        reader.Next();
    });
    client->UseServer(server.Port());
    bool warm = false;
    client->Send(Request("warm-up"), [&](const ProtocolPtr&) { warm = true; });
    ASSERT_TRUE(PumpUntil([&] { return warm; }));

    std::vector<std::string> order;
    auto a = Request("a");
    auto b = Request("b");
    client->Send(a,
                 [&](const ProtocolPtr& answer) { order.push_back("a:" + AnsweredType(answer)); });
    client->Send(b,
                 [&](const ProtocolPtr& answer) { order.push_back("b:" + AnsweredType(answer)); });
    // The warm-up took tag 1. The tags are already visible here, before another frame runs,
    // because Send writes them into the request object that the test still holds.
    EXPECT_EQ(a->m_nTag, 2);
    EXPECT_EQ(b->m_nTag, 3);

    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    // The left part names the callback and the right part the answer's content; a mix-up would
    // read "b:a".
    EXPECT_EQ(order, (std::vector<std::string>{"b:b", "a:a"}));
}

// Tag 7 was not given to any request, while the single request has tag 1. With draining off both
// objects stay queued, which shows the stray without a callback and the real answer with one.
TEST_F(PacketClientTest, AnswerWithAnUnknownTagIsQueuedWithoutCallback) {
    LoopbackServer server([](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        auto request = reader.Next();
        GI::IGAuthedAck stray;
        stray.m_nTag = 7;
        Write(socket, ObjectPacket(stray));
        Write(socket, ObjectPacket(AnswerTo(*request)));
        reader.Next();
    });
    client->UseServer(server.Port());
    client->draining = false;
    int calls = 0;
    client->Send(Request("x"), [&](const ProtocolPtr&) { ++calls; });

    ASSERT_TRUE(PumpUntil([&] { return client->QueuedObjects().size() == 2; }));
    EXPECT_EQ(client->QueuedObjects(), (std::vector<TestClient::Queued>{{7, false}, {1, true}}));
    client->draining = true;
    // One frame drains both entries, and the stray passes without a call.
    scene.RunFrame();
    EXPECT_EQ(calls, 1);
}

TEST_F(PacketClientTest, SendWhileIdleConnectsLazilyAndParksRequestsInOrder) {
    // Carries the tags from the server's thread to the test without a lock of its own.
    std::promise<std::vector<int64_t>> tagsSeen;
    LoopbackServer server([&](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        auto first = reader.Next();
        auto second = reader.Next();
        tagsSeen.set_value({first->m_nTag, second->m_nTag});
        Write(socket, ObjectPacket(AnswerTo(*first)));
        Write(socket, ObjectPacket(AnswerTo(*second)));
        reader.Next();
    });
    client->UseServer(server.Port());
    std::vector<std::string> answers;
    auto record = [&](const ProtocolPtr& answer) { answers.push_back(AnsweredType(answer)); };

    EXPECT_EQ(client->Send(Request("first"), record), 1);
    // On loopback the connection may already stand; the request waits for a frame either way.
    EXPECT_NE(client->State(), NetIdle);
    EXPECT_EQ(client->Parked(), 1u);
    // Both calls return 1 although the tags are 1 and 2: the value says that the request was
    // accepted. A refused one gives 0, as the full-queue test below counts. No frame runs between
    // the two calls, so both requests remain parked.
    EXPECT_EQ(client->Send(Request("second"), record), 1);
    EXPECT_EQ(client->Parked(), 2u);

    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    auto seen = tagsSeen.get_future();
    // The tags were set before the answers were written, so they are ready here; the bounded wait
    // keeps a failure from blocking in get().
    ASSERT_EQ(seen.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(seen.get(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(client->Parked(), 0u);
}

// Packet boundaries need not match receive boundaries. The first write holds a whole packet and
// half of the next, and the second half follows when the test releases it.
TEST_F(PacketClientTest, ChunkWithOneAndAHalfPacketsQueuesOneObjectThenTheOther) {
    GI::IGAuthedAck first;
    first.m_nTag = 0;
    GI::GIRegistNameNotify second;
    GI::Property property;
    property.m_value = std::string(300, 'v');
    second.m_Properties.elementVector = {property};
    const auto a = ObjectPacket(first);
    const auto b = ObjectPacket(second);
    const std::size_t half = b.size() / 2;
    std::promise<void> release;
    LoopbackServer server([&](asio::ip::tcp::socket& socket) {
        std::vector<uint8_t> chunk = a;
        chunk.insert(chunk.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(half));
        Write(socket, chunk);
        // Bounded, so that a test that fails before the release does not leave the server's thread
        // waiting for good.
        if (release.get_future().wait_for(20s) != std::future_status::ready) {
            return;
        }
        Write(socket, std::vector<uint8_t>(b.begin() + static_cast<std::ptrdiff_t>(half), b.end()));
        ObjectReader(socket).Next();
    });
    client->UseServer(server.Port());
    client->draining = false;
    client->Send(Request("open"), [](const ProtocolPtr&) {});

    // TCP may deliver the chunk in several pieces, so the test waits for the byte total and not
    // for one receive. The count rises after decoding, so the queue can be checked at once.
    ASSERT_TRUE(PumpUntil([&] { return client->ReceivedBytes() == a.size() + half; }));
    EXPECT_EQ(client->QueuedObjects().size(), 1u);
    release.set_value();
    ASSERT_TRUE(PumpUntil([&] { return client->QueuedObjects().size() == 2; }));
}

// Bytes left over from a broken connection must not be joined to the next one. If they were, the
// new server's answer would be swallowed as the rest of the old packet's body.
TEST_F(PacketClientTest, ReconnectAfterAServerLeftMidPacketStartsAFreshStream) {
    GI::GIRegistNameNotify big;
    GI::Property property;
    property.m_value = std::string(500, 'v');
    big.m_Properties.elementVector = {property};
    const auto cut = ObjectPacket(big);
    {
        LoopbackServer leaving([&](asio::ip::tcp::socket& socket) {
            ObjectReader(socket).Next();
            // The 40 bytes cover the 11-byte header and the start of a body whose property value
            // alone has 500 characters. The script then returns, which closes the connection.
            Write(socket, std::vector<uint8_t>(cut.begin(), cut.begin() + 40));
        });
        client->UseServer(leaving.Port());
        client->Send(Request("first"), [](const ProtocolPtr&) {});
        ASSERT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
    }
    LoopbackServer next([](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        Write(socket, ObjectPacket(AnswerTo(*reader.Next())));
        reader.Next();
    });
    // The client went idle with the disconnect, so the next Send opens a connection to the new
    // port.
    client->UseServer(next.Port());
    std::string answered;
    client->Send(Request("second"),
                 [&](const ProtocolPtr& answer) { answered = AnsweredType(answer); });

    ASSERT_TRUE(PumpUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, "second");
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Server_Disconnect}));
}

TEST_F(PacketClientTest, RefusedConnectionReportsCannotConnectOnce) {
    const NetTest::RefusingLoopbackPort refusing;
    client->UseServer(refusing.Port());
    int calls = 0;
    client->Send(Request("x"), [&](const ProtocolPtr&) { ++calls; });

    ASSERT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
    // Extra frames that would bring a second report to light.
    scene.RunFrames(3);
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Cannnot_Connect}));
    EXPECT_EQ(client->State(), NetIdle);
    // The parked request is dropped together with the failed connection, and its callback is not
    // called, not even with a null answer.
    EXPECT_EQ(client->Parked(), 0u);
    EXPECT_EQ(calls, 0);
}

// The fixture gives the client no address, and this test does not either. The failure has to
// arrive through the same callback as a refused connection, with a log line that names the missing
// call.
TEST_F(PacketClientTest, NoServerAddressIsACannotConnectWithAReason) {
    std::vector<std::string> errors;
    Engine::ScopedLogSink sink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    client->Send(Request("x"), [](const ProtocolPtr&) {});
    ASSERT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Cannnot_Connect}));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("SetIpAddress"), std::string::npos) << errors[0];
}

TEST_F(PacketClientTest, ServerClosingReportsServerDisconnect) {
    // The script returns after one request, and its end closes the connection.
    LoopbackServer server([](asio::ip::tcp::socket& socket) { ObjectReader(socket).Next(); });
    client->UseServer(server.Port());
    client->Send(Request("x"), [](const ProtocolPtr&) {});

    ASSERT_TRUE(PumpUntil([&] { return !reasons.empty(); }));
    scene.RunFrames(3);
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Server_Disconnect}));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(PacketClientTest, IntentionalShutdownReportsClientDisconnect) {
    LoopbackServer server(ReadOneAndStaySilent);
    client->UseServer(server.Port());
    client->Send(Request("x"), [](const ProtocolPtr&) {});
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected(); }));

    // The report is delivered in the following frame, with a reason that differs from a server
    // that left.
    client->Shutdown(true);
    scene.RunFrame();
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Client_Disconnect}));
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(PacketClientTest, UnansweredTransactionExpiresWithNoObject) {
    LoopbackServer server(ReadOneAndStaySilent);
    client->UseServer(server.Port());
    // In milliseconds: the checks below expect the expiry after 0.5 s of scene time.
    client->mNetEventTimeout = 500;
    bool expired = false;
    double expiredAt = 0;
    client->Send(Request("x"), [&](const ProtocolPtr& answer) {
        // An expired request calls its callback with a null answer.
        expired = answer == nullptr;
        expiredAt = scene.Time().TimeSinceStart();
    });
    // An empty parking list on a standing connection marks the frame in which the request went
    // out; the expiry is measured from there.
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected() && client->Parked() == 0; }));
    const double sentAt = scene.Time().TimeSinceStart();

    ASSERT_TRUE(PumpUntil([&] { return expired; }));
    // One frame of slack on either side, so between about 0.467 and 0.533 s.
    EXPECT_GE(expiredAt - sentAt, 0.5 - 1.0 / 30);
    EXPECT_LE(expiredAt - sentAt, 0.5 + 1.0 / 30);
}

TEST_F(PacketClientTest, DecodingErrorGoesToTheErrorCallbackAndTheStreamRecovers) {
    // A login request whose first string claims 100 bytes that the body does not hold.
    std::vector<uint8_t> broken = ObjectPacket(GI::GIAuthReq{});
    // The index is tied to the byte layout of an empty GIAuthReq; a change to the header or to
    // what precedes the string moves it.
    broken[29] = 100;
    GI::IGAuthedAck after;
    LoopbackServer server([&](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        reader.Next();
        Write(socket, broken);
        Write(socket, ObjectPacket(after));
        reader.Next();
    });
    client->UseServer(server.Port());
    client->draining = false;
    std::atomic<int> errors{0};
    client->AsyncProcess(
        [&](const TestClient::Recv_Process& recv) { client->Send(Request("x"), recv); },
        [](const ProtocolPtr&) {}, [&](const std::exception&) { ++errors; });

    // The good packet follows the broken one in the stream, so once it is queued the error has
    // been raised already. Draining is off to keep it there.
    ASSERT_TRUE(PumpUntil([&] { return !client->QueuedObjects().empty(); }));
    EXPECT_GE(errors.load(), 1);
    EXPECT_TRUE(client->IsConnected());
}

struct Hostile {
    const char* name;
    std::function<void(asio::ip::tcp::socket&)> script;
};

// A fixed seed gives the same bytes on every run and platform, so a failing case can be repeated.
std::vector<uint8_t> RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(random());
    }
    return bytes;
}

// Builds an 11-byte packet header whose last four bytes are the size of the body, lowest byte
// first: 0x7FFFFFFF becomes FF FF FF 7F.
std::vector<uint8_t> HeaderAnnouncing(uint32_t dataSize) {
    return {0xFF,
            0xFE,
            0x01,
            0,
            0,
            0,
            0,
            static_cast<uint8_t>(dataSize),
            static_cast<uint8_t>(dataSize >> 8),
            static_cast<uint8_t>(dataSize >> 16),
            static_cast<uint8_t>(dataSize >> 24)};
}

// Runs each script against a scene and client of its own, so one case leaves nothing behind for
// the next. Whatever the server sends, the client must report exactly one disconnect and hold a
// bounded amount of data.
TEST_F(PacketClientTest, HostileServerNeverCrashesNorGrowsAndEndsInTheDisconnectCallback) {
    const Hostile cases[] = {
        {"random bytes", [](asio::ip::tcp::socket& s) { Write(s, RandomBytes(256 * kKiB, 7)); }},
        {"header announcing 2 GiB - 1",
         [](asio::ip::tcp::socket& s) {
             Write(s, HeaderAnnouncing(0x7FFFFFFF));
             Write(s, std::vector<uint8_t>(64 * kKiB, 0xAB));
         }},
        {"header announcing 2 GiB",
         [](asio::ip::tcp::socket& s) {
             // One more than a signed 32-bit integer can hold; read as one, the size would be
             // negative.
             Write(s, HeaderAnnouncing(0x80000000u));
             Write(s, RandomBytes(64 * kKiB, 8));
         }},
        {"slow trickle",
         [](asio::ip::tcp::socket& s) {
             std::vector<uint8_t> bytes = ObjectPacket(GI::IGAuthedAck{});
             const auto noise = RandomBytes(200, 9);
             bytes.insert(bytes.end(), noise.begin(), noise.end());
             // Single bytes with a pause between them make it likely that the header and body of
             // the valid packet arrive in many small receives.
             for (uint8_t b : bytes) {
                 Write(s, std::vector<uint8_t>{b});
                 std::this_thread::sleep_for(200us);
             }
         }},
        {"largest allowed payload announced, then garbage without end",
         [](asio::ip::tcp::socket& s) {
             // A size within the limit gives the client no reason to give up on the header alone,
             // unlike the two oversized cases.
             Write(s, HeaderAnnouncing(AsyncSocketBase::kMaxPacketDataSize));
             const auto noise = RandomBytes(64 * kKiB, 11);
             while (true) {
                 Write(s, noise);
             }
         }},
        {"endless garbage",
         [](asio::ip::tcp::socket& s) {
             const auto noise = RandomBytes(64 * kKiB, 10);
             while (true) {
                 Write(s, noise);
             }
         }},
    };
    for (const Hostile& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Declared before the scene and so destroyed after it, which lets the client leave first.
        LoopbackServer server([&](asio::ip::tcp::socket& socket) { hostile.script(socket); });
        Engine::Scene hostileScene;
        auto& victim = hostileScene.CreateObject("Victim").AddComponent<TestClient>();
        std::vector<DisconnectReason> ended;
        victim.disconnected = [&](DisconnectReason reason) { ended.push_back(reason); };
        hostileScene.Start();
        victim.UseServer(server.Port());
        victim.Send(Request("hello"), [](const ProtocolPtr&) {});

        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // The fixture's pump runs the fixture's scene, so this scene needs a loop of its own.
        while (ended.empty() && std::chrono::steady_clock::now() < deadline) {
            hostileScene.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(ended, (std::vector<DisconnectReason>{Server_Disconnect}));
        // At most one receive beyond the limit before the client gives up.
        EXPECT_LE(victim.PeakBuffered(),
                  AsyncSocketBase::kMaxBufferedBytes + AsyncSocketBase::kReceiveBufferSize);
        EXPECT_FALSE(victim.IsConnected());
    }
}

// Collects the error lines of the log while it lives.
struct ErrorLines {
    // Must come before the sink, whose function appends to it: members are built in this order and
    // destroyed in reverse. The function also captures this, so an object of this type must stay
    // where it was created.
    std::vector<std::string> lines;
    Engine::ScopedLogSink sink{[this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            lines.emplace_back(line);
        }
    }};
    std::size_t Count(const std::string& part) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const auto& l) { return l.find(part) != std::string::npos; }));
    }
};

// Scene time of one frame in seconds, used as the unit of tolerance in the timing checks.
constexpr double kFrame = 1.0 / 30;

// On the default settings the request expires (30 s) well before the idle time (60 s);
// the silence still cuts the connection, once.
TEST_F(PacketClientTest, ASilentPeerIsCutOnceAtTheIdleTimeOnTheDefaultSettings) {
    const std::vector<uint8_t> whole = ObjectPacket(GI::IGAuthedAck{});
    const std::vector<uint8_t> header(whole.begin(), whole.begin() + Vorel::Packet::kHeaderSize);
    const struct {
        const char* name;
        LoopbackServer::Script script;
        // How much the client should have received before the silence is timed: nothing, or one
        // bare header.
        std::size_t bytesBeforeSilence;
    } cases[] = {
        {"accepts and never answers", ReadOneAndStaySilent, 0},
        {"sends a header and then nothing",
         [&](asio::ip::tcp::socket& socket) {
             ObjectReader reader(socket);
             reader.Next();
             Write(socket, header);
             reader.Next();
         },
         header.size()},
    };
    for (const auto& peer : cases) {
        SCOPED_TRACE(peer.name);
        LoopbackServer server(peer.script);
        Engine::Scene silentScene;
        auto& victim = silentScene.CreateObject("Victim").AddComponent<TestClient>();
        std::vector<DisconnectReason> ended;
        victim.disconnected = [&](DisconnectReason reason) { ended.push_back(reason); };
        silentScene.Start();
        victim.UseServer(server.Port());
        // Created per case, so the counts below start from zero.
        ErrorLines errors;
        int answers = 0;
        double expiredAt = -1;
        victim.Send(Request("x"), [&](const ProtocolPtr& answer) {
            ++answers;
            // Stays at -1 if a real answer arrives, and the check of the expiry time then fails.
            expiredAt = answer == nullptr ? silentScene.Time().TimeSinceStart() : expiredAt;
        });
        // The request goes out in the first frame that finds the connection standing.
        double sentAt = -1;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        // Waits for both the request to leave and the announced bytes to arrive. For the peer that
        // sends nothing the second part holds from the start.
        while (!(sentAt >= 0 && victim.ReceivedBytes() == peer.bytesBeforeSilence) &&
               std::chrono::steady_clock::now() < deadline) {
            silentScene.RunFrame();
            if (sentAt < 0 && victim.IsConnected() && victim.Parked() == 0) {
                sentAt = silentScene.Time().TimeSinceStart();
            }
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(victim.IsConnected());
        const double silentFrom = silentScene.Time().TimeSinceStart();

        // Nothing more arrives: the frames run back to back through minutes of scene time.
        while (ended.empty() && silentScene.Time().TimeSinceStart() - silentFrom < 120) {
            // Gives up at 120 s, twice the expected time, so a cut that does not come fails the
            // check below instead of looping on.
            silentScene.RunFrame();
        }
        EXPECT_NEAR(silentScene.Time().TimeSinceStart() - silentFrom, 60, 2 * kFrame);
        silentScene.RunFrames(10);
        // The one call is the expiry with a null answer; the cut 30 s later does not call again.
        // The expired request still counts as owed, since otherwise there would be no reason to
        // cut a quiet connection.
        EXPECT_EQ(answers, 1);
        EXPECT_NEAR(expiredAt - sentAt, 30, 2 * kFrame);
        EXPECT_EQ(ended, (std::vector<DisconnectReason>{Server_Disconnect}));
        EXPECT_EQ(errors.Count("no byte from the server for 60 s while a request waits"), 1u);
        EXPECT_FALSE(victim.IsConnected());
    }
}

TEST_F(PacketClientTest, AQuietConnectionThatOwesNothingStays) {
    LoopbackServer server([](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        Write(socket, ObjectPacket(AnswerTo(*reader.Next())));
        reader.Next();
    });
    client->UseServer(server.Port());
    bool answered = false;
    client->Send(Request("x"), [&](const ProtocolPtr&) { answered = true; });
    ASSERT_TRUE(PumpUntil([&] { return answered; }));

    // Three times the idle time passes back to back, and -1 means that no cut came. The request
    // has been answered, so silence alone must not end the connection.
    EXPECT_EQ(SceneSecondsUntilCut(scene.Time().TimeSinceStart(), 3 * client->IdleSeconds), -1);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(reasons.empty());
}

TEST_F(PacketClientTest, AHeaderLeftIncompleteIsCutAfterTheIdleTime) {
    LoopbackServer server([](asio::ip::tcp::socket& socket) {
        ObjectReader reader(socket);
        Write(socket, ObjectPacket(AnswerTo(*reader.Next())));
        // Five of the 11 header bytes. The request is already answered, so the unfinished header
        // is the one thing left that can trigger the cut.
        Write(socket, std::vector<uint8_t>{0xFF, 0xFE, 0x01, 0x00, 0x00});
        reader.Next();
    });
    client->UseServer(server.Port());
    client->IdleSeconds = 1;
    ErrorLines errors;
    double answeredAt = -1;
    client->Send(Request("x"),
                 [&](const ProtocolPtr&) { answeredAt = scene.Time().TimeSinceStart(); });
    ASSERT_TRUE(PumpUntil([&] { return answeredAt >= 0; }));

    // Timed from the answer's callback, as the test cannot see when the last byte came in; hence
    // three frames of tolerance.
    EXPECT_NEAR(SecondsUntilCut(answeredAt), 1, 3 * kFrame);
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Server_Disconnect}));
    EXPECT_EQ(errors.Count("a packet header is still incomplete after 1 s"), 1u);
}

// Neither accepted nor refused, the attempt has to be ended by the client's own limit. It must
// return to idle, the state from which a later Send connects again.
TEST_F(PacketClientTest, AConnectThatDoesNotFinishIsCutAfterTheConnectTime) {
    const NetTest::UnansweringLoopbackPort unanswering;
    client->UseServer(unanswering.Port());
    client->ConnectSeconds = 1;
    ErrorLines errors;
    const double sentAt = scene.Time().TimeSinceStart();
    client->Send(Request("x"), [](const ProtocolPtr&) {});

    EXPECT_NEAR(SecondsUntilCut(sentAt), 1, 2 * kFrame);
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Cannnot_Connect}));
    EXPECT_EQ(errors.Count("did not accept the connection within 1 s"), 1u);
    EXPECT_EQ(client->State(), NetIdle);
}

// The peer talks all the time, so the connection is never silent, but reads nothing: the
// queue fills to its bound, sends are refused, and once it has stayed full for the idle
// time the connection is cut, so the client stops reporting itself connected.
TEST_F(PacketClientTest, APeerThatDoesNotReadFillsABoundedQueueThenIsCut) {
    // Cleared by the test and read by the server's thread. The loop can also end earlier, when
    // writing throws after the client has cut the connection.
    std::atomic<bool> talking{true};
    LoopbackServer server([&](asio::ip::tcp::socket& socket) {
        const std::vector<uint8_t> chatter = ObjectPacket(GI::IGAuthedAck{});
        while (talking) {
            Write(socket, chatter);
            std::this_thread::sleep_for(1ms);
        }
    });
    client->UseServer(server.Port());
    client->WriteQueueBytes = 64 * kKiB;
    client->IdleSeconds = 5;
    ErrorLines errors;
    client->Send(Request("open"), [](const ProtocolPtr&) {});
    ASSERT_TRUE(PumpUntil([&] { return client->IsConnected() && client->Parked() == 0; }));

    int refused = 0;
    std::size_t peakQueued = 0;
    // Twenty requests a frame with 3000 characters each come to about 60,000 bytes, close to the
    // 65,536 of the bound, so the queue fills soon after the socket stops taking data.
    const std::string filler(3000, 'f');
    ASSERT_TRUE(PumpUntil([&] {
        // The connection is checked before each Send, because sending on an idle client would open
        // a new connection and blur the result.
        for (int i = 0; i < 20 && client->IsConnected(); ++i) {
            refused += client->Send(Request(filler), [](const ProtocolPtr&) {}) == 0 ? 1 : 0;
        }
        peakQueued = std::max(peakQueued, client->QueuedBytes());
        return !reasons.empty();
    }));
    scene.RunFrames(10);
    talking = false;

    EXPECT_GT(refused, 0);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_LE(peakQueued, client->WriteQueueBytes);
    // Many sends are refused, but the log mentions it once.
    EXPECT_EQ(errors.Count("not sent:"), 1u);
    EXPECT_EQ(errors.Count("has read nothing for 5 s and the write queue is full"), 1u);
    // The absence of these two messages shows that the cut came from the full queue, not from
    // silence or from a request too large for it.
    EXPECT_EQ(errors.Count("no byte from the server"), 0u);
    EXPECT_EQ(errors.Count("does not fit"), 0u);
    EXPECT_EQ(reasons, (std::vector<DisconnectReason>{Server_Disconnect}));
    // The worker drops what was queued once it closes the socket.
    EXPECT_TRUE(PumpUntil([&] { return client->QueuedBytes() == 0; }));
}

// Show and Hide keep a count, and a Hide without a Show must not push it below zero. The calls
// give 0, 1, 2, 1, 0, 1. Starting from -1 instead, the two Shows would reach just 1, and the next
// Hide would take the indicator down too early.
TEST_F(PacketClientTest, WaitIndicatorStaysUpUntilTheLastHide) {
    auto& indicator = scene.CreateObject("Spinner");
    indicator.SetActive(false);
    client->obj_wait = &indicator;

    client->Hide();
    EXPECT_FALSE(indicator.ActiveSelf());
    client->Show();
    client->Show();
    client->Hide();
    EXPECT_TRUE(indicator.ActiveSelf());
    client->Hide();
    EXPECT_FALSE(indicator.ActiveSelf());
    client->Show();
    EXPECT_TRUE(indicator.ActiveSelf());
}

}  // namespace
