// tycoon-save, run as the player or support would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"
#include "tests/support/run_command.hpp"
#include "tests/support/temp_folder.hpp"

namespace Tycoon {
namespace {

using Engine::Testing::kMiB;

struct Result {
    int status;
    std::string out;
    std::string err;
};

using Engine::Testing::ReadFile;

// The tool runs as a separate process on the fixture's data folder, while the test reads and
// writes the same store in its own process through Store() and SafePrefs.
class SaveToolTest : public Testing::SaveTest {
protected:
    // The command line goes through a shell and the arguments are spliced in as they are, so
    // callers put paths in single quotes. Standard error goes to a file because Result keeps it
    // apart from the output that RunCommand returns.
    Result Run(const std::string& arguments) {
        std::string command = std::string(TYCOON_SAVE_TOOL) + " " + arguments + " --data-dir '" +
                              dir.Path().string() + "' 2>'" + (dir / "stderr").string() + "'";
        const auto run = Engine::Testing::RunCommand(command);
        // The shell truncates the file on each run, so err holds the messages of this run alone.
        return {run.status, run.output, ReadFile(dir / "stderr")};
    }

    // The temporary stream closes at the end of its statement, so the file is complete before a
    // tool process can open it. An existing file of that name is replaced.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    std::string StoredRaw() {
        return Store().GetString(SafePrefs::StoredName("savedata"), "<none>");
    }
};

// Hello: export a save, start afresh, import it back.
TEST_F(SaveToolTest, HelloExportResetImport) {
    SaveData record;
    record.Coin.SetValue(1234);
    record.Step5.SetValue(2);
    SafePrefs::SetString("savedata", SaveDataToJson(record));

    Result shown = Run("show");
    EXPECT_EQ(shown.status, 0) << shown.err;
    // The expected text spans a line break and its indentation, so this pins the layout of the
    // output as well as the value.
    EXPECT_NE(shown.out.find("\"Coin\": {\n    \"Value\": 1234"), std::string::npos) << shown.out;

    const auto backup = dir / "backup.json";
    EXPECT_EQ(Run("export '" + backup.string() + "'").status, 0);
    EXPECT_EQ(ReadFile(backup), SaveDataToJson(record));

    Result reset = Run("reset");
    EXPECT_EQ(reset.status, 0) << reset.err;
    EXPECT_FALSE(SafePrefs::HasKey("savedata"));
    Result none = Run("show");
    // A missing record is no failure for show: the status is 0, the notice goes to standard error
    // and a record of default values, such as -1 for Step2, goes to standard output.
    EXPECT_EQ(none.status, 0);
    EXPECT_NE(none.err.find("no save record"), std::string::npos);
    EXPECT_NE(none.out.find("\"Step2\": {\n    \"Value\": -1"), std::string::npos) << none.out;

    Result imported = Run("import '" + backup.string() + "'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(SafePrefs::GetString("savedata", ""), SaveDataToJson(record));
}

TEST_F(SaveToolTest, ABadImportChangesNothingAndSaysWhy) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":5,"HasValue":true}})");
    const std::string before = StoredRaw();
    // Each file is paired with a part of the message it must cause. The names become paths only in
    // the loop, after the files below are written.
    const std::pair<std::string, std::string> cases[] = {
        {"broken.json", "not valid JSON"},
        {"list.json", "not a JSON object"},
        {"shape.json", "\"Coin\" has a \"Value\" that is not an integer"},
        {"empty.json", "none of the record's members"},
        {"config.json", "none of the record's members"},
    };
    WriteFile("empty.json", "{}");
    // This is also the name under which the tool looks for its settings in the data folder, as
    // ShowNamesTheRealCause relies on, so the file is present during every run below and not only
    // for its own case.
    WriteFile("config.json", R"({"save_key":"0therKey0123456789abcdefghijklmn"})");
    WriteFile("broken.json", R"({"Coin":{"Value":)");
    WriteFile("list.json", "[]");
    WriteFile("shape.json", R"({"Coin":{"Value":"lots"}})");
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        Result result = Run("import '" + (dir / file).string() + "'");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
        EXPECT_EQ(StoredRaw(), before);
    }
    Result missing = Run("import '" + (dir / "missing.json").string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
    EXPECT_EQ(StoredRaw(), before);
}

