// tycoon-tables: turns the balance workbook into the packed table resource, checks it
// and shows what a resource holds.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/log/console_stream.hpp"
#include "tables/drive_unit_loader.hpp"
#include "tables/drive_unit_tables.hpp"
#include "tables/resource_digest.hpp"
#include "tables/table_check.hpp"

namespace {

using TBL::DriveUnit::Loader;

// The rows live in the static `list` of each table type, not in the Loader, so this counts
// whatever was loaded last and needs no loader passed in.
size_t RowCount() {
    size_t rows = 0;
    TBL::DriveUnit::ForEachTable([&rows]<typename Table>() { rows += Table::list.size(); });
    return rows;
}

// A workbook is a folder of CSV sheets or an .xlsx file; anything else is a packed
// table resource.
bool IsWorkbook(const std::filesystem::path& path) {
    // The extension is compared exactly: balance.xlsx is a workbook, while balance.XLSX or a path
    // that does not exist is treated as a packed resource.
    return std::filesystem::is_directory(path) || path.extension() == ".xlsx";
}

// Fills the static tables that RowCount and CheckTables read afterwards. `language` is empty when
// -l was not given.
void LoadWorkbook(Loader& loader, const std::string& workbook, const std::string& language) {
    loader.Init();
    loader.ExcelLoad(workbook, language, 0);
}

// Says whether a packed resource matches the digest beside it, when there is one; true when
// it does not, so the game refuses it.
bool ReportDigest(const std::string& file, const std::string& bytes) {
    const TBL::DigestCheck check = TBL::CheckDigest(file, bytes);
    switch (check) {
        case TBL::DigestCheck::kMatches:
            std::cerr << "tycoon-tables: " << file << " matches its digest "
                      << TBL::DigestFileOf(file).string() << "\n";
            break;
        // Only reported here; the caller still reads the rows, so a damaged resource can be
        // inspected.
        case TBL::DigestCheck::kDiffers:
            std::cerr << "tycoon-tables: " << file << " does not match its digest "
                      << TBL::DigestFileOf(file).string()
                      << ": it is damaged or was changed after the build; the game refuses it "
                         "(rebuild it with tycoon-tables build)\n";
            break;
        // A resource without a digest file is accepted silently; only a digest that differs makes
        // the result true.
        case TBL::DigestCheck::kAbsent:
            break;
    }
    return check == TBL::DigestCheck::kDiffers;
}

// Loads the rows of a packed resource as the game would; returns the stretches of the
// file that gave no row, and sets `refused` when the resource does not match its digest.
std::vector<Loader::StreamIssue> LoadResource(Loader& loader, const std::string& file,
                                              bool& refused) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file + "; give a DriveUnit.bytes file");
    }
    // Read whole, because the digest check and the row reader must both see the same bytes.
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Runs before the rows are read, so the verdict on the digest is printed even if reading
    // throws.
    refused = ReportDigest(file, bytes);
    std::istringstream stream(bytes);
    return loader.ReadStreamWithIssues(stream);
}

int Build(const std::string& workbook, const std::string& language, const std::string& dir) {
    Loader loader;
    LoadWorkbook(loader, workbook, language);
    // Comes after loading, so a workbook that throws leaves no new folder behind.
    std::filesystem::create_directories(dir);
    loader.WriteFile(dir);
    // Has to follow WriteFile, since the digest belongs to the file just written; an older digest
    // left beside a new resource would no longer match it.
    TBL::WriteDigest(std::filesystem::path(dir) / (loader.GetFileName() + ".bytes"));
    std::cout << "tycoon-tables: " << RowCount() << " rows of " << workbook << " in "
              << (std::filesystem::path(dir) / (loader.GetFileName() + ".bytes")).string() << "\n";
    return 0;
}

int Check(const std::string& workbook, const std::string& language) {
    Loader loader;
    LoadWorkbook(loader, workbook, language);
    // Takes no loader: it examines the static tables that LoadWorkbook has just filled.
    const std::vector<std::string> problems = TBL::DriveUnit::CheckTables();
    for (const std::string& problem : problems) {
        std::cout << workbook << ": " << problem << "\n";
    }
    if (!problems.empty()) {
        std::cout << "tycoon-tables: " << problems.size()
                  << (problems.size() == 1 ? " problem" : " problems")
                  << "; add the missing rows, fix the types and order the thresholds\n";
        // The status tells a script about problems without it having to parse the list.
        return 1;
    }
    std::cout << "tycoon-tables: " << workbook << " holds every row the game expects ("
              << RowCount() << " rows)\n";
    return 0;
}

