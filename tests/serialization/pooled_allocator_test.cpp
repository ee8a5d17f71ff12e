/*
 * Checks that MakePooled reuses the memory of dropped objects and that objects may outlive the
 * thread they were made on.
 */
#include "serialization/pooled_allocator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "serialization/idlbase.hpp"
#include "serialization/packet_buffer.hpp"
#include "serialization/protocol_broker.hpp"
#include "tests/serialization/packet_bytes.hpp"

namespace {

// The string member makes a skipped constructor or destructor matter, which a plain integer would
// not.
struct Row {
    int64_t id = 0;
    std::string name;
};

}  // namespace

TEST(PooledAllocator, ADroppedObjectsBlockIsTakenByTheNextOne) {
    auto first = Vorel::MakePooled<Row>();
    const void* block = first.get();
    // No other Row may be made between this reset and the next MakePooled, or that one could take
    // the block.
    first.reset();
    const auto second = Vorel::MakePooled<Row>();
    EXPECT_EQ(second.get(), block);
    EXPECT_EQ(second->id, 0);
    EXPECT_TRUE(second->name.empty());
}

// The thread whose cache an object came from may end before the object is dropped, and
// the object may be dropped on a thread that ends right after.
TEST(PooledAllocator, ObjectsOutliveTheThreadThatMadeThemAndDieOnAnyThread) {
    idlbase_Init::Init();
    IDL::SystemDateTime sent;
    sent.wYear = 2031;
    const auto bytes = ObjectPacket(sent);
    std::shared_ptr<Vorel::Protocol> received;
    std::vector<std::shared_ptr<Row>> rows;
    std::thread maker([&] {
        Vorel::PacketBuffer stream;
        Vorel::Packet packet;
        stream.addBuffer(bytes, static_cast<int32_t>(bytes.size()));
        // A failure here leaves just the thread's lambda; the null check after the join then stops
        // the test.
        ASSERT_TRUE(stream.readPacket(packet));
        received = Vorel::ProtocolBroker::createProtocol(packet);
        for (int i = 0; i < 200; ++i) {
            rows.push_back(Vorel::MakePooled<Row>());
            rows.back()->name = std::string(40, static_cast<char>('a' + i % 26));
        }
    });
    maker.join();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(dynamic_cast<IDL::SystemDateTime&>(*received).wYear, 2031);
    received.reset();
    std::thread dropper([&] { rows.erase(rows.begin(), rows.begin() + 100); });
    dropper.join();
    // With the first 100 rows gone, the front is row 100: 100 % 26 = 22, which gives 'w'.
    EXPECT_EQ(rows.front()->name, std::string(40, 'a' + 100 % 26));
    rows.clear();
}
