/*
 * Drives the office screen from the save record: the first run ties tabs, buttons and unlock
 * levels to their handlers, then sets toggles and pictures from the saved choices. A choice is
 * written to the record and saved before its picture changes. The Unlock button goes through a
 * reward request to a short coroutine that fills the key counter and closes the panel.
 */
#include "game/bonus/office_ui.hpp"

#include <utility>

#include "game/bonus/office_fields.hpp"
#include "game/bonus/office_sprites.hpp"
#include "game/economy/ad_manager.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/log/log.hpp"

namespace Tycoon {

void OfficeUi::Wire(OfficeUiWidgets widgets) {
    static_cast<OfficeUiWidgets&>(*this) = std::move(widgets);
}

std::array<OfficeUi::Office, 3> OfficeUi::Offices() {
    // Each entry holds references to the members, so a write through `saved` reaches
    // checkoffice0N, and a reference taken from the temporary array stays valid after it is gone.
    return {Office{_Step01, _StepPage01, _StepPage01Toggle, _SelectOffice01, checkoffice01},
            Office{_Step02, _StepPage02, _StepPage02Toggle, _SelectOffice02, checkoffice02},
            Office{_Step03, _StepPage03, _StepPage03Toggle, _SelectOffice03, checkoffice03}};
}

void OfficeUi::OnFirstRun() {
    auto offices = Offices();
    for (int i = 0; i < 3; ++i) {
        OnValueChanged(offices[i].tab, *this, [this, i] { ShowTab(i); });
    }
    OnClick(_Close, *this, [this] { OnClick_Close(); });
    OnClick(_Unlock, *this, [this] { OnClick_UnLock(); });
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        (record->*kOfficeUnlock[i])
            .Subscribe([this, i](std::int32_t level) { UnlockUpTo(i, level); })
            .TieTo(*this);
    }
    // All three choices are copied before any toggle is set: a toggle bound to OfficeChange0N may
    // write the record when switched, and the comparison below must use the values as they were
    // stored.
    for (int i = 0; i < 3; ++i) {
        offices[i].saved = (record->*kOfficeChoice[i]).Value();
    }
    for (auto& office : offices) {
        for (std::size_t v = 0; v < office.variants.size(); ++v) {
            if (office.variants[v]) {
                office.variants[v]->SetIsOn(static_cast<std::int32_t>(v) == office.saved);
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        ShowPicture(i, offices[i].saved);
    }
}

void OfficeUi::ShowTab(int office) {
    auto offices = Offices();
    // A tab reports being switched off as well as on. Going from tab 0 to tab 1, the report of tab
    // 0 stops here and that of tab 1 shows page 1.
    if (!offices[office].tab || !offices[office].tab->IsOn()) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (offices[i].page) {
            offices[i].page->SetActive(i == office);
        }
        if (offices[i].picture) {
            offices[i].picture->SetEnabled(i == office);
        }
    }
}

void OfficeUi::UnlockUpTo(int office, std::int32_t level) {
    auto& variants = Offices()[office].variants;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        if (variants[v]) {
            // Level 2 enables variants 0, 1 and 2; level 0 leaves just variant 0.
            variants[v]->SetInteractable(level >= static_cast<std::int32_t>(v));
        }
    }
}

void OfficeUi::Choose(int office, std::int32_t index) {
    if (SaveData* record = LiveRecord()) {
        (record->*kOfficeChoice[office]).SetValue(index);
        SaveRecord();
    }
    // The picture follows the choice even when there is no record to store it in.
    ShowPicture(office, index);
}

void OfficeUi::ShowPicture(int office, std::int32_t variant) {
    if (auto& picture = Offices()[office].picture) {
        picture->sprite = RewardSprite(OfficeSpriteName(office, variant));
    }
}

void OfficeUi::OnClick_UnLock() {
    // Disabled before the request, because the callback can run before RequestReward returns; in
    // the reverse order a request that fails at once would leave the button disabled.
    if (_Unlock) {
        _Unlock->SetInteractable(false);
    }
    RequestReward([this](bool success) { AdComplete(success); });
}

void OfficeUi::AdComplete(bool success) {
    if (success) {
        StartCoroutine(Reward());
    } else if (_Unlock) {
        _Unlock->SetInteractable(true);
    }
}

Engine::Coroutine OfficeUi::Reward() {
    co_await Engine::Wait(kRewardDelay);
    if (UiManager* hub = UiManager::s_Instance()) {
        // Sets the counter to the bonus amount instead of adding to it, so keys already collected
        // do not carry over.
        hub->KeyCount().SetValue(UiManager::kKeysForBonus);
    }
    if (_Unlock) {
        // Enabled again before the panel is hidden, since OnFirstRun does not run at later
        // showings to do it.
        _Unlock->SetInteractable(true);
    }
    GetSceneObject().SetActive(false);
}

void OfficeUi::OnClick_Close() {
    Engine::Log::Debug("OnClick_Close()");
    GetSceneObject().SetActive(false);
}

}  // namespace Tycoon
