/*
 * Picks the next undone step of a tutorial, shows its hint and places a bobbing arrow at the
 * widget to tap. Steps end through Complete, called from subscriptions to the record and the hub
 * set up in OnFirstRun and from states polled in OnAfterFrame, which then asks Current for the
 * step to show and Target for its widget. The flags in done_ are shared by all of this and indexed
 * by the Step value, so the enum's order is both the order of suggestion and the layout of the
 * stored digits.
 */
#include "game/economy/first_session_guide.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "platform/core/clock.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {
namespace {

using Step = FirstSessionGuide::Step;

constexpr std::size_t Index(Step step) {
    return static_cast<std::size_t>(step);
}

// Words kept in the preference store. If one changed, entries already stored would no longer match
// and the guide would begin again.
constexpr const char* kRunning = "On";
constexpr const char* kFinished = "Done";

bool Shown(const Engine::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

template <class T>
bool Shown(const Engine::Ref<T>& widget) {
    return widget && widget->GetSceneObject().ActiveInHierarchy();
}

// Checks the objects' own switches and not their parents', so a slot under a hidden parent still
// counts as something to buy.
bool CanLevelUp(const StepTitleSlot& slot) {
    return slot._LevelUpObject && slot._LevelUpObject->ActiveSelf() && slot._LevelUp &&
           slot._LevelUp->GetSceneObject().ActiveSelf();
}

bool IsClosed(const StepTitleSlot& slot) {
    return slot._Open && slot._Open->GetSceneObject().ActiveSelf();
}

}  // namespace

void FirstSessionGuide::Wire(FirstSessionGuideWidgets widgets, UiManager& guided,
                             Engine::Toggle& showAgain, Engine::SceneObject& keyDrone) {
    static_cast<FirstSessionGuideWidgets&>(*this) = std::move(widgets);
    hub = guided;
    toggle = showAgain;
    drone = keyDrone;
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
        case Step::Office2:
            return "OFFICE 2 SERVES THE CARS NEXT";
        case Step::Office3:
            return "OFFICE 3 SERVES THE LAST STOPS";
        case Step::Drone:
            return "TAP THE FLYING DRONE FOR A KEY";
        case Step::BonusBoxes:
            return "3 KEYS OPEN THE BONUS BOXES";
        case Step::Offices:
            return "OFFICES: FINDS BRING NEW LOOKS";
        case Step::Boost:
            return "TAP BOOST: STATIONS WORK FASTER";
        case Step::Done:
            break;
    }
    return "";
}

// Done here doesn't always mean finished: it also comes back when no undone step is available or
// everything is bought. finished_ is left alone then, so the guide can show again once that
// changes.
FirstSessionGuide::Step FirstSessionGuide::Current() const {
    if (finished_ || EverythingBought()) {
        return Step::Done;
    }
    for (std::size_t i = 0; i < done_.size(); ++i) {
        if (!done_[i] && Available(static_cast<Step>(i))) {
            return static_cast<Step>(i);
        }
    }
    return Step::Done;
}

bool FirstSessionGuide::Available(Step step) const {
    UiManager* h = hub.Get();
    if (h == nullptr) {
        return false;
    }
    // Before GameStart is set only Start and FreeGift can be suggested.
    if (step != Step::Start && step != Step::FreeGift && !h->GameStart) {
        return false;
    }
    switch (step) {
        case Step::LevelUp:
        case Step::Open:
            for (const auto& slot : h->_StepTitles) {
                if (slot && (step == Step::LevelUp ? CanLevelUp(*slot) : IsClosed(*slot))) {
                    return true;
                }
            }
            return false;
        case Step::Drone:
            return Shown(drone.Get());
        case Step::BonusBoxes:
            return h->KeyCount().Value() > 0;
        default:
            return true;
    }
}

// Every station open and at its last level: nothing is left to suggest.
bool FirstSessionGuide::EverythingBought() const {
    const UiManager* h = hub.Get();
    if (h == nullptr) {
        return false;
    }
    for (const auto& slot : h->_StepTitles) {
        if (!slot || CanLevelUp(*slot) || IsClosed(*slot)) {
            return false;
        }
    }
    return true;
}

