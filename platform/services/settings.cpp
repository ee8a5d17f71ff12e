/*
 * Loads the config file into a name-to-text map once, at construction, then answers each lookup
 * from the environment first and that map second. The environment is read again on every Get, so a
 * variable set later still takes effect, while later edits to the file do not.
 */
#include "platform/services/settings.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace Engine {

Settings::Settings(const std::filesystem::path& configFile) {
    std::error_code error;
    if (!std::filesystem::exists(configFile, error)) {
        return;
    }
    std::ifstream in(configFile);
    const std::string fix = "; fix it or remove it to use the defaults";
    if (!in) {
        throw SettingsError("cannot read config file " + configFile.string() + fix);
    }
    nlohmann::json config;
    try {
        config = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw SettingsError("config file " + configFile.string() + " is not valid JSON (" +
                            e.what() + ")" + fix);
    }
    if (!config.is_object()) {
        throw SettingsError("config file " + configFile.string() +
                            " must hold one JSON object of settings" + fix);
    }
    for (const auto& [name, value] : config.items()) {
        // Strings are stored without their JSON quotes; other values keep their JSON text, so 5
        // becomes "5", true becomes "true" and null becomes "null" rather than absent.
        file_[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::string Settings::EnvironmentName(std::string_view name) {
    std::string env = "TYCOON_";
    for (char c : name) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char first.
        env += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return env;
}

std::optional<std::string> Settings::Get(std::string_view name) const {
    if (const char* value = std::getenv(EnvironmentName(name).c_str());
        value != nullptr && *value != '\0') {
        return std::string(value);
    }
    if (auto it = file_.find(name); it != file_.end()) {
        return it->second;
    }
    return std::nullopt;
}

}  // namespace Engine
