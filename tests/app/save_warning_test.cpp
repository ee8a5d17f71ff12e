// The banner that tells the player what the log says about the save: saves that fail on a
// full disk or a read-only store, and a damaged store that was moved aside.
#include "app/assembly/save_warning.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/save_manager.hpp"
#include "platform/log/log.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Testing::kKiB;

// Each test starts the game, drives saves through Owner() and reads the banner through Shown().
// How the store behaves is set by installing another one, or by preparing its folder or file
// before the game starts.
class SaveWarningTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        SaveTest::SetUp();
    }

    // Kept out of SetUp so that a test can first prepare the folder or file the game will meet.
    // The panel is created hidden, since the banner steps aside while it shows.
    void StartGame() {
        owner_ = &scene_.CreateObject("SaveManager").AddComponent<SaveManager>();
        panel_ = &scene_.CreateObject("Panel");
        panel_->SetActive(false);
        warning_ = &AddSaveWarning(scene_, {panel_});
        scene_.Start();
        scene_.RunFrame(0.1f);
    }
    // What the banner says, or "" while it is hidden.
    std::string Shown() {
        // The frame lets the banner take up what the test has just done. Each call therefore also
        // moves the scene on by 0.1 seconds.
        scene_.RunFrame(0.1f);
        const Engine::SceneObject* banner = warning_->banner.Get();
        return banner != nullptr && banner->ActiveInHierarchy() ? warning_->label->text : "";
    }
    SaveManager& Owner() { return *owner_; }
    void UseStore(Engine::PreferenceStore::Access access) {
        Engine::Services::Install(
            std::make_unique<Engine::PreferenceStore>(Store().File(), access));
    }
    void Tap() { warning_->dismiss->Click(); }

    Engine::Scene scene_;

private:
    // Both pointers refer to components held by the scene and stay null until StartGame(), so
    // Owner(), Shown() and Tap() must not be called before it.
    SaveManager* owner_ = nullptr;
    SaveWarning* warning_ = nullptr;

protected:
    // A panel the banner steps aside for.
    Engine::SceneObject* panel_ = nullptr;
};

TEST_F(SaveWarningTest, HelloHiddenWhileSavesSucceed) {
    StartGame();
    Owner().SaveData();
    EXPECT_EQ(Shown(), "");
}

TEST_F(SaveWarningTest, AReadOnlyStoreShowsTheWarningUntilASaveSucceeds) {
    StartGame();
    // Held as a copy, because it is used again after the store it came from has been replaced.
    const auto file = Store().File();
    Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(
        file, Engine::PreferenceStore::Access::kReadOnly));
    Owner().SaveData();
    EXPECT_EQ(Shown(), "Progress is not being saved: the save file is read-only");
    Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(file));
    Owner().SaveData();
    EXPECT_EQ(Shown(), "");
}

TEST_F(SaveWarningTest, ATapHidesTheWarningUntilItsMessageComesBack) {
    StartGame();
    UseStore(Engine::PreferenceStore::Access::kReadOnly);
    Owner().SaveData();
    ASSERT_EQ(Shown(), "Progress is not being saved: the save file is read-only");
    Tap();
    EXPECT_EQ(Shown(), "");
    // A second failure with the same message does not bring a dismissed banner back.
    Owner().SaveData();
    EXPECT_EQ(Shown(), "");

    // The save that succeeds in between ends the first failure, so the same message counts as new
    // afterwards.
    UseStore(Engine::PreferenceStore::Access::kReadWrite);
    Owner().SaveData();
    UseStore(Engine::PreferenceStore::Access::kReadOnly);
    Owner().SaveData();
    EXPECT_EQ(Shown(), "Progress is not being saved: the save file is read-only");
}

TEST_F(SaveWarningTest, TheWarningStepsAsideWhileAPanelItWouldCoverShows) {
    StartGame();
    UseStore(Engine::PreferenceStore::Access::kReadOnly);
    Owner().SaveData();
    // No save runs between hiding and showing the panel: the message must outlast the time it is
    // covered.
    panel_->SetActive(true);
    EXPECT_EQ(Shown(), "");
    panel_->SetActive(false);
    EXPECT_EQ(Shown(), "Progress is not being saved: the save file is read-only");
}

TEST_F(SaveWarningTest, AFullDiskShowsTheWarningUntilASaveSucceeds) {
    Engine::Testing::ScopedTmpfs disk(dir / "disk", 256 * kKiB);
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    // The folder is chosen before StartGame() so that the game's saves land on the small disk.
    Engine::Services::UseDataFolder(dir / "disk");
    StartGame();
    // One save must succeed while there is room, so that the later message can only come from the
    // filled disk.
    Owner().saveData.Coin.SetValue(10);
    Owner().SaveData();
    ASSERT_EQ(Shown(), "");
    {
        std::ofstream filler(dir / "disk" / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // The flush pushes each block out of the stream's buffer, so a full disk ends the loop.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    // The first save after the fill need not fail: each pass changes the coins and saves again,
    // from 11 to 199, so at most 189 times.
    for (int coins = 11; coins < 200 && Shown().empty(); ++coins) {
        Owner().saveData.Coin.SetValue(coins);
        Owner().SaveData();
    }
    EXPECT_EQ(Shown(), "Progress is not being saved: the disk is full");
    std::filesystem::remove(dir / "disk" / "filler");
    Owner().SaveData();
    EXPECT_EQ(Shown(), "");
}

TEST_F(SaveWarningTest, AStoreMovedAsideIsNamedOnScreenForAWhile) {
    std::ofstream(dir / "preferences.db") << std::string(4096, 'x');
    StartGame();
    EXPECT_NE(Shown().find("preferences.db.damaged-1"), std::string::npos);
    // StartGame() and Shown() have already run a frame each, so these steps carry the scene past
    // the end of the notice.
    for (double t = 0; t < SaveWarning::kNoticeSeconds; t += 0.1) {
        scene_.RunFrame(0.1f);
    }
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace Tycoon::Scene
