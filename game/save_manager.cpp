#include "game/save_manager.hpp"

#include <utility>
#include <vector>

#include "game/safe_prefs.hpp"
#include "game/save_backup.hpp"
#include "game/save_data_json.hpp"
#include "platform/log/log.hpp"

namespace Tycoon {
namespace {

std::vector<std::pair<std::string, std::function<void()>>>& StartupHooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> hooks;
    return hooks;
}

}  // namespace

void SaveManager::AddStartupHook(std::string name, std::function<void()> hook) {
    for (auto& [existing, action] : StartupHooks()) {
        if (existing == name) {
            action = std::move(hook);
            return;
        }
    }
    StartupHooks().emplace_back(std::move(name), std::move(hook));
}

void SaveManager::RemoveStartupHook(std::string_view name) {
    std::erase_if(StartupHooks(), [name](const auto& entry) { return entry.first == name; });
}

void SaveManager::OnCreate() {
    SingletonClass::OnCreate();
    auto hooks = StartupHooks();
    for (auto& [name, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Engine::Log::Error("start-up hook \"" + name + "\" failed: " + e.what());
        }
    }
    LoadData();
}

void SaveManager::LoadData() {
    try {
        if (!SafePrefs::HasKey(SAVE_DATA)) {
            return;
        }
        saveData = SaveDataFromJson(SafePrefs::GetString(SAVE_DATA, ""));
    } catch (const std::exception& e) {
        keepStoredAside_ = true;
        Engine::Log::Error(std::string("LoadData: the stored save record cannot be decoded (") +
                           e.what() + "); the game starts with the default record");
    }
}

void SaveManager::SaveData() {
    try {
        std::string text = SaveDataToJson(saveData);
        if (keepStoredAside_) {
            KeepStoredRecordAside();
            keepStoredAside_ = false;
        }
        SafePrefs::SetString(SAVE_DATA, text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("SaveData: the save record was not written (") + e.what() +
                           "); the last stored record stays");
    }
}

}  // namespace Tycoon