TEST_F(SaveToolTest, AnUndecodableRecordIsReportedAndKeptAsideOnImport) {
    // Writing through Store() skips the encoding that SafePrefs applies, so the entry has the
    // right name but a value that cannot be decoded.
    Store().SetString(SafePrefs::StoredName("savedata"), "damaged");
    Result shown = Run("show");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.err.find("cannot decode the save record"), std::string::npos) << shown.err;
    EXPECT_EQ(Run("export '" + (dir / "out.json").string() + "'").status, 1);
    // A failed export must not leave a file that could be taken for a backup.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));

    Result imported =
        Run("import '" +
            WriteFile("good.json", R"({"Step1":{"Value":0,"HasValue":true}})").string() + "'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    // The backup has a plain name, not one made by StoredName, and holds the old raw text
    // unchanged, so even a record that cannot be decoded is preserved.
    EXPECT_EQ(Store().GetString("savedata.backup.1", ""), "damaged");
    EXPECT_EQ(SaveDataFromJson(SafePrefs::GetString("savedata", "")).Step1.Value(), 0);
}

// The record an import replaces is kept, and neither a reset nor an imported record is
// paid for the old game's time away.
TEST_F(SaveToolTest, ImportKeepsTheReplacedRecordAndBothForgetTheOldAbsence) {
    constexpr const char* kAway = R"({"savedAt":1,"carsPerMinute":12.0,"payPerCar":35})";
    SaveData played;
    played.Coin.SetValue(98765);
    SafePrefs::SetString("savedata", SaveDataToJson(played));
    // Taken before the import, which overwrites this entry; the backup is compared with it below.
    const std::string playedRaw = StoredRaw();
    Store().SetString("savedata.away", kAway);

    Result imported =
        Run("import '" + WriteFile("new.json", R"({"Coin":{"Value":7,"HasValue":true}})").string() +
            "'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(
        imported.out.find("kept as the entry \"savedata.backup.1\" in " + Store().File().string()),
        std::string::npos)
        << imported.out;
    EXPECT_EQ(Store().GetString("savedata.backup.1", ""), playedRaw);
    EXPECT_EQ(SaveDataFromJson(SafePrefs::GetString("savedata", "")).Coin.Value(), 7);
    EXPECT_FALSE(Store().HasKey("savedata.away"));

    // The import has already removed the away entry, so it is put back; otherwise the check after
    // the reset would pass without the reset doing anything.
    Store().SetString("savedata.away", kAway);
    Result reset = Run("reset");
    EXPECT_EQ(reset.status, 0) << reset.err;
    EXPECT_FALSE(SafePrefs::HasKey("savedata"));
    EXPECT_FALSE(Store().HasKey("savedata.away"));
    // The record is gone by now, so this second reset finds nothing but the away entry.
    Store().SetString("savedata.away", kAway);
    EXPECT_EQ(Run("reset").status, 0);
    EXPECT_FALSE(Store().HasKey("savedata.away")) << "an away entry alone is removed too";
}

TEST_F(SaveToolTest, WithoutACommandItSaysWhatIsMissing) {
    Result result = Run("");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("subcommand is required"), std::string::npos) << result.err;
}

