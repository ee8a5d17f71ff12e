/*
 * Plays whole runs of the game against one preference store to check what SaveManager loads, saves
 * and reports. StartRun replaces the scene while the store stays, so a second call acts as a
 * restart that sees only what was saved. The record loads while the component is being added, so
 * stored text, hooks and keys must be in place before StartRun. Failures are provoked by writing
 * raw text into the store or by changing the key or the store, and are then read from `errors`,
 * StartedFrom or saveProblem.
 */
#include "game/save_manager.hpp"

#include <gtest/gtest.h>

#include "game/safe_prefs.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"

namespace Tycoon {
namespace {

using Engine::Testing::kKiB;

class SaveManagerTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Log::SetEcho(false);
    }

    // A fresh run of the game: a new scene whose save owner loads the stored record.
    SaveManager& StartRun() {
        // The assignment destroys the previous scene before the new owner is added, which would
        // otherwise count as a duplicate. A SaveManager reference from an earlier run must not be
        // used after this.
        scene = std::make_unique<Engine::Scene>();
        return scene->CreateObject("SaveManager").AddComponent<SaveManager>();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // scene goes while the sink still listens, and the sink goes before the list it writes to.
    std::vector<std::string> errors;
    Engine::ScopedLogSink sink{[this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    }};
    std::unique_ptr<Engine::Scene> scene;
};

// Hello: the first run starts from the defaults; what is saved comes back next run.
TEST_F(SaveManagerTest, HelloSaveRestartLoad) {
    SaveManager& first = StartRun();
    // Loading alone writes nothing; the entry appears with the first save.
    EXPECT_FALSE(SafePrefs::HasKey("savedata"));
    EXPECT_EQ(first.saveData.Coin.Value(), 0);
    EXPECT_EQ(first.saveData.Step2.Value(), -1);

    first.saveData.Coin.SetValue(250);
    first.saveData.Step2.SetValue(0);
    first.saveData.OfficeChange03.SetValue(2);
    first.SaveData();

    SaveManager& next = StartRun();
    EXPECT_EQ(next.saveData.Coin.Value(), 250);
    EXPECT_EQ(next.saveData.Step2.Value(), 0);
    EXPECT_EQ(next.saveData.OfficeChange03.Value(), 2);
    EXPECT_TRUE(errors.empty());
}

// Binds at its first run, as the screens do.
class CoinLabel : public Engine::Component {
public:
    std::vector<std::int32_t> shown;

protected:
    void OnFirstRun() override {
        // Subscribing reports the current value at once and then each change. The callback holds
        // `this`, so the subscription is tied to the label.
        SaveManager::s_Instance()
            ->saveData.Coin.Subscribe([this](std::int32_t coins) { shown.push_back(coins); })
            .TieTo(*this);
    }
};

TEST_F(SaveManagerTest, ComponentsBindToTheLoadedRecordWhateverTheirCreationOrder) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":70,"HasValue":true}})");
    scene = std::make_unique<Engine::Scene>();
    // The label is made before the save owner on purpose. It looks for the owner only in its first
    // run, which Start brings about when both exist, so it shows 70 and not a default 0 first.
    auto& label = scene->CreateObject("label").AddComponent<CoinLabel>();
    auto& manager = scene->CreateObject("SaveManager").AddComponent<SaveManager>();
    scene->Start();
    manager.saveData.Coin.SetValue(80);
    EXPECT_EQ(label.shown, (std::vector<std::int32_t>{70, 80}));
}

TEST_F(SaveManagerTest, AStoredRecordWithoutStep9LeavesItClosed) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":40,"HasValue":true}})");
    SaveManager& manager = StartRun();
    EXPECT_EQ(manager.saveData.Coin.Value(), 40);
    EXPECT_EQ(manager.saveData.Step9.Value(), -1);
}

// The duplicate loads a record of its own, but the first owner's record is the one served.
TEST_F(SaveManagerTest, ASecondSaveOwnerGoesAndTheFirstKeepsServing) {
    SaveManager& first = StartRun();
    first.saveData.Coin.SetValue(30);
    first.SaveData();
    // Left unsaved, so the two records can be told apart: the duplicate loads 30 from the store
    // while the first owner holds 31.
    first.saveData.Coin.SetValue(31);

    auto& duplicateObject = scene->CreateObject("SaveManager (2)");
    SaveManager& duplicate = duplicateObject.AddComponent<SaveManager>();
    // The duplicate is marked as destroyed while it is being added, but it can still be read until
    // the next frame removes it.
    EXPECT_TRUE(duplicateObject.IsDestroyed());
    EXPECT_EQ(duplicate.saveData.Coin.Value(), 30) << "its own steps run in the duplicate";
    scene->RunFrame();
    EXPECT_EQ(scene->Find("SaveManager (2)"), nullptr);
    EXPECT_EQ(SaveManager::s_Instance(), &first);
    EXPECT_EQ(first.saveData.Coin.Value(), 31) << "the duplicate touched only itself";
}

