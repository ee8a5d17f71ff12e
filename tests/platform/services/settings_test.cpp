/*
 * Checks how a setting is looked up: first in an environment variable made from its key, then in
 * the JSON config file, with nullopt when neither has it. A missing file is accepted, while one
 * that cannot be used makes the constructor throw.
 */
#include "platform/services/settings.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.hpp"

namespace {

using Engine::Settings;
using Engine::SettingsError;
using Engine::Testing::ScopedEnv;
using Engine::Testing::TempFolder;

// Hello: the environment overrides the config file, which overrides nothing else.
TEST(Settings, HelloEnvironmentThenConfigFile) {
    TempFolder dir;
    std::ofstream(dir / Settings::kFileName)
        << R"({"save_key": "from-file", "server_port": 7000, "host": "example.org"})";
    // The variable name is the key in capitals behind TYCOON_, so save_key becomes
    // TYCOON_SAVE_KEY.
    ScopedEnv key("TYCOON_SAVE_KEY", "from-env");
    ScopedEnv port("TYCOON_SERVER_PORT", nullptr);
    ScopedEnv host("TYCOON_HOST", "");

    Settings settings(dir / Settings::kFileName);
    EXPECT_EQ(settings.Get("save_key"), "from-env");
    // The file holds a JSON number, but Get hands it out as text.
    EXPECT_EQ(settings.Get("server_port"), "7000");
    EXPECT_EQ(settings.Get("host"), "example.org") << "an empty variable counts as unset";
    EXPECT_EQ(settings.Get("missing"), std::nullopt);
}

TEST(Settings, NoConfigFileMeansNoSettings) {
    TempFolder dir;
    // Unset so that a value from the developer's shell cannot answer in place of the missing file.
    ScopedEnv key("TYCOON_SAVE_KEY", nullptr);
    EXPECT_EQ(Settings(dir / Settings::kFileName).Get("save_key"), std::nullopt);
}

TEST(Settings, ABrokenConfigFileIsAClearError) {
    // The first text is cut off and does not parse; the second is valid JSON but an array, where
    // an object with keys is required.
    for (const char* text : {"{\"save_key\": ", "[1, 2]"}) {
        SCOPED_TRACE(text);
        TempFolder dir;
        std::ofstream(dir / Settings::kFileName) << text;
        try {
            Settings settings(dir / Settings::kFileName);
            FAIL() << "a broken config file must be reported";
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find("config.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
