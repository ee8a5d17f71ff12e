// A tampered record meets the game's balance tables: every value outside what the game can
// use is brought into range when the record loads, with one warning line per field.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "game/economy/station_levels.hpp"
#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "game/save_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "tables/drive_unit_loader.hpp"
#include "tables/table_manager.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Loads a stored record against the shipped tables and gathers the warning lines logged meanwhile.
// The tables have to be in place before Load(), because the upper limits of levels and best prices
// depend on which rows exist.
class SaveDomainTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Log::SetEcho(false);
        TBL::DriveUnit::Loader loader;
        loader.Init();
        loader.ExcelLoad(TYCOON_SHIPPED_TABLES, "", 0);
        TBL::TableManager::isLoaded = true;
    }

    // Stores the text first, since the new SaveManager reads it as soon as it is added, without a
    // scene start. The reference belongs to the scene and dangles once Load() is called again.
    SaveManager& Load(const std::string& stored) {
        SafePrefs::SetString(SaveManager::SAVE_DATA, stored);
        scene = std::make_unique<Engine::Scene>();
        return scene->CreateObject("SaveManager").AddComponent<SaveManager>();
    }

    // Declared before the sink that writes to it, so that it is built earlier and destroyed later
    // than the sink.
    std::vector<std::string> warnings;
    Engine::ScopedLogSink sink{[this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    }};
    std::unique_ptr<Engine::Scene> scene;
};

TEST_F(SaveDomainTest, OutOfRangeValuesComeIntoTheirDomainWithOneLineEach) {
    SaveManager& owner =
        Load(R"({"Coin":{"Value":-5},"Car":{"Value":12},"AdCount":{"Value":-1},)"
             R"("Step1":{"Value":2147483647},"Step2":{"Value":-7},"Step2Up":{"Value":2147483647},)"
             R"("BestPrice":{"Value":2147483647},"OfficeChange03":{"Value":9}})");
    // Car is the control among the eight fields: its 12 is in range and has to come through
    // untouched, while the other seven are corrected.
    const SaveData& record = owner.saveData;
    EXPECT_EQ(owner.StartedFrom(), SaveManager::Start::kSavedRecord);
    EXPECT_EQ(record.Coin.Value(), 0);
    EXPECT_EQ(record.Car.Value(), 12);
    EXPECT_EQ(record.AdCount.Value(), 0);
    // -1 is the level of a closed station and the lowest one allowed, so -7 rises to it and not to
    // 0.
    EXPECT_EQ(record.Step2.Value(), -1);
    EXPECT_EQ(record.OfficeChange03.Value(), 5);
    // Station 1 stands at its last level: its row exists, the next one does not.
    const std::int32_t type = TBL::TableManager::GetDriveUnit(1)->type;
    // A level reads the row one above it, so the highest usable level is the last row's key minus
    // 1. Without the correction, adding 1 to the stored maximum would overflow.
    EXPECT_TRUE(FindLevelRow(type, record.Step1.Value() + 1));
    EXPECT_FALSE(FindLevelRow(type, record.Step1.Value() + 2));
    // The payout row of the unlock level exists; every best price has been found.
    EXPECT_TRUE(TBL::TableManager::GetUpgrade(record.Step2Up.Value() + 1));
    EXPECT_TRUE(TBL::TableManager::GetBestPrice(record.BestPrice.Value()));
    EXPECT_FALSE(TBL::TableManager::GetBestPrice(record.BestPrice.Value() + 1));

    ASSERT_EQ(warnings.size(), 7u);
    for (const char* field :
         {"Coin", "AdCount", "Step1", "Step2", "Step2Up", "BestPrice", "OfficeChange03"}) {
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [field](const std::string& line) {
                                    // The spaces around the name keep Step2 from also matching the
                                    // line about Step2Up.
                                    return line.find(std::string(" ") + field + " ") !=
                                           std::string::npos;
                                }),
                  1)
            << field;
    }
}

TEST_F(SaveDomainTest, ARecordInsideItsDomainLoadsUnchangedAndSilently) {
    SaveData valid;
    // Coins may fill the whole 32-bit range, so the largest value is no reason for a warning. The
    // fields not set here keep their defaults, which have to pass silently too.
    valid.Coin.SetValue(kMax);
    valid.Step5.SetValue(3);
    valid.Step3Up.SetValue(1);
    valid.OfficeChange01.SetValue(1);
    const SaveManager& owner = Load(SaveDataToJson(valid));
    EXPECT_EQ(owner.saveData.Coin.Value(), kMax);
    EXPECT_EQ(owner.saveData.Step5.Value(), 3);
    EXPECT_EQ(owner.saveData.Step3Up.Value(), 1);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Tycoon
