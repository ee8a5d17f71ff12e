#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Text and binary assets by path below one assets folder. A path names a file relative
// to the folder, with or without its extension ("Table/DriveUnit" finds
// "Table/DriveUnit.bytes"). Paths that would leave the folder find nothing.
class ResourceLoader {
public:
    explicit ResourceLoader(std::filesystem::path root);

    // TYCOON_ASSETS_DIR when set, else the folder "assets" beside the running program.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }

    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<std::vector<std::uint8_t>> LoadBinary(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace Engine
