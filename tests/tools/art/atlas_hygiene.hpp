#pragma once

#include <filesystem>

namespace Art {

// Checks a written atlas: its sprites lie apart, inside the texture, and none is blank.
void ExpectCleanAtlas(const std::filesystem::path& jsonFile);

}  // namespace Art
