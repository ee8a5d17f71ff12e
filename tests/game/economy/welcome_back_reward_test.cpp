// The welcome-back reward over whole starts: an absence is paid once and at most the cap,
// however the wall clock moves between starts, when the app is hidden and shown, and when
// a write of a paying start fails or the process is killed at it.
#include "game/economy/welcome_back_reward.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

#include "game/economy/earnings_meter.hpp"
#include "game/economy/welcome_back_entry.hpp"
#include "game/save_data_json.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "tables/table_manager.hpp"
#include "tests/game/economy/write_fault_vfs.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/statics.hpp"
#include "tests/tables/rows.hpp"

namespace Tycoon::Testing {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kStart = 1'800'000'000;
// The road of the small balance below earns 420 coins a minute (6 cars at 70 coins): two
// hours (the cap) pay 50,400 coins. The rate stored with the time is not what pays.
constexpr std::int32_t kPerMinute = 420;
constexpr double kRate = 12.0;
constexpr std::int64_t kPay = 35;
constexpr std::int32_t kCapPay = kPerMinute * 120;

// Stations 1, 4 and 7 of a fresh record at 6 s a car (6 cars a minute each) and 20 coins
// a car each, the road's end 10.
void LoadSmallBalance() {
    using namespace TBL::Testing;
    Engine::Testing::ResetStatics();
    for (int station = 1; station <= 9; ++station) {
        Base::Add(BaseRow(station, static_cast<std::int16_t>((station - 1) / 3 + 1), "S"));
    }
    for (const std::int32_t key : {0, 1}) {
        Type1::Add(LevelRow<Type1>(key, 100, 6));
        Type2::Add(LevelRow<Type2>(key, 100, 6));
        Type3::Add(LevelRow<Type3>(key, 100, 6));
    }
    for (const std::int32_t key : {0, 1}) {
        auto pay = std::make_shared<Upgrade::Values>();
        pay->Index = key;
        pay->StepType01 = pay->StepType02 = pay->StepType03 = key == 1 ? 20 : 0;
        pay->StepType04 = key == 0 ? 10 : 0;
        Upgrade::Add(pay);
    }
}

class WelcomeBackStarts : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Log::SetEcho(false);
        SetWallClock([this] { return clock; });
        LoadSmallBalance();
    }
    void TearDown() override {
        StopWriteFaults();
        game.reset();
        SetWallClock(nullptr);
        SaveTest::TearDown();
    }

    // Ends the running game, if any, and starts a new one on the stored save.
    void StartGame() {
        game.reset();
        Engine::Services::UseDataFolder(data);
        game = std::make_unique<Engine::Scene>();
        Engine::SceneObject& object = game->CreateObject("Game");
        owner = &object.AddComponent<SaveManager>();
        object.AddComponent<EarningsMeter>();
        reward = &object.AddComponent<WelcomeBackReward>();
        game->Start();
        game->RunFrame();
    }
    // A payout while playing: the coins change and the record is saved.
    void Earn(std::int32_t coins) {
        owner->saveData.Coin.SetValue(owner->saveData.Coin.Value() + coins);
        owner->SaveData();
    }
    void StoreAway(std::int64_t savedAt) {
        Store().SetString(SaveManager::AWAY_DATA, EncodeAwayRecord({savedAt, kRate, kPay}));
    }
    std::int32_t StoredCoins() {
        return SaveDataFromJson(SafePrefs::GetString(SaveManager::SAVE_DATA, "{}")).Coin.Value();
    }
    std::int64_t StoredSavedAt() {
        const auto away = DecodeAwayRecord(Store().GetString(SaveManager::AWAY_DATA, ""));
        return away ? away->savedAt : -1;
    }

    std::int64_t clock = kStart;
    std::filesystem::path data = dir.Path();
    std::unique_ptr<Engine::Scene> game;
    SaveManager* owner = nullptr;
    WelcomeBackReward* reward = nullptr;
};

TEST_F(WelcomeBackStarts, AClockMovedBackAndForthPaysEachAbsenceOnceAndAtMostTheCap) {
    StoreAway(kStart);
    struct Step {
        std::int64_t clock;
        std::int32_t paid;
    };
    const Step steps[] = {
        {kStart - 3 * kHour, 0},        // set back three hours: the stored time is ahead
        {kStart + 30, 0},               // right again, half a minute later: too short
        {kStart + 3 * kHour, kCapPay},  // three hours away pay the two-hour cap
        {kStart + 1 * kHour, 0},        // set back again
        {kStart + 3 * kHour + 30, 0},   // and forward to just after the paid time
        {kStart + 3 * kHour + kHour / 2, kPerMinute * 59 / 2},  // 29.5 minutes after the last save
        {kStart - 10 * kHour, 0},
        {kStart + 4 * kHour, kPerMinute * 30},
    };
    std::int64_t coins = 0;
    std::int64_t latest = kStart;
    for (const Step& step : steps) {
        clock = step.clock;
        StartGame();
        SCOPED_TRACE("clock at " + std::to_string(step.clock - kStart) + " s");
        EXPECT_EQ(reward->Paid(), step.paid);
        coins += step.paid;
        Earn(1);
        coins += 1;
        latest = std::max(latest, clock);
        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_EQ(StoredSavedAt(), latest) << "the stored time never goes back";
    }
}

