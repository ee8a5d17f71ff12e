#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Configuration settings by name. A setting "save_key" comes from the environment
// variable TYCOON_SAVE_KEY (when not empty), else from the member "save_key" of the config file (a
// JSON object in the data folder), else it is absent.
class Settings {
public:
    static constexpr const char* kFileName = "config.json";

    // Reads the config file; a missing file means no settings. Throws SettingsError
    // when the file cannot be read or is not a JSON object.
    explicit Settings(const std::filesystem::path& configFile);

    std::optional<std::string> Get(std::string_view name) const;

    static std::string EnvironmentName(std::string_view name);

private:
    std::map<std::string, std::string, std::less<>> file_;
};

}  // namespace Engine
