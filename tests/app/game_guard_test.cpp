// The executable guards the player's save against a second game on the same data folder,
// a damaged balance resource and a tampered record; each run is a real process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/run_command.hpp"
#include "tests/support/temp_folder.hpp"

// POSIX leaves this declaration to the program; it is passed on so that the spawned game inherits
// the environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

using Engine::Testing::CommandResult;
using Engine::Testing::ReadFile;

// Runs `command` with its diagnostics folded into its output.
CommandResult RunWithDiagnostics(const std::string& command) {
    // Error messages go to the error stream, and the tests look for them in the output.
    return Engine::Testing::RunCommand(command + " 2>&1");
}

// The quotes keep a path with spaces one shell word; the path must hold no single quote itself.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

CommandResult Game(const fs::path& data, const std::string& arguments) {
    return RunWithDiagnostics(Quoted(TYCOON_EXECUTABLE) + " --headless --seed 3 --data-dir " +
                              Quoted(data) + " " + arguments);
}

CommandResult SaveTool(const fs::path& data, const std::string& arguments) {
    return RunWithDiagnostics(Quoted(TYCOON_SAVE_TOOL) + " --data-dir " + Quoted(data) + " " +
                              arguments);
}

// The record goes beside the data folder, not into it, and stays there for a later import. The
// unnamed stream closes at the end of its statement, so the tool reads a complete file. A failed
// assertion leaves only this function, not the calling test.
void Import(const fs::path& data, const std::string& record) {
    const fs::path file = data.parent_path() / "record.json";
    std::ofstream(file) << record;
    const CommandResult imported = SaveTool(data, "import " + Quoted(file));
    ASSERT_EQ(imported.status, 0) << imported.output;
}

