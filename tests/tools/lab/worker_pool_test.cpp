/*
 * Runs RunWorkers with a shell script in place of the game and checks the outcome of each plan.
 * The seed of a plan picks how its worker ends, while the clock and fork are replaced through
 * PoolSettings, so that a stall and a failed fork happen on cue. Outcomes are expected in the
 * order of the plans, whichever worker ends first.
 */
#include "tools/lab/worker_pool.hpp"

#include <gtest/gtest.h>

#include "tests/tools/lab/lab_folder.hpp"

namespace Tycoon::Lab {
namespace {

// A stand-in for the game: the seed ($6) decides whether it records a minute, crashes,
// fails or hangs; the record folder is its 12th argument.
constexpr const char* kFakeGame = R"(
case "$6" in
  2) kill -SEGV $$ ;;
  3) exit 3 ;;
  4) exec sleep 60 ;;
esac
printf 'minute\n0\n1\n' > "${12}/minutes.csv"
printf '%s\n' "$@" > "${12}/args"
echo "assets $TYCOON_ASSETS_DIR"
)";

class WorkerPoolTest : public LabFolderTest {
protected:
    PoolSettings Settings() {
        PoolSettings settings;
        settings.worker = Script("game", kFakeGame);
        settings.assets = folder / "assets";
        settings.gameSeconds = 120.0;
        settings.jobs = 3;
        return settings;
    }
};

TEST_F(WorkerPoolTest, AWorkerThatCrashesFailsOrHangsIsReportedAndTheOthersFinish) {
    std::vector<RunPlan> plans;
    for (int seed = 1; seed <= 5; ++seed) {
        plans.push_back({"casual", seed, folder / ("run" + std::to_string(seed))});
    }
    PoolSettings settings = Settings();
    // The wall clock stands still until every other worker has ended, then jumps past the
    // stall limit: only the worker that hangs is stopped, however slow the machine is.
    int calls = 0;
    PoolProgress last;
    // The count in last comes from the progress callback and includes runs that crashed or failed:
    // seeds 1, 2, 3 and 5 make 4. Only then does the time reach twice the stall limit, with seed 4
    // alone still running.
    settings.wallSeconds = [&] { return last.runsDone >= 4 ? 2 * settings.stallSeconds : 0.0; };
    const auto outcomes = RunWorkers(plans, settings, [&](const PoolProgress& progress) {
        ++calls;
        last = progress;
    });

    ASSERT_EQ(outcomes.size(), 5u);
    using Status = RunOutcome::Status;
    const Status expected[] = {Status::Done, Status::Crashed, Status::Failed, Status::Hung,
                               Status::Done};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        EXPECT_EQ(outcomes[i].status, expected[i])
            << "seed " << i + 1 << ": " << outcomes[i].detail;
        EXPECT_EQ(outcomes[i].plan.seed, static_cast<int>(i) + 1);
    }
    // 11 is SIGSEGV, which the script sends to itself.
    EXPECT_NE(outcomes[1].detail.find("signal 11"), std::string::npos) << outcomes[1].detail;
    EXPECT_NE(outcomes[2].detail.find("code 3"), std::string::npos) << outcomes[2].detail;
    EXPECT_NE(outcomes[3].detail.find("recorded nothing"), std::string::npos);
    EXPECT_EQ(last.runsDone, 5);
    EXPECT_GE(calls, 1);
    // The game is played headless by the scripted player, on the lab's assets.
    EXPECT_EQ(ReadFile(folder / "run1" / "args"),
              "--headless\n--autoplay\n--profile\ncasual\n--seed\n1\n--seconds\n120.000000\n"
              "--data-dir\n" +
                  (folder / "run1" / "data").string() + "\n--record\n" +
                  (folder / "run1").string() + "\n");
    // worker.log holds what the worker printed, which shows that the assets folder reached it
    // through the environment.
    EXPECT_EQ(ReadFile(folder / "run5" / "worker.log"),
              "assets " + (folder / "assets").string() + "\n");
}

TEST_F(WorkerPoolTest, ARunThatCannotBeForkedFailsAndTheOthersFinish) {
    PoolSettings settings = Settings();
    int forks = 0;
    settings.fork = [&]() -> pid_t {
        // Only the second call fails, in the way fork does, with -1 and errno set. Another try for
        // the same plan would succeed, so the Failed outcome also shows that there was none.
        if (++forks == 2) {
            errno = EAGAIN;
            return -1;
        }
        return ::fork();
    };
    // Seeds 1 and 5 both take the recording path of the script, so a failure here can only come
    // from the fork.
    const std::vector<RunPlan> plans = {{"casual", 1, folder / "run1"},
                                        {"casual", 5, folder / "run5"},
                                        {"idle", 5, folder / "run6"}};
    const auto outcomes = RunWorkers(plans, settings, [](const PoolProgress&) {});

    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].status, RunOutcome::Status::Done) << outcomes[0].detail;
    EXPECT_EQ(outcomes[1].status, RunOutcome::Status::Failed);
    EXPECT_EQ(outcomes[1].plan.seed, 5);
    EXPECT_NE(outcomes[1].detail.find("could not be started: fork failed"), std::string::npos)
        << outcomes[1].detail;
    EXPECT_EQ(outcomes[2].status, RunOutcome::Status::Done) << outcomes[2].detail;
}

}  // namespace
}  // namespace Tycoon::Lab
