/*
 * Plays the game on its own by pressing the same widgets a player would. OnFrame advances the
 * world tapper every frame and, at most once per kThinkPeriod, lets Think take a turn. Think deals
 * with whatever covers the screen first, such as dialogs, the start button, the bonus panel and
 * the office screen, and only then tries the actions of the main screen in order of priority.
 * Purchases and variant choices are checked against the save record afterwards, because a press
 * alone does not prove that anything changed.
 */
#include "app/autoplay/auto_player.hpp"

#include <algorithm>
#include <vector>

#include "app/autoplay/station_choice.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/bonus/fly_script.hpp"
#include "game/bonus/office_fields.hpp"
#include "game/bonus/office_ui.hpp"
#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/event_system.hpp"

namespace Tycoon::AutoPlay {

namespace {

bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

template <class T>
bool Pressable(const Engine::Ref<T>& widget) {
    return widget && widget->IsActiveAndEnabled() && widget->Interactable();
}

// Presses a button the screen shows; false when it is not there to press.
bool Press(const Engine::Ref<Engine::Button>& button) {
    if (!Pressable(button)) {
        return false;
    }
    button->Click();
    return true;
}

// Turns a toggle on by clicking it, as a finger would; nothing when it is on already.
void SwitchOn(const Engine::Ref<Engine::Toggle>& toggle) {
    if (Pressable(toggle) && !toggle->IsOn()) {
        toggle->OnPointerClick(Engine::PointerEventData{});
    }
}

// A level below 0 stands for a station that is still closed, as Offers treats it.
std::int32_t Level(SaveData& record, int station) {
    return StepLevel(record, station)->Value();
}

const Engine::Ref<Engine::Toggle>& OfficeTab(const UiManager& hub, int office) {
    return office == 0 ? hub._Step01Toggle : office == 1 ? hub._Step02Toggle : hub._Step03Toggle;
}

const std::vector<Engine::Ref<Engine::Toggle>>& Variants(const OfficeUi& offices, int office) {
    return office == 0   ? offices._StepPage01Toggle
           : office == 1 ? offices._StepPage02Toggle
                         : offices._StepPage03Toggle;
}

const Engine::Ref<Engine::Toggle>& OfficeScreenTab(const OfficeUi& offices, int office) {
    return office == 0 ? offices._Step01 : office == 1 ? offices._Step02 : offices._Step03;
}

// The newest variant of `office` that its unlock level allows, or -1 without variants.
std::int32_t NewestVariant(const OfficeUi& offices, int office, SaveData& record) {
    const auto count = static_cast<std::int32_t>(Variants(offices, office).size());
    if (count == 0) {
        return -1;
    }
    // With 3 variants, an unlock level of 5 gives 2 and a negative one gives 0, so the result is a
    // valid index into Variants.
    return std::clamp((record.*kOfficeUnlock[static_cast<std::size_t>(office)]).Value(), 0,
                      count - 1);
}

std::array<StationOffer, kStations> Offers(const UiManager& hub, SaveData& record) {
    std::array<StationOffer, kStations> offers{};
    const auto levels = RoadModel::Levels::Of(record);
    for (int station = 0; station < kStations; ++station) {
        const auto& slot = hub._StepTitles[static_cast<std::size_t>(station)];
        // A station without a title keeps its default offer, so that array positions still equal
        // station numbers.
        if (!slot) {
            continue;
        }
        StationOffer& offer = offers[static_cast<std::size_t>(station)];
        offer.price = slot->UpgradeCoin();
        // A closed station can only be opened, and an open one only levelled up while its button
        // is switched on. ActiveSelf ignores hidden parents, so a station on another office's tab
        // still counts; BuyStation brings up that tab before it presses.
        if (Level(record, station) < 0) {
            offer.kind = slot->_Open ? StationOffer::Kind::Open : StationOffer::Kind::None;
        } else if (slot->_LevelUp && slot->_LevelUp->GetSceneObject().ActiveSelf()) {
            offer.kind = StationOffer::Kind::LevelUp;
        }
        offer.gain = RoadModel::PurchaseGain(levels, station).value_or(0.0);
    }
    return offers;
}

// The delivery boxes and the drone that show in the world now.
std::vector<const Engine::SceneObject*> Shown(
    const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    // The pointers do not own the objects and are meant for the current turn only.
    std::vector<const Engine::SceneObject*> shown;
    for (const auto& object : objects) {
        if (Shown(object)) {
            shown.push_back(object.Get());
        }
    }
    return shown;
}

}  // namespace

void AutoPlayer::OnFrame() {
    // Runs before the early returns, so that a tap already under way goes on between turns and
    // also when the profile has stopped playing.
    tapper_.Step(GetScene());
    sinceThink_ += Time().DeltaTime();
    // The tolerance absorbs rounding in the summed frame times, which could otherwise delay a turn
    // by a frame. Time keeps adding up while the tapper is busy, so a turn that fell due comes
    // right after it finishes.
    if (tapper_.Busy() || sinceThink_ + 1e-9 < kThinkPeriod) {
        return;
    }
    // Starts again from zero instead of keeping the remainder, so one long frame leads to one turn
    // and not to several.
    sinceThink_ = 0.0;
    if (!Playing(profile_, GetScene().Random().CurrentSeed(), Time().TimeSinceStart())) {
        // Drops a boost burst in progress, so play does not resume in the middle of one.
        bursting_ = false;
        return;
    }
    if (UiManager* hub = hubs_.FirstActive(GetScene()); hub != nullptr) {
        Think(*hub);
    }
}

void AutoPlayer::Think(UiManager& hub) {
    // Guards the whole turn: BuyStation, PlayOfficeScreen and OfficeWantingVariant dereference the
    // record without testing it.
    if (LiveRecord() == nullptr) {
        return;
    }
    if (CloseDialogs(hub)) {
        return;
    }
    if (!hub.GameStart) {
        Press(hub._GameStart);
        return;
    }
    // Ends the turn even when no panel component is found, so nothing behind the open panel gets
    // pressed.
    if (Shown(hub._BonusObject)) {
        if (auto* bonus = bonusPanels_.First(GetScene())) {
            PlayBonusPanel(*bonus);
        }
        return;
    }
    if (Shown(hub._OfficeUiObject)) {
        if (auto* offices = officeScreens_.First(GetScene())) {
            PlayOfficeScreen(*offices);
        }
        return;
    }
    // Each call returns true when it used the turn, and || stops at the first that did. The order
    // is therefore the priority, and boosting only fills turns with nothing better to do.
    TakeFreeCoins(hub) || BuyStation(hub) || TapWorld() || OpenOfficesForVariant(hub) ||
        TapBoost(hub);
}

bool AutoPlayer::CloseDialogs(UiManager& hub) {
    if (const WelcomeBackReward* reward = welcomeBacks_.First(GetScene());
        reward != nullptr && Shown(reward->dialog)) {
        // Passes on the result of the press: while the button cannot be pressed, the turn is not
        // used up and Think carries on.
        return Press(reward->collect);
    }
    if (Shown(hub._ExitRoot)) {
        return Press(hub._ExitNo);
    }
    if (Shown(hub._OptionRoot)) {
        return Press(hub._OptionClose);
    }
    return false;
}

void AutoPlayer::PlayBonusPanel(BonusManager& bonus) {
    // Waits until the box being opened is done before touching the panel again.
    if (bonus.Opening()) {
        return;
    }
    if (bonus.KeyCount().Value() > 0) {
        // Opens one box per turn, the first that can be pressed. Without keys, or with no box left
        // to press, the code below asks for more keys, and closes the panel if that button is not
        // available.
        for (const auto& box : bonus._RewardButton) {
            if (Press(box)) {
                ++stats_.boxesOpened;
                return;
            }
        }
    }
    Press(bonus._KeyAdd) || Press(bonus._Close);
}

void AutoPlayer::PlayOfficeScreen(OfficeUi& offices) {
    const int office = OfficeWantingVariant(offices);
    if (office < 0) {
        Press(offices._Close);
        return;
    }
    SaveData& record = *LiveRecord();
    const std::int32_t newest = NewestVariant(offices, office, record);
    // Noted before the clicks, so a variant the game does not accept is tried once and not on
    // every turn. A later unlock changes `newest` and allows a new attempt.
    triedVariant_[static_cast<std::size_t>(office)] = newest;
    // The office's page has to come up first, because SwitchOn ignores a variant toggle that is
    // not active.
    SwitchOn(OfficeScreenTab(offices, office));
    SwitchOn(Variants(offices, office)[static_cast<std::size_t>(newest)]);
    if ((record.*kOfficeChoice[static_cast<std::size_t>(office)]).Value() == newest) {
        ++stats_.variantsChosen;
    }
}

int AutoPlayer::OfficeWantingVariant(const OfficeUi& offices) const {
    SaveData& record = *LiveRecord();
    for (int office = 0; office < 3; ++office) {
        const std::int32_t newest = NewestVariant(offices, office, record);
        // With newest 2 and choice 1, the office is wanted until triedVariant_ holds 2 as well.
        // The lowest such office goes first.
        if (newest >= 0 &&
            (record.*kOfficeChoice[static_cast<std::size_t>(office)]).Value() != newest &&
            triedVariant_[static_cast<std::size_t>(office)] != newest) {
            return office;
        }
    }
    return -1;
}

bool AutoPlayer::TakeFreeCoins(UiManager& hub) {
    // The countdown is tested first, so the button is not pressed before it reaches 0.
    if (hub.RemainTick().Value() != 0 || !Press(hub._FreeCoin)) {
        return false;
    }
    ++stats_.freeCoins;
    return true;
}

bool AutoPlayer::BuyStation(UiManager& hub) {
    SaveData& record = *LiveRecord();
    const auto choice = NextPurchase(Offers(hub, record), record.Coin.Value());
    if (!choice) {
        return false;
    }
    const int station = choice->station;
    const auto& slot = hub._StepTitles[static_cast<std::size_t>(station)];
    // Three stations per office: station 4 is on the tab of office 1.
    SwitchOn(OfficeTab(hub, station / 3));
    const std::int32_t before = Level(record, station);
    Press(choice->offer.kind == StationOffer::Kind::Open ? slot->_Open : slot->_LevelUp);
    // An unchanged level means the purchase did not go through. Returning false leaves the turn to
    // the other actions and the counters untouched.
    if (Level(record, station) == before) {
        return false;
    }
    ++(choice->offer.kind == StationOffer::Kind::Open ? stats_.openings : stats_.levelUps);
    return true;
}

bool AutoPlayer::TapWorld() {
    Engine::Scene& scene = GetScene();
    std::vector<const Engine::SceneObject*> boxes;
    const Engine::SceneObject* drone = nullptr;
    if (auto* drones = droneSystems_.First(scene)) {
        drone = Shown(drones->_DroneObject) ? drones->_DroneObject.Get() : nullptr;
        boxes = Shown(drones->_BoxObjects);
    }
    for (const FlyScript* more : flyScripts_.All(scene)) {
        for (const Engine::SceneObject* box : Shown(more->BoxObjects)) {
            boxes.push_back(box);
        }
    }
    // The drone goes before the boxes, and any_of stops at the first box the tapper responds to,
    // so a turn starts at most one successful touch.
    if (drone != nullptr && Touch(*drone, stats_.droneTaps)) {
        return true;
    }
    return std::any_of(boxes.begin(), boxes.end(), [this](const Engine::SceneObject* box) {
        return Touch(*box, stats_.boxTaps);
    });
}

bool AutoPlayer::Touch(const Engine::SceneObject& target, int& taps) {
    const auto result = tapper_.Reach(GetScene(), target);
    // Only a finished tap is counted, but any result other than Nothing uses up the turn.
    taps += result == WorldTapper::Result::Tapped ? 1 : 0;
    return result != WorldTapper::Result::Nothing;
}

bool AutoPlayer::OpenOfficesForVariant(UiManager& hub) {
    const auto* offices = officeScreens_.First(GetScene());
    // Uses the same test by which PlayOfficeScreen decides to close, so the screen is not opened
    // just to be closed again.
    if (offices == nullptr || OfficeWantingVariant(*offices) < 0) {
        return false;
    }
    return Press(hub._Office);
}

bool AutoPlayer::TapBoost(UiManager& hub) {
    if (!Boosts(profile_)) {
        return false;
    }
    const double now = Time().TimeSinceStart();
    // A burst begins once nextBurst_ has passed and gives one tap per turn until the boost is
    // full. Then a random pause sets the next start. A boost that is already full ends the burst
    // in the same call, without a tap.
    if (!bursting_ && now >= nextBurst_) {
        bursting_ = true;
    }
    if (bursting_ && hub.BoostValue >= UiManager::kBoostMax) {
        bursting_ = false;
        nextBurst_ = now + GetScene().Random().Range(kMinBoostPause, kMaxBoostPause + 1);
    }
    if (!bursting_ || !Press(hub._Boost)) {
        return false;
    }
    ++stats_.boostTaps;
    return true;
}

bool AttachAutoPlayer(Engine::Scene& scene, PlayProfile profile) {
    // Without a UiManager there would be nothing for OnFrame to play, so no object is created.
    if (scene.FindComponent<UiManager>(true) == nullptr) {
        return false;
    }
    scene.CreateObject("AutoPlayer").AddComponent<AutoPlayer>(profile);
    return true;
}

}  // namespace Tycoon::AutoPlay
