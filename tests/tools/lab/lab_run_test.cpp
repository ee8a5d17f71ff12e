/*
 * Runs the lab on a small workbook with the built game, from the table check to the runs, the
 * summary and the report. Request fills a RunRequest, RunLab carries it out in this process, and
 * the tests read its return code, its progress text and the files under the out folder. Failures
 * in play are staged by a shell script that takes the game's place as worker. The compare and full
 * disk tests start the programs through std::system and read the exit status and a log.
 */
#include "tools/lab/lab_run.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/platform/services/scoped_tmpfs.hpp"
#include "tests/support/byte_sizes.hpp"
#include "tests/tools/lab/lab_folder.hpp"
#include "tools/lab/lab_report.hpp"
#include "tools/lab/lab_results.hpp"

namespace Tycoon::Lab {
namespace {

using Engine::Testing::kKiB;

class LabRunTest : public LabFolderTest {
protected:
    RunRequest Request(const std::filesystem::path& workbook) const {
        RunRequest request;
        request.workbook = workbook;
        request.hours = 3.0 / 60.0;
        request.seeds = 3;
        request.profiles = {"active"};
        request.jobs = 3;
        request.out = folder / "out";
        // A test may put a script here instead. It gets the game's arguments, and the scripts
        // below count on their order: the sixth is the seed, the twelfth the folder of the run's
        // record.
        request.worker = TYCOON_EXECUTABLE;
        request.shippedAssets = TYCOON_BUILT_ASSETS;
        return request;
    }
};

// Return code 2 means the workbook was refused; the tests below get 1 when a run fails.
TEST_F(LabRunTest, AWorkbookThatFailsItsCheckStopsTheLabBeforeAnyRun) {
    struct Case {
        const char* damage;
        const char* message;
    };
    const Case cases[] = {
        {"sed -i 's/^9,3,3,/9,3,7,/' Base.csv", "fails the table check"},
        {"rm Bonus.csv", "no sheet Bonus"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path broken = folder / "broken";
        // Each case needs a fresh copy, or the first one's damage would reach the second;
        // std::filesystem::copy with default options also reports an error when a file already
        // exists.
        std::filesystem::remove_all(broken);
        std::filesystem::remove_all(folder / "out");
        std::filesystem::copy(TYCOON_SMALL_WORKBOOK, broken);
        ASSERT_EQ(std::system(("cd " + broken.string() + " && " + c.damage).c_str()), 0);
        std::ostringstream out;
        std::ostringstream progress;
        EXPECT_EQ(RunLab(Request(broken), out, progress, false), 2) << c.damage;
        EXPECT_NE(progress.str().find(c.message), std::string::npos) << progress.str();
        EXPECT_FALSE(std::filesystem::exists(folder / "out" / "runs")) << c.damage;
    }
}

TEST_F(LabRunTest, AShortRunRecordsEveryMinuteAndTheReportNamesEveryPlot) {
    // The script kills its own shell, so the lab sees a death by signal, not an exit code. For
    // other seeds exec turns the shell into the game, whose exit status then reaches the lab
    // directly.
    RunRequest request = Request(TYCOON_SMALL_WORKBOOK);
    // Seed 2 crashes at once; the others play the real game.
    request.worker = Script("game", std::string("[ \"$6\" = 2 ] && kill -SEGV $$\nexec ") +
                                        TYCOON_EXECUTABLE + " \"$@\"\n");
    std::ostringstream out;
    std::ostringstream progress;
    EXPECT_EQ(RunLab(request, out, progress, false), 1) << progress.str();
    EXPECT_NE(progress.str().find("active seed 2 crashed"), std::string::npos) << progress.str();

    const std::filesystem::path run = request.out / "runs" / "active-seed1";
    std::istringstream minutes(ReadFile(run / "minutes.csv"));
    std::string header;
    std::getline(minutes, header);
    EXPECT_EQ(header,
              "minute,coins,earned_cars,earned_free_coins,earned_bonus_boxes,"
              "earned_delivery_boxes,cars_served,stations_open,level_1,level_2,level_3,level_4,"
              "level_5,level_6,level_7,level_8,level_9,time_1,time_2,time_3,time_4,time_5,"
              "time_6,time_7,time_8,time_9,unlock_1,unlock_2,unlock_3,best_prices");
    int rows = 0;
    for (std::string line; std::getline(minutes, line);) {
        ++rows;
    }
    EXPECT_EQ(rows, 4);  // minutes 0 to 3
    EXPECT_NE(ReadFile(run / "events.csv").find(",start,"), std::string::npos);
    EXPECT_NE(ReadFile(run / "events.csv").find(",level_up,1,20,2,9,6"), std::string::npos);

    const nlohmann::json summary = nlohmann::json::parse(ReadFile(request.out / kSummaryFile));
    // Asserted, because the next lines index element 0, and indexing a const json array past its
    // end is undefined.
    ASSERT_EQ(summary["missing"].size(), 1u);
    EXPECT_EQ(summary["missing"][0]["seed"], 2);
    EXPECT_EQ(summary["missing"][0]["status"], "crashed");

    // Three seeds were asked for and one crashed, so the loaded profile counts 2.
    const std::vector<LabResults> sets{LoadResults(request.out)};
    EXPECT_EQ(sets.front().profiles.front().seeds, 2);
    WriteReport(sets, request.out);
    const std::string html = ReadFile(request.out / "report.html");
    for (const char* plot : kPlotFiles) {
        EXPECT_TRUE(std::filesystem::file_size(request.out / plot) > 0) << plot;
        EXPECT_NE(html.find(plot), std::string::npos) << plot;
    }
    EXPECT_NE(html.find("missing run: active seed 2: crashed"), std::string::npos);
    EXPECT_NE(html.find("data:image/png;base64,"), std::string::npos);
    EXPECT_NE(MilestoneText(sets).find("first purchase"), std::string::npos);
}

TEST_F(LabRunTest, ARunWhoseRecordIsCutShortIsNotTakenAsData) {
    RunRequest request = Request(TYCOON_SMALL_WORKBOOK);
    request.seeds = 1;
    request.worker = Script("game",
                            "printf 'seconds,event\\n' > \"${12}/events.csv\"\n"
                            "printf 'minute,coins\\n0,5\\n1,' > \"${12}/minutes.csv\"\n");
    std::ostringstream out;
    std::ostringstream progress;
    EXPECT_EQ(RunLab(request, out, progress, false), 1);
    EXPECT_NE(progress.str().find("active seed 1 failed"), std::string::npos) << progress.str();
    EXPECT_NE(
        progress.str().find("minutes.csv:3: the last row has no line end; the record is cut short"),
        std::string::npos)
        << progress.str();
}

// The script repeats the last row's values under minutes 4 to 9, so cars_served stands still for
// at least the six minutes from 3 to 9. Its last command succeeds, so the failure comes from the
// record and not from the exit code.
TEST_F(LabRunTest, ARunWhoseRoadStoppedServingFails) {
    RunRequest request = Request(TYCOON_SMALL_WORKBOOK);
    request.seeds = 1;
    // The game plays its three minutes, then the record goes on without a car served.
    request.worker = Script("game", std::string(TYCOON_EXECUTABLE) +
                                        " \"$@\" || exit 1\n"
                                        "last=$(tail -n 1 \"${12}/minutes.csv\" | cut -d, -f2-)\n"
                                        "for m in 4 5 6 7 8 9; do echo \"$m,$last\"; done "
                                        ">> \"${12}/minutes.csv\"\n");
    std::ostringstream out;
    std::ostringstream progress;
    EXPECT_EQ(RunLab(request, out, progress, false), 1) << progress.str();
    // The minute that follows is left out of both matches, since it depends on when the game
    // served its last car.
    EXPECT_NE(progress.str().find("active seed 1 failed: the road served no car from game minute"),
              std::string::npos)
        << progress.str();
    EXPECT_NE(progress.str().find("to the end of the run (minute 9)"), std::string::npos)
        << progress.str();
}

// The second workbook's records lie under a folder named b, which is how the script picks the runs
// to crash. Both workbooks are the same, so only the crash sets the two sides apart.
TEST_F(LabRunTest, CompareFailsWhenARunFailsAndStillWritesTheReport) {
    const std::filesystem::path out = folder / "compare";
    // The runs of the second workbook crash.
    const std::filesystem::path game =
        Script("game", std::string("case \"${12}\" in */b/*) kill -SEGV $$ ;; esac\nexec ") +
                           TYCOON_EXECUTABLE + " \"$@\"\n");
    const std::string command = std::string("TYCOON_ASSETS_DIR=") + TYCOON_BUILT_ASSETS + " " +
                                TYCOON_LAB + " compare " + TYCOON_SMALL_WORKBOOK + " " +
                                TYCOON_SMALL_WORKBOOK + " -o " + out.string() +
                                " --hours 0.05 --seeds 1 --jobs 2 --worker " + game.string() +
                                " > " + (folder / "log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << ReadFile(folder / "log");
    EXPECT_EQ(WEXITSTATUS(status), 1) << ReadFile(folder / "log");
    EXPECT_NE(ReadFile(folder / "log").find("active seed 1 crashed"), std::string::npos)
        << ReadFile(folder / "log");
    EXPECT_TRUE(std::filesystem::exists(out / "report.html"));
}

TEST_F(LabRunTest, TheGameFailsNamingTheRecordFileWhenTheDiskIsFull) {
    Engine::Testing::ScopedTmpfs disk(folder / "disk", 64 * kKiB);
    if (!disk.Mounted()) {
        GTEST_SKIP() << Engine::Testing::ScopedTmpfs::kSkipReason;
    }
    const std::filesystem::path record = folder / "disk" / "record";
    // Made before the disk is filled, as a full disk may have no room for a new folder.
    std::filesystem::create_directories(record);
    {
        std::ofstream filler(folder / "disk" / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Each block is flushed at once, or the stream's buffer could hide the failed write that
        // ends the loop. The braces close the file before the game starts.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    // The data folder and the log stay off the small disk, so that the record is what meets the
    // lack of space.
    const std::string command = std::string("TYCOON_ASSETS_DIR=") + TYCOON_BUILT_ASSETS + " " +
                                TYCOON_EXECUTABLE + " --headless --autoplay --seconds 120" +
                                " --data-dir " + (folder / "data").string() + " --record " +
                                record.string() + " > " + (folder / "log").string() + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string log = ReadFile(folder / "log");
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 1) << log;
    EXPECT_NE(log.find("cannot write the record file " + record.string() + "/"), std::string::npos)
        << log;
}

}  // namespace
}  // namespace Tycoon::Lab