TEST_F(WelcomeBackStarts, HiddenThenShownPaysTheTimeHiddenOnce) {
    StoreAway(kStart);
    StartGame();
    Earn(5);
    Engine::Services::App().SetHidden(true);
    EXPECT_EQ(StoredSavedAt(), kStart) << "hiding starts the absence";
    clock += 3 * kHour / 4;
    Engine::Services::App().SetHidden(false);
    EXPECT_EQ(reward->Paid(), kPerMinute * 45);
    EXPECT_EQ(StoredCoins(), 5 + kPerMinute * 45);

    Engine::Services::App().SetHidden(true);
    clock -= 2 * kHour;
    Engine::Services::App().SetHidden(false);
    EXPECT_EQ(reward->Paid(), 0) << "a clock set back while hidden pays nothing";
    Engine::Services::App().SetHidden(true);
    clock += 2 * kHour + 5 * kHour;
    Engine::Services::App().SetHidden(false);
    EXPECT_EQ(reward->Paid(), kCapPay);
    EXPECT_EQ(StoredCoins(), 5 + kPerMinute * 45 + kCapPay);

    StartGame();
    EXPECT_EQ(reward->Paid(), 0) << "the next start finds the absence paid";
}

TEST_F(WelcomeBackStarts, ADamagedStoredTimePaysAtMostTheCap) {
    Store().SetString(SaveManager::AWAY_DATA,
                      R"({"savedAt":-9223372036854775808,"carsPerMinute":1e300,"payPerCar":35})");
    StartGame();
    EXPECT_EQ(reward->Paid(), kCapPay) << "the cap at the road's rate; the stored rate is not paid";
    EXPECT_EQ(StoredSavedAt(), clock);
}

// A paying start where the n-th write to the store fails or kills the process: afterwards
// the store holds either the paid record with the absence marked, or neither.
struct Fault {
    const char* name;
    WriteFault fault;
};

class WelcomeBackWriteFaults : public WelcomeBackStarts,
                               public ::testing::WithParamInterface<Fault> {
protected:
    // Runs a paying start that stops at write `nth`; false when it needed fewer writes.
    bool StartFaultingAt(int nth) {
        if (GetParam().fault == WriteFault::kFail) {
            FaultAtWrite(nth, WriteFault::kFail);
            StartGame();
            const bool reached = WritesSeen() >= nth;
            StopWriteFaults();
            game.reset();
            return reached;
        }
        const pid_t child = fork();
        if (child == 0) {
            FaultAtWrite(nth, WriteFault::kKill);
            StartGame();
            game.reset();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == kKilledStatus;
    }
};

TEST_P(WelcomeBackWriteFaults, PaysOnceOrNotAtAll) {
#ifdef __EMSCRIPTEN__
    if (GetParam().fault == WriteFault::kKill) {
        GTEST_SKIP() << "the web build has no child processes to kill";
    }
#endif
    int faults = 0;
    for (int nth = 1; nth < 200; ++nth) {
        Engine::Services::Reset();
        data = dir / ("run-" + std::to_string(nth));
        Engine::Services::UseDataFolder(data);
        SafePrefs::SetString(SaveManager::SAVE_DATA, SaveDataToJson(SaveData()));
        StoreAway(kStart - 3 * kHour);
        Engine::Services::Reset();
        if (!StartFaultingAt(nth)) {
            break;
        }
        ++faults;
        SCOPED_TRACE("stopped at write " + std::to_string(nth));
        Engine::Services::UseDataFolder(data);
        const bool paid = StoredCoins() == kCapPay && StoredSavedAt() == kStart;
        const bool unpaid = StoredCoins() == 0 && StoredSavedAt() == kStart - 3 * kHour;
        EXPECT_TRUE(paid || unpaid)
            << "coins " << StoredCoins() << ", away since " << StoredSavedAt() - kStart;
        StartGame();
        EXPECT_EQ(owner->saveData.Coin.Value(), kCapPay) << "paid exactly once in all";
    }
    EXPECT_GT(faults, 0) << "a paying start writes to the store";
}

INSTANTIATE_TEST_SUITE_P(Writes, WelcomeBackWriteFaults,
                         ::testing::Values(Fault{"Fail", WriteFault::kFail},
                                           Fault{"Kill", WriteFault::kKill}),
                         Engine::Testing::CaseName{});

}  // namespace
}  // namespace Tycoon::Testing