void FirstSessionGuide::OnFirstRun() {
    const std::string stored = Engine::Services::Preferences().GetString(StoreKey(), "");
    finished_ = stored == kFinished;
    const std::string running = std::string(kRunning) + " ";
    // Only an entry of the exact length is read: "On " and ten digits make 13 characters. A bare
    // "On", or an entry with another number of digits, leaves done_ all false.
    if (stored.size() == running.size() + done_.size() && stored.starts_with(running)) {
        for (std::size_t i = 0; i < done_.size(); ++i) {
            done_[i] = stored[running.size() + i] == '1';
        }
    }
    if (auto* sw = toggle.Get()) {
        // Set before the handler below is attached and without notifying, so loading the state
        // neither restarts nor finishes the guide.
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
        arrowRect_ = pointer->GetSceneObject().GetComponent<Engine::RectTransform>();
        if (auto* frame = pointer->GetSceneObject().GetTransform().Parent()) {
            arrowFrame_ = frame->GetSceneObject().GetComponent<Engine::RectTransform>();
        }
    }
    WatchRecord();
    WatchHub();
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
        // The previous level sits behind a shared pointer because the lambda's captures are const
        // in its body. Going from -1 to 0 ends Open and from 0 to 1 ends LevelUp, while a jump
        // such as 0 to 5 or a drop ends neither.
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

// The walk-through's steps end on what the player does on the main screen.
void FirstSessionGuide::WatchHub() {
    UiManager* h = hub.Get();
    if (h == nullptr) {
        return;
    }
    const auto onTab = [this](const Engine::Ref<Engine::Toggle>& tab, Step step) {
        OnValueChanged(tab, *this, [this, tab, step] {
            if (tab && tab->IsOn()) {
                Complete(step);
            }
        });
    };
    onTab(h->_Step02Toggle, Step::Office2);
    onTab(h->_Step03Toggle, Step::Office3);
    h->KeyCount()
        .AsStream()
        .Skip(1)
        .Subscribe([this](std::int32_t keys) {
            // Spending the last keys also changes the count, so 0 must not end the step.
            if (keys > 0) {
                Complete(Step::Drone);
            }
        })
        .TieTo(*this);
    OnClick(h->_Office, *this, [this] { Complete(Step::Offices); });
    OnClick(h->_Boost, *this, [this] { Complete(Step::Boost); });
}

// Repeated calls return at the first check, which matters because OnAfterFrame can call this every
// frame: the preference store is not written again for a step already done. The same check keeps
// Done, whose value 10 lies past the end of done_, from being used as an index.
void FirstSessionGuide::Complete(Step step) {
    if (step == Step::Done || done_[Index(step)]) {
        return;
    }
    done_[Index(step)] = true;
    if (finished_) {
        return;
    }
    bool all = true;
    for (const bool d : done_) {
        all = all && d;
    }
    if (all) {
        Finish();
    } else {
        StoreProgress();
    }
}

void FirstSessionGuide::StoreProgress() {
    // With Start and FreeGift done the entry is "On 1100000000", the form OnFirstRun reads back.
    std::string value = std::string(kRunning) + " ";
    for (const bool d : done_) {
        value += d ? '1' : '0';
    }
    Engine::Services::Preferences().SetString(StoreKey(), value);
}

void FirstSessionGuide::Restart() {
    // In a game already started, the next frame marks Start done again, so the hints go on from
    // FreeGift.
    done_ = {};
    finished_ = false;
    Engine::Services::Preferences().SetString(StoreKey(), kRunning);
}

void FirstSessionGuide::Finish() {
    finished_ = true;
    Engine::Services::Preferences().SetString(StoreKey(), kFinished);
    if (auto* sw = toggle.Get()) {
        sw->SetIsOnWithoutNotify(false);
    }
}

// A null result hides the arrow but leaves the hint, as when the widget is on a hidden screen.
// Drone has no target, so its step is text only.
const Engine::Component* FirstSessionGuide::Target(Step step) const {
    const UiManager* h = hub.Get();
    if (h == nullptr) {
        return nullptr;
    }
    const auto shownOrNull = [](const auto& widget) -> const Engine::Component* {
        return Shown(widget) ? widget.Get() : nullptr;
    };
    switch (step) {
        case Step::Start:
            return shownOrNull(h->_GameStart);
        case Step::FreeGift:
            return shownOrNull(h->_FreeCoin);
        case Step::LevelUp:
        case Step::Open:
            for (const auto& slot : h->_StepTitles) {
                if (!slot) {
                    continue;
                }
                const auto& button = step == Step::LevelUp ? slot->_LevelUp : slot->_Open;
                if (Shown(button)) {
                    return button.Get();
                }
            }
            return nullptr;
        case Step::Office2:
            return shownOrNull(h->_Step02Toggle);
        case Step::Office3:
            return shownOrNull(h->_Step03Toggle);
        case Step::BonusBoxes:
            // The middle one of the key icons, where the keys gather.
            return h->_Keys.empty() ? nullptr : shownOrNull(h->_Keys[h->_Keys.size() / 2]);
        case Step::Offices:
            return shownOrNull(h->_Office);
        case Step::Boost:
            return shownOrNull(h->_Boost);
        case Step::Drone:
        case Step::Done:
            break;
    }
    return nullptr;
}

void FirstSessionGuide::OnAfterFrame() {
    if (const UiManager* h = hub.Get(); h != nullptr) {
        if (h->GameStart) {
            Complete(Step::Start);
        }
        if (Shown(h->_BonusObject.Get())) {
            Complete(Step::BonusBoxes);
        }
    }
    const Step step = Current();
    Show(root, step != Step::Done);
    if (step == Step::Done) {
        return;
    }
    // hinted_ starts as Done, so the first step shown gets its text written.
    if (step != hinted_) {
        Write(hint, HintOf(step));
        hinted_ = step;
    }
    PointAt(Target(step), arrowSides[Index(step)]);
}

void FirstSessionGuide::PointAt(const Engine::Component* target, ArrowSide side) {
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
    // pictured_ starts as Below, so an arrow first used there keeps the sprite it already has.
    if (side != pictured_) {
        pictured_ = side;
        if (const auto& picture = arrowPictures[static_cast<std::size_t>(side)]) {
            pointer->sprite = picture;
        }
    }
    auto* self = arrowRect_.Get();
    const auto* frame = arrowFrame_.Get();
    const auto* targetRect = targetRect_.Get();
    if (targetRect == nullptr || frame == nullptr || self == nullptr) {
        return;
    }
    // One swing lasts a second and moves the arrow 12 units each way: a bob_ of 0.25 gives +12 and
    // 0.75 gives -12. Wrapping at 1 keeps the float small, so the motion stays smooth in a long
    // session.
    bob_ = std::fmod(bob_ + Time().DeltaTime(), 1.0f);
    const float lift = 12.0f * std::sin(bob_ * 2.0f * 3.14159f);
    const Engine::Rect at = targetRect->ScreenRect();
    // The target may sit under another parent, so its screen corners are turned into the arrow
    // frame's local units.
    const Engine::Vector2 low = frame->ScreenToLocalPoint({at.x, at.y});
    const Engine::Vector2 high = frame->ScreenToLocalPoint({at.x + at.width, at.y + at.height});
    const float half = self->sizeDelta.y * 0.5f;
    const Engine::Rect bounds = frame->LocalRect();
    // Keeps the whole arrow in the frame: with bounds from -540 to 540 and a half of 50, x stays
    // within -490 to 490. std::clamp needs its lower limit not above the upper, so the frame must
    // be at least as wide as the arrow.
    const auto inside = [&](float x) {
        return std::clamp(x, bounds.x + half, bounds.x + bounds.width - half);
    };
    const float middle = (low.x + high.x) * 0.5f;
    // The arrow's near edge touches the widget when lift is 0: below a bottom edge at 200, a half
    // of 50 puts the centre at 150, swinging from 138 to 162. Beside the widget the swing goes
    // sideways and is clamped with the rest.
    switch (side) {
        case ArrowSide::Below:
            self->SetAnchoredPosition({middle, low.y - half + lift});
            break;
        case ArrowSide::Above:
            self->SetAnchoredPosition({middle, high.y + half + lift});
            break;
        case ArrowSide::Left:
            self->SetAnchoredPosition({inside(low.x - half + lift), high.y - half});
            break;
        case ArrowSide::Right:
            self->SetAnchoredPosition({inside(high.x + half + lift), high.y - half});
            break;
    }
}

}  // namespace Tycoon
