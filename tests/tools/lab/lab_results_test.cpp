/*
 * Checks loading a results folder and writing a report from it. The fixture writes a summary and
 * the minutes and events records of a run into a fresh folder, LoadResults reads them back, and
 * WriteReport turns the results into an HTML page with plots drawn by gnuplot. Damaged files must
 * be refused with a message naming the file, whereas runs that did not finish are named in the
 * report and the rest is still shown.
 */
#include "tools/lab/lab_results.hpp"

#include <gtest/gtest.h>

#include "tests/tools/lab/lab_folder.hpp"
#include "tools/lab/lab_report.hpp"

namespace Tycoon::Lab {
namespace {

constexpr const char* kMinutesHeader =
    "minute,coins,earned_cars,earned_free_coins,earned_bonus_boxes,earned_delivery_boxes,"
    "cars_served,stations_open,level_1,level_2,level_3,level_4,level_5,level_6,level_7,level_8,"
    "level_9,time_1,time_2,time_3,time_4,time_5,time_6,time_7,time_8,time_9,unlock_1,unlock_2,"
    "unlock_3,best_prices\n";

// The minute and 29 further cells match the 30 columns of kMinutesHeader. The closing newline
// matters, because a last row without it is refused as cut short.
std::string MinuteRow(int minute) {
    std::string row = std::to_string(minute);
    for (int cell = 1; cell < 30; ++cell) {
        row += ",1";
    }
    return row + "\n";
}

// Both arguments go into the JSON as they are, without escaping, so they must not contain a double
// quote, a backslash or a line break.
std::string Summary(const std::string& profile, const std::string& folder) {
    return R"({"workbook": "w", "hours": 0.05, "wall_seconds": 1, "seeds": 1,
               "worker_game_seconds_per_wall_second": 100, "profiles": [")" +
           profile + R"("], "runs": [{"profile": ")" + profile +
           R"(", "seed": 1, "status": "done", "detail": "", "folder": ")" + folder + R"("}]})";
}

// Adds a finished run to the fresh folder. A test can pass other minutes to WriteRun to damage
// that one record, and LoadError gives the message of a refused load, or "loaded" when nothing was
// thrown.
class LabResultsTest : public LabFolderTest {
protected:
    // A finished run of three minutes in runs/active-seed1 and its summary.
    void WriteRun(const std::string& minutes = std::string(kMinutesHeader) + MinuteRow(0) +
                                               MinuteRow(1) + MinuteRow(2) + MinuteRow(3)) {
        temp.Write("runs/active-seed1/minutes.csv", minutes);
        // The start is the one event, so this run has neither purchases nor level-ups.
        temp.Write(
            "runs/active-seed1/events.csv",
            "seconds,event,station,price,level,time_before,time_after\n0.5,start,0,0,0,0,0\n");
        temp.Write(kSummaryFile, Summary("active", "runs/active-seed1"));
    }

