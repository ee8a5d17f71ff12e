// tycoon-save, run as the player or support would run it.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveToolTest : public Testing::SaveTest {
protected:
    Result Run(const std::string& arguments) {
        std::string command = std::string(TYCOON_SAVE_TOOL) + " " + arguments + " --data-dir '" +
                              dir.Path().string() + "' 2>'" + (dir / "stderr").string() + "'";
        std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
        std::string out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
            out += buffer;
        }
        int status = pclose(pipe.release());
        return {WEXITSTATUS(status), out, ReadFile(dir / "stderr")};
    }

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
    EXPECT_NE(shown.out.find("\"Coin\": {\n    \"Value\": 1234"), std::string::npos) << shown.out;

    const auto backup = dir / "backup.json";
    EXPECT_EQ(Run("export '" + backup.string() + "'").status, 0);
    EXPECT_EQ(ReadFile(backup), SaveDataToJson(record));

    Result reset = Run("reset");
    EXPECT_EQ(reset.status, 0) << reset.err;
    EXPECT_FALSE(SafePrefs::HasKey("savedata"));
    Result none = Run("show");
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
    const std::pair<std::string, std::string> cases[] = {
        {"broken.json", "not valid JSON"},
        {"list.json", "not a JSON object"},
        {"shape.json", "\"Coin\" has a \"Value\" that is not an integer"},
    };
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
    Store().SetString(SafePrefs::StoredName("savedata"), "damaged");
    Result shown = Run("show");
    EXPECT_EQ(shown.status, 1);
    EXPECT_NE(shown.err.find("cannot decode the save record"), std::string::npos) << shown.err;
    EXPECT_EQ(Run("export '" + (dir / "out.json").string() + "'").status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));

    Result imported = Run("import '" + WriteFile("good.json", "{}").string() + "'");
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Store().GetString("savedata.backup.1", ""), "damaged");
    EXPECT_EQ(SaveDataFromJson(SafePrefs::GetString("savedata", "")).Step1.Value(), 0);
}

TEST_F(SaveToolTest, WithoutACommandItSaysWhatIsMissing) {
    Result result = Run("");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find("subcommand is required"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace Tycoon
