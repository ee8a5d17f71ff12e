/*
 * Checks a workbook and lays out the assets folder the workers will load. The tables are built
 * from the workbook into their own folder, and the other shipped assets are only linked, so
 * nothing large is copied. Trouble with the workbook itself surfaces as WorkbookRefused; file
 * system errors pass through as they are.
 */
#include "tools/lab/lab_workbook.hpp"

#include <exception>
#include <string>
#include <vector>

#include "tables/drive_unit_loader.hpp"
#include "tables/resource_digest.hpp"
#include "tables/table_check.hpp"

namespace Tycoon::Lab {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTableFolder = "Table";

void BuildTables(const fs::path& workbook, const fs::path& tableFolder) {
    TBL::DriveUnit::Loader loader;
    try {
        loader.Init();
        loader.ExcelLoad(workbook.string(), "", 0);
    } catch (const std::exception& error) {
        throw WorkbookRefused(workbook.string() + ": " + error.what());
    }
    // Runs after the load and before anything is written, so a refused workbook does not touch
    // tables built earlier.
    const std::vector<std::string> problems = TBL::DriveUnit::CheckTables();
    if (!problems.empty()) {
        std::string message = workbook.string() + " fails the table check:";
        for (const std::string& problem : problems) {
            message += "\n  " + problem;
        }
        throw WorkbookRefused(message +
                              "\nfix the workbook (tycoon-tables check shows the same) and run "
                              "the lab again");
    }
    fs::create_directories(tableFolder);
    loader.WriteFile(tableFolder.string());
    // The game checks the resource against its digest, as the build writes it.
    TBL::WriteDigest(tableFolder / (loader.GetFileName() + ".bytes"));
}

}  // namespace

void PrepareAssets(const fs::path& workbook, const fs::path& shippedAssets,
                   const fs::path& assets) {
    if (!fs::exists(workbook)) {
        throw WorkbookRefused(workbook.string() +
                              " does not exist; give a folder of CSV sheets or an .xlsx file");
    }
    fs::create_directories(assets);
    BuildTables(workbook, assets / kTableFolder);
    // Without a shipped folder the assets hold just the tables.
    if (!fs::is_directory(shippedAssets)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shippedAssets)) {
        const fs::path link = assets / entry.path().filename();
        // Looks at the link itself, so even a dangling one counts as present; creating it again
        // would throw when the output folder is reused.
        if (entry.path().filename() != kTableFolder && !fs::exists(fs::symlink_status(link))) {
            // The target is made absolute because a relative one would be resolved from the folder
            // of the link.
            fs::create_symlink(fs::absolute(entry.path()), link);
        }
    }
}

}  // namespace Tycoon::Lab