// A game that runs until it is killed, on `data`.
class RunningGame {
public:
    // Returns once the game holds its lock, or records a failure after about 30 s (3000 waits of
    // 10 ms). The game is spawned without a shell, so the pid is its own and can be compared with
    // the one in the lock file.
    explicit RunningGame(const fs::path& data) {
        const std::string dir = data.string();
        const char* argv[] = {TYCOON_EXECUTABLE, "--headless", "--seconds", "100000",
                              "--data-dir",      dir.c_str(),  nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Both output streams are discarded, so the long run does not mix into the test's output.
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&pid_, TYCOON_EXECUTABLE, &quiet, nullptr,
                                        const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start the game";
            pid_ = -1;
            return;
        }
        // The game writes its pid into the lock file once it holds the lock.
        const std::string pid = std::to_string(pid_) + "\n";
        for (int i = 0; i < 3000 && ReadFile(data / "game.lock") != pid; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(ReadFile(data / "game.lock"), pid);
    }
    // Ends the game even when a failed assertion leaves the test early.
    ~RunningGame() { Kill(); }
    // A copy would kill and wait for the same process twice.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t Pid() const { return pid_; }
    void Kill() {
        // The check matters because kill treats zero and negative pids as groups of processes.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            // Waiting reaps the child and returns only when it has ended, so a game started next
            // does not race with it for the lock.
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
};

TEST(GameGuard, ASecondGameOnTheDataFolderRefusesAndAKilledOneLeavesNoLock) {
    Engine::Testing::TempFolder dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    Import(data, R"({"Coin":{"Value":77}})");
    RunningGame first(data);
    const std::string holder =
        "another game is running with this data folder (pid " + std::to_string(first.Pid()) + ")";

    // The exit codes differ: the game refuses with 2, the save tool with 1.
    const CommandResult second = Game(data, "--seconds 1");
    EXPECT_EQ(second.status, 2) << second.output;
    EXPECT_NE(second.output.find(holder), std::string::npos) << second.output;
    // The two commands that would change the record are refused; show, further down, works while
    // the game runs.
    for (const std::string& command :
         {"import " + Quoted(dir / "record.json"), std::string("reset")}) {
        SCOPED_TRACE(command);
        const CommandResult refused = SaveTool(data, command);
        EXPECT_EQ(refused.status, 1) << refused.output;
        EXPECT_NE(refused.output.find(holder), std::string::npos) << refused.output;
    }
    const CommandResult shown = SaveTool(data, "show");
    EXPECT_EQ(shown.status, 0) << shown.output;
    // Still 77, so the refused reset changed nothing.
    EXPECT_NE(shown.output.find("\"Value\": 77"), std::string::npos) << shown.output;

    // SIGKILL leaves the game no chance to tidy up, yet the next start must find the folder free.
    first.Kill();
    const CommandResult after = Game(data, "--seconds 1");
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_EQ(SaveTool(data, "reset").status, 0);
}

// The resource a damaged build or disk leaves: the game names the resource and what is
// wrong with it, and stops before it reads or writes the save.
TEST(GameGuard, ADamagedBalanceResourceStopsTheGameAndLeavesTheSaveUntouched) {
    Engine::Testing::TempFolder dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    Import(data, R"({"Coin":{"Value":4321},"Step2":{"Value":3}})");
    // The stored bytes are kept to compare after every damaged run.
    const std::string store = ReadFile(data / "preferences.db");
    const fs::path shipped = fs::path(TYCOON_BUILT_ASSETS) / "Table" / "DriveUnit.bytes";
    const std::string bytes = ReadFile(shipped);
    std::string flipped = bytes;
    // XOR with a nonzero value is certain to change the byte while the length stays the same.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5a);
    struct Case {
        const char* name;
        std::string resource;
        bool digest;
        const char* says;
    };
    // The first two rows come without a digest file, so the complaint has to come from the
    // contents. The last one gets the digest of the intact resource, which the changed byte no
    // longer matches.
    const Case cases[] = {
        {"empty", "", false, "Base: no row 1"},
        {"second half cut off", bytes.substr(0, bytes.size() / 2), false,
         "lacks what the game needs"},
        {"one byte changed", flipped, true, "does not match its digest"},
    };
    for (const auto& [name, resource, digest, says] : cases) {
        SCOPED_TRACE(name);
        const fs::path assets = dir / name;
        fs::create_directories(assets / "Table");
        std::ofstream(assets / "Table" / "DriveUnit.bytes", std::ios::binary) << resource;
        if (digest) {
            // += appends to the file name itself, where / would start a new path component; it
            // works on a temporary, so shipped stays as it is.
            fs::copy_file(fs::path(shipped) += ".sha256",
                          assets / "Table" / "DriveUnit.bytes.sha256");
        }
        // The assignment before the command sets the variable for this one run only.
        const CommandResult run = RunWithDiagnostics(
            "TYCOON_ASSETS_DIR=" + Quoted(assets) + " " + Quoted(TYCOON_EXECUTABLE) +
            " --headless --seconds 5 --data-dir " + Quoted(data));
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find((assets / "Table" / "DriveUnit.bytes").string()),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran "), std::string::npos) << run.output;
        EXPECT_EQ(ReadFile(data / "preferences.db"), store);
    }
}

// Values a tampered record can hold: the game brings them into range with a line each and
// plays on (the sanitizer builds abort on any signed overflow).
TEST(GameGuard, ATamperedRecordIsBroughtIntoRangeAndPlays) {
    Engine::Testing::TempFolder dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    // The values sit at or next to the ends of the 32-bit range, where adding one to 2147483647 or
    // negating -2147483648 would overflow.
    Import(data, R"({"Coin":{"Value":2147483647},"Car":{"Value":2147483647},)"
                 R"("AdCount":{"Value":-2147483648},"Step1":{"Value":2147483647},)"
                 R"("Step4":{"Value":2147483646},"Step1Up":{"Value":2147483647},)"
                 R"("BestPrice":{"Value":2147483647},"OfficeChange02":{"Value":-9}})");
    const CommandResult run = Game(data, "--autoplay --seconds 90");
    EXPECT_EQ(run.status, 0) << run.output;
    // Coin and Car are not in this list although they hold the maximum.
    for (const char* field : {"AdCount -2147483648", "Step1 2147483647", "Step4 2147483646",
                              "Step1Up 2147483647", "BestPrice 2147483647", "OfficeChange02 -9"}) {
        EXPECT_NE(run.output.find(std::string("save record: ") + field + " is outside"),
                  std::string::npos)
            << field << "\n"
            << run.output;
    }
    EXPECT_NE(run.output.find("started from: the saved record"), std::string::npos) << run.output;
    // The count stays at the maximum through 90 s of play; the newline makes sure that the whole
    // number is matched.
    EXPECT_NE(run.output.find("cars served: 2147483647\n"), std::string::npos) << run.output;
}

}  // namespace
