// tycoon-lab: plays a balance workbook with the real game, headless, for many seeds and
// player profiles at once, and reports how it plays.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <thread>

#include "platform/log/console_stream.hpp"
#include "tools/lab/lab_report.hpp"
#include "tools/lab/lab_results.hpp"
#include "tools/lab/lab_run.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Tycoon::Lab;

// Asks Linux for the path of the running executable, so the result does not depend on the working
// directory or on how the program was called. The working directory stands in only when the link
// cannot be read.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

// A variable set to an empty string counts as unset, and the folder next to the executable is
// used.
fs::path ShippedAssets() {
    if (const char* assets = std::getenv("TYCOON_ASSETS_DIR"); assets != nullptr && *assets) {
        return assets;
    }
    return ProgramFolder() / "assets";
}

// Targets are checked on the finished profiles alone, just as in the HTML report, so both list the
// same checks.
void PrintResults(const std::vector<LabResults>& sets, const fs::path& out) {
    std::cout << MilestoneText(sets);
    for (const LabResults& results : sets) {
        std::cout << "\ntargets of " << results.workbook << ":\n";
        for (const TargetCheck& check : CheckTargets(FinishedProfiles(results))) {
            std::cout << "  [" << (check.holds ? "ok" : "NO") << "] " << check.target << ": "
                      << check.measured << "\n";
        }
    }
    std::cout << "\ntycoon-lab: report in " << (out / "report.html").string() << "\n";
}

// Builds the report from the results stored in `out` without playing anything. A failure leaves as
// an exception, which main turns into exit code 1.
int Report(const fs::path& out) {
    const std::vector<LabResults> sets{LoadResults(out)};
    WriteReport(sets, out);
    PrintResults(sets, out);
    return 0;
}

}  // namespace

// Only the option setup runs outside the try below; it throws on a programming error alone.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    CLI::App app{"The balance lab: how a workbook plays, over hours of real play"};
    app.require_subcommand(1);
    RunRequest request;
    request.workbook = TYCOON_SHIPPED_WORKBOOK;
    // hardware_concurrency may return 0 when the number of cores is unknown, so at least one job
    // is used.
    request.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    request.worker = ProgramFolder() / "tycoon";
    request.shippedAssets = ShippedAssets();
    std::string profile = "active";
    fs::path second;

    // Both playing subcommands bind their options to the same `request` and `profile`. This works
    // because exactly one subcommand is accepted per call, and the values set above remain as
    // defaults for options not given.
    const auto addRunOptions = [&](CLI::App* command) {
        command->add_option("--hours", request.hours, "game hours per run")
            ->check(CLI::PositiveNumber);
        command->add_option("--seeds", request.seeds, "seeds 1 to N per profile")
            ->check(CLI::Range(1, 1000));
        command->add_option("--profile", profile, "active, casual, idle or all")
            ->check(CLI::IsMember({"active", "casual", "idle", "all"}));
        command->add_option("--jobs", request.jobs, "worker processes (default: the cores)")
            ->check(CLI::Range(1, 256));
        command->add_option("-o,--output", request.out, "output folder")->required();
        // An empty group name hides the option from the help text while it still works.
        command->add_option("--worker", request.worker, "the game executable to run")->group("");
        command
            ->add_option("--stall-seconds", request.stallSeconds,
                         "stop a worker whose record has not grown for this long")
            ->group("");
    };
    CLI::App* run = app.add_subcommand("run", "Play a workbook for every seed and profile");
    run->add_option("--workbook", request.workbook,
                    "folder of CSV sheets or .xlsx workbook (default: the shipped one)");
    addRunOptions(run);
    CLI::App* report = app.add_subcommand("report", "Write OUT/report.html and its plots");
    fs::path reportOut;
    report->add_option("OUT", reportOut, "output folder of a run")->required();
    CLI::App* compare =
        app.add_subcommand("compare", "Play two workbooks on the same seeds and profiles");
    compare->add_option("A", request.workbook, "the first workbook")->required();
    compare->add_option("B", second, "the second workbook")->required();
    addRunOptions(compare);
    // Returns from main on a parse error or a help request. The bound variables hold the user's
    // values only after this line.
    CLI11_PARSE(app, argc, argv);

    request.profiles = profile == "all" ? std::vector<std::string>{"active", "casual", "idle"}
                                        : std::vector<std::string>{profile};
    const bool terminal = isatty(STDERR_FILENO) != 0;
    try {
        if (report->parsed()) {
            return Report(reportOut);
        }
        if (run->parsed()) {
            return RunLab(request, std::cout, std::cerr, terminal);
        }
        // Only compare is left at this point. Each workbook gets a subfolder of its own, so the
        // two runs do not overwrite each other's results, and the common report goes into the
        // folder above them.
        const fs::path out = request.out;
        RunRequest first = request;
        first.out = out / "a";
        RunRequest other = request;
        other.workbook = second;
        other.out = out / "b";
        int code = 0;
        for (const RunRequest& each : {first, other}) {
            // Code 2 ends the comparison at once, without a report. Otherwise the higher code is
            // kept: 1 and then 0 still writes the report and returns 1.
            code = std::max(code, RunLab(each, std::cout, std::cerr, terminal));
            if (code == 2) {
                return code;
            }
        }
        // The order matters: the first set is labelled A and the second B.
        const std::vector<LabResults> sets{LoadResults(first.out), LoadResults(other.out)};
        WriteReport(sets, out);
        PrintResults(sets, out);
        return code;
    } catch (const std::exception& error) {
        std::cerr << "tycoon-lab: " << error.what() << "\n";
        return 1;
    }
}
