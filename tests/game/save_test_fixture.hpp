#pragma once

#include <gtest/gtest.h>

#include "game/safe_prefs.hpp"
#include "platform/services/services.hpp"
#include "tests/support/temp_folder.hpp"

namespace Tycoon::Testing {

// A fresh data folder for the services, the default save key, and the encryption on.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Services::UseDataFolder(dir.Path());
        SafePrefs::ReloadKey();
        SafePrefs::USE_SECURE = true;
    }
    void TearDown() override {
        SafePrefs::ReloadKey();
        SafePrefs::USE_SECURE = true;
        Engine::Services::Reset();
    }

    Engine::PreferenceStore& Store() { return Engine::Services::Preferences(); }

    Engine::Testing::ScopedEnv noKeySetting{"TYCOON_SAVE_KEY", nullptr};
    Engine::Testing::TempFolder dir;
};

}  // namespace Tycoon::Testing