// What import must never read: a device, a FIFO no one writes to, a file far larger than
// a record. Each is refused at once and the stored record stays.
TEST_F(SaveToolTest, ImportReadsOnlyRegularFilesOfAtMostOneMebibyte) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":5,"HasValue":true}})");
    const std::string before = StoredRaw();
    const auto fifo = dir / "fifo";
    // Opening a FIFO for reading normally blocks until a writer opens it, so a tool that opened it
    // before checking its type would hang here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The text starts with a usable record and JSON allows trailing spaces, so only the size can
    // be the reason for refusal: 10 MiB of padding is 10485760 bytes against a limit of 1048576.
    WriteFile("huge.json", R"({"Coin":{"Value":6}})" + std::string(10 * kMiB, ' '));
    // Reading /dev/zero never reaches an end, so its type has to be checked before its content is
    // read.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"/dev/zero", "is not a regular file"},
        {fifo, "is not a regular file"},
        {dir / "huge.json", "is larger than 1048576 bytes"},
        {dir.Path(), "is not a regular file"},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        Result result = Run("import '" + file.string() + "'");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
        EXPECT_EQ(StoredRaw(), before);
    }
}

// Each cause in its own words: the config file, the key, the record.
TEST_F(SaveToolTest, ShowNamesTheRealCause) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":5,"HasValue":true}})");
    struct Case {
        const char* name;
        const char* config;
        const char* says;
    };
    const Case cases[] = {
        {"config file", "{broken", "config file"},
        {"key", R"({"save_key": "short"})", "the save key is not usable"},
    };
    for (const auto& [name, config, says] : cases) {
        SCOPED_TRACE(name);
        // Each pass overwrites the config file while the stored record stays good, so the message
        // must not call the record damaged.
        WriteFile("config.json", config);
        Result shown = Run("show");
        EXPECT_EQ(shown.status, 1);
        EXPECT_NE(shown.err.find(says), std::string::npos) << shown.err;
        EXPECT_EQ(shown.err.find("damaged"), std::string::npos) << shown.err;
    }
    // The unusable key from the last case has to go first, or show would stop at it and never
    // reach the record.
    std::filesystem::remove(dir / "config.json");
    // StoredName is applied to a value here, to put [1] into stored form: it is valid JSON, but a
    // list where a record is an object.
    Store().SetString(SafePrefs::StoredName("savedata"), SafePrefs::StoredName("[1]"));
    Result damaged = Run("show");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("the record is damaged"), std::string::npos) << damaged.err;
}

TEST_F(SaveToolTest, ShowReadsAStoreKeptAsideAndSaysWhenItIsNoDatabase) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":31,"HasValue":true}})");
    // The copy below reads the file on disk, so the record has to be written out first.
    Store().Flush();
    std::filesystem::copy_file(Store().File(), dir / "kept.db");
    Result kept = Run("show --store '" + (dir / "kept.db").string() + "'");
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_NE(kept.out.find("\"Value\": 31"), std::string::npos) << kept.out;

    // The data folder still holds a readable record, so the failure also shows that show does not
    // fall back to it when the given store is unusable.
    WriteFile("preferences.db.damaged-1", std::string(4096, 'x'));
    Result junk = Run("show --store '" + (dir / "preferences.db.damaged-1").string() + "'");
    EXPECT_EQ(junk.status, 1);
    EXPECT_NE(junk.err.find("is not a database"), std::string::npos) << junk.err;
}

TEST_F(SaveToolTest, ShowReadsAStoreOnAReadOnlyDisk) {
    const auto data = dir / "disk";
    Engine::Testing::ScopedTmpfs disk(data, kMiB);
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    const auto record = WriteFile("record.json", R"({"Coin":{"Value":64}})");
    // Run() would point the tool at the fixture's own folder; this builds the command for the
    // mounted disk instead.
    const auto tool = [&data](const std::string& command) {
        return std::string(TYCOON_SAVE_TOOL) + " --data-dir '" + data.string() + "' " + command;
    };
    // The import has to come while the disk is still writable, since it creates the store that
    // show reads afterwards.
    ASSERT_EQ(std::system(tool("import '" + record.string() + "' >/dev/null").c_str()), 0);
    ASSERT_TRUE(disk.MakeReadOnly());
    const auto shown = Engine::Testing::RunCommand(tool("show 2>&1"));
    EXPECT_EQ(shown.status, 0) << shown.output;
    EXPECT_NE(shown.output.find("\"Value\": 64"), std::string::npos) << shown.output;
}

}  // namespace
}  // namespace Tycoon