TEST_F(SaveManagerTest, StartupHooksRunInOrderBeforeTheRecordLoads) {
    std::vector<std::string> calls;
    // This hook stores the very record that the run must then load, so a Coin of 9 proves that
    // hooks come before loading.
    SaveManager::AddStartupHook("test", [&] {
        calls.push_back("tables");
        SafePrefs::SetString("savedata", R"({"Coin":{"Value":9,"HasValue":true}})");
    });
    SaveManager::AddStartupHook("second", [&] {
        calls.push_back("second");
        // A hook that throws costs one error line with its name; the load still goes ahead.
        throw std::runtime_error("no table resource");
    });
    SaveManager& manager = StartRun();
    EXPECT_EQ(calls, (std::vector<std::string>{"tables", "second"}));
    EXPECT_EQ(manager.saveData.Coin.Value(), 9) << "the hook ran before LoadData";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"second\" failed: no table resource"), std::string::npos);
}

// A record that cannot be decoded leaves the defaults, and is kept aside, exactly as
// stored, before the first save overwrites it.
TEST_F(SaveManagerTest, AnUndecodableRecordIsKeptAsideBeforeTheFirstOverwrite) {
    // Entry names are encrypted too, so raw text has to be put under the name that SafePrefs would
    // look up.
    const std::string name = SafePrefs::StoredName("savedata");
    for (const char* stored : {"not encrypted text", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(stored);
        // Both passes share one store. A backup left by the first would push the second one's to
        // "savedata.backup.2".
        Store().DeleteAll();
        errors.clear();
        Store().SetString(name, stored);

        SaveManager& manager = StartRun();
        EXPECT_EQ(manager.saveData.Coin.Value(), 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cannot be decoded"), std::string::npos) << errors[0];
        EXPECT_EQ(Store().GetString(name, ""), stored) << "loading changes nothing";

        manager.saveData.Coin.SetValue(5);
        // The first save moves the bad text aside and writes the new record. The second finds a
        // good record in its place and must not make another backup.
        manager.SaveData();
        manager.SaveData();
        EXPECT_EQ(Store().GetString("savedata.backup.1", ""), stored);
        EXPECT_FALSE(Store().HasKey("savedata.backup.2")) << "one backup per bad record";
        // The second line tells where the old text was put; the first came from loading.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[1].find("\"savedata.backup.1\""), std::string::npos) << errors[1];
        EXPECT_EQ(StartRun().saveData.Coin.Value(), 5);
    }
}

// The entry's name is encrypted with the key too: under another key the record is not
// found, is not overwritten, and comes back once the key is set again.
TEST_F(SaveManagerTest, ARecordUnderAnotherKeyWaitsForThatKey) {
    SaveManager& first = StartRun();
    first.saveData.Coin.SetValue(600);
    first.SaveData();
    {
        Engine::Testing::ScopedEnv otherKey{"TYCOON_SAVE_KEY", "0therKey0123456789abcdefghijklmn"};
        // The key is held in memory, so changing the variable has no effect until ReloadKey. That
        // is why it is called here and again after the block, once the variable has its old value
        // back.
        SafePrefs::ReloadKey();
        SaveManager& other = StartRun();
        EXPECT_EQ(other.saveData.Coin.Value(), 0);
        other.saveData.Coin.SetValue(3);
        // Goes to an entry with another name, so the record with 600 coins stays as it was.
        other.SaveData();
    }
    SafePrefs::ReloadKey();
    EXPECT_EQ(StartRun().saveData.Coin.Value(), 600);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SaveManagerTest, AnEarlierBackupIsNeverOverwritten) {
    const std::string name = SafePrefs::StoredName("savedata");
    // The first backup name is taken, so the damaged text must go to the next free number.
    Store().SetString("savedata.backup.1", "older");
    Store().SetString(name, "damaged");
    StartRun().SaveData();
    EXPECT_EQ(Store().GetString("savedata.backup.1", ""), "older");
    EXPECT_EQ(Store().GetString("savedata.backup.2", ""), "damaged");
}

TEST_F(SaveManagerTest, AFailedSaveIsLoggedAndKeepsTheStoredRecord) {
    SaveManager& manager = StartRun();
    manager.saveData.Coin.SetValue(1);
    manager.SaveData();
    // With a key that cannot be used the next save fails before it touches the stored record, so
    // the Coin of 1 is still there once the real key is loaded again.
    SafePrefs::Initialize("wrong length", "");
    manager.saveData.Coin.SetValue(2);
    manager.SaveData();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SaveData: the save record was not written"), std::string::npos);
    SafePrefs::ReloadKey();
    EXPECT_EQ(StartRun().saveData.Coin.Value(), 1);
}

// The steps build on each other: nothing is stored at first, then a run saves a record, then that
// record is overwritten with text that cannot be decoded.
TEST_F(SaveManagerTest, SaysWhatTheRunStartedFrom) {
    EXPECT_EQ(StartRun().StartedFrom(), SaveManager::Start::kFreshRecord);
    StartRun().SaveData();
    EXPECT_EQ(StartRun().StartedFrom(), SaveManager::Start::kSavedRecord);
    Store().SetString(SafePrefs::StoredName("savedata"), "damaged");
    EXPECT_EQ(StartRun().StartedFrom(), SaveManager::Start::kUndecodableRecord);
}

// A store that refuses writes (opened read-only here) makes the save problem a sentence
// for the player until a save goes through again.
TEST_F(SaveManagerTest, AFailingSaveSetsTheSaveProblemUntilASaveSucceeds) {
    SaveManager& manager = StartRun();
    manager.SaveData();
    std::vector<std::string> shown;
    // Subscribing reports the current problem at once, which gives the first empty string in
    // `shown`.
    auto subscription = manager.saveProblem.Subscribe(
        [&shown](const std::string& problem) { shown.push_back(problem); });
    // The path is taken before Install replaces the store it is asked from.
    const auto file = Store().File();
    Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(
        file, Engine::PreferenceStore::Access::kReadOnly));
    manager.saveData.Coin.SetValue(3);
    // Two failed saves in a row leave the same sentence in place, so the player is told once,
    // while the log gets an error line for each.
    manager.SaveData();
    manager.SaveData();
    Engine::Services::Install(std::make_unique<Engine::PreferenceStore>(file));
    manager.SaveData();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "", "Progress is not being saved: the save file is read-only", ""}));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(StartRun().saveData.Coin.Value(), 3);
}

