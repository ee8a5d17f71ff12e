#pragma once

#include <gtest/gtest.h>

#include "game/safe_prefs.hpp"
#include "platform/services/services.hpp"
#include "tests/support/statics.hpp"
#include "tests/support/temp_folder.hpp"

namespace Tycoon::Testing {

// A fresh data folder for the services and the static facades as in a fresh process.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::ResetStatics();
        Engine::Services::UseDataFolder(dir.Path());
    }
    void TearDown() override {
        Engine::Testing::ResetStatics();
        Engine::Services::Reset();
    }

    Engine::PreferenceStore& Store() { return Engine::Services::Preferences(); }

    Engine::Testing::ScopedEnv noKeySetting{"TYCOON_SAVE_KEY", nullptr};
    Engine::Testing::TempFolder dir;
};

}  // namespace Tycoon::Testing
