#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace WindowedTest {

// The game's save record in a data folder, through the save tool (tycoon-save): read as
// the tool shows it, or replaced by one written by the test.
nlohmann::json ReadSave(const std::filesystem::path& dataDir);
void WriteSave(const std::filesystem::path& dataDir, const nlohmann::json& record);

}  // namespace WindowedTest
