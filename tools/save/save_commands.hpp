#pragma once

#include <filesystem>
#include <ostream>

namespace Tycoon::SaveTool {

// The commands of tycoon-save on the save record of the services' data folder. Each
// writes its result to `out`, its complaints to `err`, and returns the exit status.
int Show(std::ostream& out, std::ostream& err);
int Export(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int Reset(std::ostream& out, std::ostream& err);

}  // namespace Tycoon::SaveTool
