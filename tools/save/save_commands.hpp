#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace Tycoon::SaveTool {

// Opens the store to read for show and export: `storeFile` when given, else the data
// folder's store, read-only when it can (so a read-only folder is no obstacle). Says on
// `err` why not and returns false when the store cannot be read.
bool OpenForReading(const std::filesystem::path& storeFile, std::ostream& err);

// The commands of tycoon-save on the save record of the services' data folder. Each
// writes its result to `out`, its complaints to `err`, and returns the exit status.
int Show(std::ostream& out, std::ostream& err);
int Export(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
// Reads only a regular file of at most 1 MiB; a FIFO, a device or a larger file is
// refused without reading it.
int Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int Reset(std::ostream& out, std::ostream& err);

}  // namespace Tycoon::SaveTool
