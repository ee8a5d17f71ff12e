/*
 * Reads and replaces the game's save by running the save tool as a separate command, with JSON as
 * the exchange format; a failing tool becomes an exception.
 */
#include "tests/app/windowed/save_record.hpp"

#include <fstream>
#include <stdexcept>

#include "tests/app/windowed/child_process.hpp"

namespace WindowedTest {

nlohmann::json ReadSave(const std::filesystem::path& dataDir) {
    int code = 0;
    const std::string shown =
        RunCommand({TYCOON_SAVE_TOOL, "--data-dir", dataDir.string(), "show"}, {}, code);
    // Checked before parsing, so a tool failure is not reported as broken JSON.
    if (code != 0) {
        throw std::runtime_error("tycoon-save show failed with " + std::to_string(code));
    }
    return nlohmann::json::parse(shown);
}

void WriteSave(const std::filesystem::path& dataDir, const nlohmann::json& record) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "record.json";
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // tool imports it.
    std::ofstream(file) << record.dump(1);
    int code = 0;
    RunCommand({TYCOON_SAVE_TOOL, "--data-dir", dataDir.string(), "import", file.string()}, {},
               code);
    if (code != 0) {
        throw std::runtime_error("tycoon-save import failed with " + std::to_string(code));
    }
}

}  // namespace WindowedTest
