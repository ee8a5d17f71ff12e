#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Engine {

class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder that holds the player's persistent files: the folder given on the command
// line, else TYCOON_DATA_DIR, else $XDG_DATA_HOME/roadside-tycoon, else
// ~/.local/share/roadside-tycoon. It is created when missing; throws DataFolderError
// when it cannot be.
std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& commandLine);

}  // namespace Engine
