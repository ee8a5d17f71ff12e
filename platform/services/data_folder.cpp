/*
 * Picks the data folder, creates it and returns it as an absolute path. A non-empty command-line
 * path wins; otherwise environment variables are tried in a fixed order until one is usable.
 * Finding no candidate, or being unable to create the chosen one, ends in a DataFolderError that
 * names the options to set.
 */
#include "platform/services/data_folder.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {
namespace {

constexpr const char* kFolderName = "roadside-tycoon";

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the search moves on.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path DefaultFolder() {
    if (auto dir = FromEnvironment("TYCOON_DATA_DIR")) {
        return *dir;
    }
    // A relative value is skipped: XDG_DATA_HOME=data with HOME=/home/p gives
    // /home/p/.local/share/roadside-tycoon.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / kFolderName;
    }
    if (auto home = FromEnvironment("HOME")) {
        return *home / ".local" / "share" / kFolderName;
    }
    throw DataFolderError(
        "cannot find a data folder: HOME is not set; pass --data-dir or set TYCOON_DATA_DIR");
}

}  // namespace

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& commandLine) {
    std::filesystem::path folder =
        commandLine && !commandLine->empty() ? *commandLine : DefaultFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        std::string reason = error ? error.message() : "it exists and is not a folder";
        throw DataFolderError("cannot use data folder " + folder.string() + ": " + reason +
                              "; pass --data-dir or set TYCOON_DATA_DIR to a writable folder");
    }
    // Made absolute so that a later change of working directory does not move the folder.
    return std::filesystem::absolute(folder);
}

}  // namespace Engine