// Lists each stretch of the resource that gave no row; true when there is one.
bool ReportIssues(const std::string& file, const std::vector<Loader::StreamIssue>& issues) {
    if (issues.empty()) {
        return false;
    }
    std::cout << "damaged or skipped:\n";
    std::size_t lost = 0;
    for (const auto& issue : issues) {
        std::cout << "  offset " << issue.offset << ", " << issue.length << " bytes: " << issue.what
                  << "\n";
        lost += issue.length;
    }
    std::cerr << "tycoon-tables: " << file << ": " << issues.size()
              << (issues.size() == 1 ? " stretch" : " stretches") << " of " << lost
              << " bytes gave no row; rebuild it with tycoon-tables build\n";
    return true;
}

// Lists the rows the game needs and the loaded resource lacks, as the game checks them at
// start; true when there is one, so the game refuses the resource.
bool ReportMissingRows(const std::string& file) {
    const std::vector<std::string> problems = TBL::DriveUnit::CheckTables();
    if (problems.empty()) {
        return false;
    }
    std::cout << "missing for the game:\n";
    for (const std::string& problem : problems) {
        std::cout << "  " << problem << "\n";
    }
    std::cerr << "tycoon-tables: " << file << " lacks " << problems.size()
              << (problems.size() == 1 ? " thing" : " things")
              << " the game needs, so the game refuses it; rebuild it with tycoon-tables build\n";
    return true;
}

// Prints the rows, then each stretch of a damaged resource that gave none and what the
// game would miss; fails on a resource the game refuses.
int Dump(const std::string& file, const std::string& language) {
    Loader loader;
    if (IsWorkbook(file)) {
        LoadWorkbook(loader, file, language);
        loader.WriteText(std::cout);
        return 0;
    }
    bool refused = false;
    const std::vector<Loader::StreamIssue> issues = LoadResource(loader, file, refused);
    loader.WriteText(std::cout);
    const bool damaged = ReportIssues(file, issues);
    const bool incomplete = ReportMissingRows(file);
    return refused || damaged || incomplete ? 1 : 0;
}

}  // namespace

// Only the option setup runs outside the try below; it throws on a programming error alone.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    Engine::SetConsoleStream(Engine::ConsoleStream::StandardError);
    CLI::App app{"The balance tables of the set DriveUnit"};
    app.require_subcommand(1);
    std::string workbook;
    std::string language;
    std::string outDir;
    std::string file;

    CLI::App* build = app.add_subcommand("build", "Write the workbook as DIR/DriveUnit.bytes");
    build->add_option("WORKBOOK", workbook, "folder of CSV sheets or .xlsx workbook")->required();
    build->add_option("-o,--output", outDir, "folder of the resource, created when missing")
        ->required();
    CLI::App* check =
        app.add_subcommand("check", "Report the rows the game expects and the workbook lacks");
    check->add_option("WORKBOOK", workbook, "folder of CSV sheets or .xlsx workbook")->required();
    CLI::App* dump = app.add_subcommand("dump", "Print the rows of a resource, table by table");
    dump->add_option("FILE", file, "DriveUnit.bytes, or a workbook to compare with")->required();
    // All three commands write to the same `language`, which works because only one of them is
    // parsed per run.
    for (CLI::App* command : {build, check, dump}) {
        command->add_option("-l,--language", language, "read the sheets NAME_LANGUAGE");
    }

    CLI11_PARSE(app, argc, argv);

    try {
        if (build->parsed()) {
            return Build(workbook, language, outDir);
        }
        if (check->parsed()) {
            return Check(workbook, language);
        }
        // Exactly one subcommand is required, so with build and check ruled out this is dump.
        return Dump(file, language);
    } catch (const std::exception& error) {
        // Loading and writing errors from the three commands end up here and become a message and
        // status 1.
        std::cerr << "tycoon-tables: " << error.what() << "\n";
        return 1;
    }
}
