/*
 * Checks a random source that repeats its sequence for a given seed and may be drawn from by
 * several threads at once. The sequence tests run two sources side by side instead of storing
 * expected numbers. The threaded tests rely on the call counter, which seeding sets back to zero,
 * to show that no draw was lost.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "mathlib/seeded_random.hpp"
#include "mathlib/utility/utility.hpp"
#include "platform/core/random_source.hpp"

namespace {

using GameCore::SeededRandom;

// Hello: the first draw without a seed seeds with 1024 and yields 0; later draws are random.
TEST(SeededRandom, HelloFirstDrawWithoutSeed) {
    SeededRandom source;
    EXPECT_FALSE(source.IsSeeded());
    EXPECT_EQ(source.Range(5.0f, 10.0f), 0.0f);
    EXPECT_TRUE(source.IsSeeded());
    const float drawn = source.Range(5.0f, 10.0f);

    SeededRandom seeded;
    seeded.SetSeed(SeededRandom::kDefaultSeed);
    // The first number after seeding by hand equals the second draw of the unseeded source, so the
    // initial 0 took nothing from the sequence. That 0 also lies outside the requested range.
    EXPECT_EQ(seeded.Range(5.0f, 10.0f), drawn);
    EXPECT_GE(drawn, 5.0f);
    EXPECT_LT(drawn, 10.0f);
}

TEST(SeededRandom, SameSeedSameSequence) {
    SeededRandom a;
    SeededRandom b;
    a.SetSeed(42);
    b.SetSeed(42);
    for (int i = 0; i < 100; ++i) {
        const std::int32_t value = a.Range(-3, 4);
        EXPECT_EQ(value, b.Range(-3, 4));
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
    }
    // Every draw adds one, and seeding again starts the count over.
    EXPECT_EQ(a.CallCount(), 100);
    a.SetSeed(42);
    EXPECT_EQ(a.CallCount(), 0);
    EXPECT_EQ(a.OriginThreadID(), std::this_thread::get_id());
}

TEST(SeededRandom, IntegerRangeEdges) {
    SeededRandom source;
    source.SetSeed(7);
    EXPECT_EQ(source.Range(3, 3), 3);
    EXPECT_EQ(source.Range(4, 3), 4) << "an empty range gives its min, as the engine's source";
    Engine::RandomSource engine;
    EXPECT_EQ(engine.Range(4, 3), 4);
    // This range is 4294967295 wide, more than a signed 32-bit integer holds, so its width must
    // not be computed in that type. The upper end stays excluded even here.
    const std::int32_t wide = source.Range(std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<std::int32_t>::max());
}

TEST(SeededRandom, ManyThreadsDrawAtOnce) {
    SeededRandom source;
    source.SetSeed(99);
    constexpr int kThreads = 4;
    constexpr int kDraws = 2000;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&source] {
            for (int i = 0; i < kDraws; ++i) {
                const float f = source.Range(0.0f, 1.0f);
                const std::int32_t n = source.Range(0, 10);
                // A failed ASSERT leaves only this thread's lambda, so the remaining draws are
                // skipped and the total below comes up short too.
                ASSERT_TRUE(f >= 0.0f && f < 1.0f);
                ASSERT_TRUE(n >= 0 && n < 10);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Two draws per round: 4 * 2000 * 2 = 16000. An unguarded counter could lose increments when
    // threads overlap.
    EXPECT_EQ(source.CallCount(), kThreads * kDraws * 2);
}

TEST(Utility, SharedSourceFromManyThreads) {
    // Seeding first restarts the shared counter, so draws made by other tests do not count towards
    // the 4 * 500 * 2 = 4000 expected below.
    GameCore::Utility::SetRandomSeed(5);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                GameCore::Utility::RandomRange(0, 100);
                GameCore::Utility::RandomRange(-1.0f, 1.0f);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(GameCore::Utility::Random().CallCount(), 4000);
}

}  // namespace
