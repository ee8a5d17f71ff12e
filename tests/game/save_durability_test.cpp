// A writer process is killed with SIGKILL at random moments while it saves; after every
// kill the store opens and holds the last saved state or the one being saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "game/safe_prefs.hpp"
#include "game/save_data_json.hpp"
#include "tests/game/durability_states.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon {
namespace {

// A running writer with its standard output on a pipe.
class Writer {
public:
    explicit Writer(const std::filesystem::path& dataDir) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("cannot create a pipe");
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(SAVE_WRITER_CHILD, SAVE_WRITER_CHILD, dataDir.c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() { close(out_); }

    // Reads until `lines` more acknowledgements arrived (or the pipe ended).
    void ReadAcks(int lines) {
        while (lines > 0 && ReadSome()) {
            lines -= static_cast<int>(std::count(pending_.begin(), pending_.end(), '\n'));
            Consume();
        }
    }

    // Kills the writer and returns the last state it acknowledged (0 for none).
    int KillAndDrain() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        while (ReadSome()) {
            Consume();
        }
        return lastAck_;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<size_t>(n));
        return true;
    }
    void Consume() {
        size_t end;
        while ((end = pending_.find('\n')) != std::string::npos) {
            lastAck_ = std::stoi(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    int lastAck_ = 0;
};

class SaveDurabilityTest : public Testing::SaveTest {};

TEST_F(SaveDurabilityTest, EveryKillLeavesASavedState) {
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> pauseMicros(0, 4000);
    std::uniform_int_distribution<int> acksFirst(1, 20);
    int lastSeen = 0;
    for (int kill = 0; kill < 60; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int acked;
        {
            Engine::Services::Reset();
            Writer writer(dir.Path());
            writer.ReadAcks(acksFirst(random));
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
            acked = writer.KillAndDrain();
        }
        ASSERT_GT(acked, lastSeen) << "the writer continued from the stored state and saved";

        Engine::Services::UseDataFolder(dir.Path());
        ASSERT_TRUE(SafePrefs::HasKey("savedata"));
        auto record = SaveDataFromJson(SafePrefs::GetString("savedata", ""));
        bool saved = Testing::IsState(record, acked);
        bool inFlight = Testing::IsState(record, acked + 1);
        ASSERT_TRUE(saved || inFlight)
            << "stored Coin " << record.Coin.Value() << " after acknowledgement " << acked;
        lastSeen = saved ? acked : acked + 1;
    }
}

}  // namespace
}  // namespace Tycoon
