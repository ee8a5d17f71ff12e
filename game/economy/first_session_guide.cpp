#include "game/economy/first_session_guide.hpp"

#include <cmath>
#include <utility>

#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/core/clock.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {
namespace {

constexpr std::size_t Index(FirstSessionGuide::Step step) {
    return static_cast<std::size_t>(step);
}

}  // namespace

void FirstSessionGuide::Wire(FirstSessionGuideWidgets widgets, UiManager& guided,
                             Engine::Toggle& showAgain) {
    static_cast<FirstSessionGuideWidgets&>(*this) = std::move(widgets);
    hub = guided;
    toggle = showAgain;
}

std::string FirstSessionGuide::StoreKey() {
    return std::string(Engine::Services::App().ProductName()) + "Guide";
}

const char* FirstSessionGuide::HintOf(Step step) {
    switch (step) {
        case Step::Start:
            return "TAP START TO OPEN THE ROAD";
        case Step::FreeGift:
            return "TAP THE GIFT FOR FREE COINS";
        case Step::LevelUp:
            return "LEVEL UP: CARS ARE SERVED FASTER";
        case Step::Open:
            return "OPEN A STATION: MORE CARS PAY";
        case Step::Done:
            break;
    }
    return "";
}

FirstSessionGuide::Step FirstSessionGuide::Current() const {
    if (finished_) {
        return Step::Done;
    }
    for (std::size_t i = 0; i < done_.size(); ++i) {
        if (!done_[i]) {
            return static_cast<Step>(i);
        }
    }
    return Step::Done;
}

void FirstSessionGuide::OnFirstRun() {
    finished_ = Engine::Services::Preferences().GetString(StoreKey(), "") == "Done";
    if (auto* sw = toggle.Get()) {
        sw->SetIsOnWithoutNotify(!finished_);
    }
    OnValueChanged(toggle, *this, [this] {
        if (toggle && toggle->IsOn()) {
            Restart();
        } else {
            Finish();
        }
    });
    if (auto* pointer = arrow.Get()) {
        if (auto* frame = pointer->GetSceneObject().GetTransform().Parent()) {
            arrowFrame_ = frame->GetSceneObject().GetComponent<Engine::RectTransform>();
        }
    }
    WatchRecord();
}

void FirstSessionGuide::WatchRecord() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    record->AdCount.AsStream()
        .Skip(1)
        .Subscribe([this](std::int32_t) { Complete(Step::FreeGift); })
        .TieTo(*this);
    for (std::int32_t station = 0; station < UiManager::kStationCount; ++station) {
        SaveData::Field* level = StepLevel(*record, station);
        auto before = std::make_shared<std::int32_t>(level->Value());
        level->AsStream()
            .Skip(1)
            .Subscribe([this, before](std::int32_t value) {
                if (value == *before + 1) {
                    Complete(*before < 0 ? Step::Open : Step::LevelUp);
                }
                *before = value;
            })
            .TieTo(*this);
    }
}

void FirstSessionGuide::Complete(Step step) {
    if (step == Step::Done) {
        return;
    }
    done_[Index(step)] = true;
    if (!finished_ && Current() == Step::Done) {
        Finish();
    }
}

void FirstSessionGuide::Restart() {
    done_ = {};
    finished_ = false;
    Engine::Services::Preferences().SetString(StoreKey(), "On");
}

void FirstSessionGuide::Finish() {
    finished_ = true;
    Engine::Services::Preferences().SetString(StoreKey(), "Done");
    if (auto* sw = toggle.Get()) {
        sw->SetIsOnWithoutNotify(false);
    }
}

const Engine::Button* FirstSessionGuide::Target(Step step) const {
    const UiManager* h = hub.Get();
    if (h == nullptr) {
        return nullptr;
    }
    const auto shown = [](const Engine::Ref<Engine::Button>& button) {
        return button && button->GetSceneObject().ActiveInHierarchy();
    };
    switch (step) {
        case Step::Start:
            return shown(h->_GameStart) ? h->_GameStart.Get() : nullptr;
        case Step::FreeGift:
            return shown(h->_FreeCoin) ? h->_FreeCoin.Get() : nullptr;
        case Step::LevelUp:
        case Step::Open:
            for (const auto& slot : h->_StepTitles) {
                if (!slot) {
                    continue;
                }
                const auto& button = step == Step::LevelUp ? slot->_LevelUp : slot->_Open;
                if (shown(button)) {
                    return button.Get();
                }
            }
            return nullptr;
        case Step::Done:
            break;
    }
    return nullptr;
}

void FirstSessionGuide::OnAfterFrame() {
    if (const UiManager* h = hub.Get();
        h != nullptr && h->GameStart && !done_[Index(Step::Start)]) {
        Complete(Step::Start);
    }
    const Step step = Current();
    Show(root, step != Step::Done);
    if (step == Step::Done) {
        return;
    }
    if (step != hinted_) {
        Write(hint, HintOf(step));
        hinted_ = step;
    }
    PointAt(Target(step));
}

void FirstSessionGuide::PointAt(const Engine::Button* target) {
    auto* pointer = arrow.Get();
    if (pointer == nullptr) {
        return;
    }
    pointer->GetSceneObject().SetActive(target != nullptr);
    if (target != pointedAt_.Get()) {
        pointedAt_ = target;
        targetRect_ =
            target ? target->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
    }
    const auto* parentRect = arrowFrame_.Get();
    const auto* targetRect = targetRect_.Get();
    if (targetRect == nullptr || parentRect == nullptr) {
        return;
    }
    bob_ = std::fmod(bob_ + Time().DeltaTime(), 1.0f);
    const Engine::Rect at = targetRect->ScreenRect();
    // Just under the button's lower edge, pointing up at it.
    const Engine::Vector2 local = parentRect->ScreenToLocalPoint({at.x + at.width * 0.5f, at.y});
    const float lift = 12.0f * std::sin(bob_ * 2.0f * 3.14159f);
    pointer->SetAnchoredPosition({local.x, local.y + lift});
}

}  // namespace Tycoon