    std::string LoadError() {
        try {
            LoadResults(folder);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "loaded";
    }
};

TEST_F(LabResultsTest, AFinishedRunIsLoaded) {
    WriteRun();
    const LabResults results = LoadResults(folder);
    ASSERT_EQ(results.profiles.size(), 1u);
    EXPECT_EQ(results.profiles.front().profile, "active");
    EXPECT_EQ(results.profiles.front().seeds, 1);
}

TEST_F(LabResultsTest, ADamagedSummaryIsRefusedNamingItsFile) {
    const std::string hostile = "x' . system('touch pwned') . '";
    // In turn: JSON that breaks off, a summary without its other fields, a profile name that holds
    // commands, a folder that climbs out of the results folder, and an absolute path.
    const std::string cases[] = {
        "{\"workbook\": ",
        "{\"workbook\": \"w\"}",
        Summary(hostile, "runs/active-seed1"),
        Summary("active", "../active-seed1"),
        Summary("active", "/tmp"),
    };
    for (const std::string& summary : cases) {
        temp.Write(kSummaryFile, summary);
        const std::string error = LoadError();
        EXPECT_NE(error.find((folder / kSummaryFile).string()), std::string::npos) << error;
        EXPECT_NE(error.find("run tycoon-lab run -o " + folder.string()), std::string::npos)
            << error;
        // The message must not repeat the refused profile name.
        EXPECT_EQ(error.find("system("), std::string::npos) << error;
    }
}

TEST_F(LabResultsTest, ARecordCutShortIsRefusedNamingItsFile) {
    const std::string whole = std::string(kMinutesHeader) + MinuteRow(0) + MinuteRow(1);
    // An empty file, a row with 3 of its 30 cells, and a row that has its cells but lacks the
    // final newline. Without that newline, a complete last number cannot be told from one that
    // broke off.
    const std::string cases[] = {
        "",
        whole + "2,1,1\n",
        whole + MinuteRow(2).substr(0, MinuteRow(2).size() - 1),
    };
    for (const std::string& minutes : cases) {
        WriteRun(minutes);
        const std::string error = LoadError();
        EXPECT_NE(error.find((folder / "runs/active-seed1/minutes.csv").string()),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    }
}

TEST_F(LabResultsTest, TheReportQuotesEveryTextItGivesGnuplot) {
    WriteRun();
    LabResults results = LoadResults(folder);
    // LoadResults refuses such a name, so it is set after loading to test the quoting in
    // WriteReport by itself. Unquoted, the first quote mark would end a gnuplot string and the
    // line break would start a new command.
    results.profiles.front().profile = "x' . system('touch pwned') . '\nsystem('touch pwned2')";
    WriteReport({results}, folder);
    EXPECT_TRUE(std::filesystem::exists(folder / "report.html"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned2"));
}

TEST_F(LabResultsTest, AProfileWithNoFinishedRunIsNamedAndTheRestIsReported) {
    WriteRun();
    // The folder of the crashed run is never written, so loading must succeed without the records
    // of a run that is not done. Summary describes a single run, so the JSON is spelt out here.
    temp.Write(kSummaryFile, R"({"workbook": "w", "hours": 0.05, "wall_seconds": 1, "seeds": 1,
        "worker_game_seconds_per_wall_second": 100, "profiles": ["active", "idle"],
        "runs": [{"profile": "active", "seed": 1, "status": "done", "detail": "",
                  "folder": "runs/active-seed1"},
                 {"profile": "idle", "seed": 1, "status": "crashed", "detail": "signal 11",
                  "folder": "runs/idle-seed1"}]})");
    const std::vector<LabResults> sets{LoadResults(folder)};
    WriteReport(sets, folder);

    const std::string html = ReadFile(folder / "report.html");
    EXPECT_NE(html.find("no run of idle finished"), std::string::npos) << html;
    EXPECT_NE(html.find("missing run: idle seed 1: crashed, signal 11"), std::string::npos);
    for (const char* plot : kPlotFiles) {
        EXPECT_GT(std::filesystem::file_size(folder / plot), 0u) << plot;
    }
    EXPECT_NE(MilestoneText(sets).find("no finished run"), std::string::npos)
        << MilestoneText(sets);
    for (const TargetCheck& check : CheckTargets(FinishedProfiles(sets.front()))) {
        // rfind with position 0 matches only at the beginning, so this says that no target starts
        // with "idle". A profile without finished runs has nothing to measure.
        EXPECT_NE(check.target.rfind("idle", 0), 0u) << check.target;
    }
}

TEST_F(LabResultsTest, WithNoFinishedRunTheReportSaysSoAndDrawsNoPlot) {
    // The only run hung and no record of it exists, yet loading and reporting must both work.
    temp.Write(kSummaryFile, R"({"workbook": "w", "hours": 0.05, "wall_seconds": 1, "seeds": 1,
        "worker_game_seconds_per_wall_second": 100, "profiles": ["active"],
        "runs": [{"profile": "active", "seed": 1, "status": "hung", "detail": "no progress",
                  "folder": "runs/active-seed1"}]})");
    WriteReport({LoadResults(folder)}, folder);

    const std::string html = ReadFile(folder / "report.html");
    EXPECT_NE(html.find("no run of active finished"), std::string::npos) << html;
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "coins.png"));
}

TEST_F(LabResultsTest, AFailingGnuplotIsQuotedAndAMissingOneIsNamed) {
    WriteRun();
    const LabResults results = LoadResults(folder);
    Script("bin/gnuplot", "echo 'line 7: x range is invalid' >&2\nexit 1\n");
    const struct {
        std::string path;
        std::string said;
    } cases[] = {
        {(folder / "bin").string(), "gnuplot failed on"},
        {(folder / "empty").string(), "gnuplot is not installed"},
    };
    for (const auto& each : cases) {
        // PATH holds a single folder. In the first case that is the one with the failing script,
        // in the second a folder that was never created, so no gnuplot can be found.
        const Engine::Testing::ScopedEnv path("PATH", each.path.c_str());
        std::string what = "no error";
        try {
            WriteReport({results}, folder);
        } catch (const std::runtime_error& error) {
            what = error.what();
        }
        EXPECT_NE(what.find(each.said), std::string::npos) << what;
        const bool ran = each.said == "gnuplot failed on";
        // The program's own error text must appear exactly when it ran, and the advice that it is
        // missing exactly when it did not.
        EXPECT_EQ(what.find("x range is invalid") != std::string::npos, ran) << what;
        EXPECT_EQ(what.find("not installed") != std::string::npos, !ran) << what;
    }
}

TEST_F(LabResultsTest, WithoutLevelUpsTheLevelUpTargetHasNoDataAndDoesNotHold) {
    WriteRun();
    // WriteRun records no level-up. A target without data must count as not met, although no
    // level-up contradicts it.
    const TargetCheck check = CheckTargets(LoadResults(folder)).front();
    EXPECT_EQ(check.target, "every level-up shortens the processing time");
    EXPECT_EQ(check.measured, "no data (no level-up was recorded)");
    EXPECT_FALSE(check.holds);
}

}  // namespace
}  // namespace Tycoon::Lab