// A data folder on a read-only disk: the stored record loads, the game plays, and every
// save tells the player that the folder is read-only.
TEST_F(SaveManagerTest, AReadOnlyDataFolderLoadsAndSaysEverySaveFails) {
    const auto folder = dir / "disk";
    Engine::Testing::ScopedTmpfs disk(folder, 256 * kKiB);
    // Mounting a file system may not be allowed where the tests run; the test is then skipped, not
    // failed.
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    Engine::Services::UseDataFolder(folder);
    SaveManager& before = StartRun();
    before.saveData.Coin.SetValue(77);
    before.SaveData();
    // The scene and the store are let go first, since Linux does not remount a file system
    // read-only while a file on it is open for writing.
    scene.reset();
    Engine::Services::Reset();
    ASSERT_TRUE(disk.MakeReadOnly());
    Engine::Services::UseDataFolder(folder);
    SaveManager& manager = StartRun();
    EXPECT_EQ(manager.saveData.Coin.Value(), 77);
    manager.saveData.Coin.SetValue(78);
    manager.SaveData();
    EXPECT_EQ(manager.saveProblem.Value(),
              "Progress is not being saved: the data folder is read-only");
}

// A store that cannot be opened is named with the reason, not taken for a bad record.
TEST_F(SaveManagerTest, AStoreThatCannotBeOpenedIsNotCalledAnUndecodableRecord) {
    Engine::Services::Reset();
    // A folder with the store's own file name makes opening fail without any change of
    // permissions.
    std::filesystem::create_directory(dir / "preferences.db");
    Engine::Services::UseDataFolder(dir.Path());
    SaveManager& manager = StartRun();
    // With no record read there is none to call bad, so the run counts as a fresh one.
    EXPECT_EQ(manager.StartedFrom(), SaveManager::Start::kFreshRecord);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("the save record cannot be read"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("a folder stands where the store should be"), std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].find("decoded"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Tycoon
