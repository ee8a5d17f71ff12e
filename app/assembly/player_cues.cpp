/*
 * Adds the components that give the player feedback to a shared scene object, to HUD buttons and
 * to the stations, and wires them to widgets and slots the world already holds. AddPlayerCues runs
 * the helpers in turn, so the world it receives must be filled in beforehand. The helpers do their
 * work once; afterwards the small functions they hand over read the hub, the car pool and the
 * meter afresh at each call. The earnings meter is the shared piece: its payout list is filled
 * first, then copied into the edge markers, while the income label asks it for the rate.
 */
#include "app/assembly/player_cues.hpp"

#include <cmath>
#include <string>

#include "app/assembly/edge_markers.hpp"
#include "app/assembly/game_world.hpp"
#include "app/assembly/player_cues_look.hpp"
#include "game/economy/capacity_cues.hpp"
#include "game/economy/coin_format.hpp"
#include "game/economy/earnings_meter.hpp"
#include "game/economy/exit_car.hpp"
#include "game/economy/find_pay_cues.hpp"
#include "game/economy/first_session_guide.hpp"
#include "game/economy/multisampling_switch.hpp"
#include "game/economy/preference_switch.hpp"
#include "game/economy/price_look.hpp"
#include "game/economy/purchase_reward.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/station_spotlight.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "input/station_tap_target.hpp"
#include "platform/physics/collider.hpp"
#include "util/live_text.hpp"
#include "util/master_pool.hpp"
#include "util/pop_effect.hpp"
#include "util/pulse.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;

// Each slot gets two looks, one for its level-up button and one for its open button. Slot i is
// paired with menu row i, so the two lists must keep the same station order.
void PriceLooks(SceneObject& cues, GameWorld& world) {
    // A default look, the same one BuildStationMenu falls back on when BuildScreens passes none; a
    // menu built with other colours would need them here too.
    const StationMenuLook colours;
    for (std::size_t i = 0; i < world.slots.size(); ++i) {
        const StationRow& row = world.screens.menu.rows[i];
        for (const bool open : {false, true}) {
            auto& look = cues.AddComponent<PriceLook>();
            look.Wire(open ? row.open : row.levelUp, *world.slots[i]);
            look.waitsForStart = !open;
            look.brightFace = open ? colours.openColor : colours.levelUpColor;
            look.brightPrice = colours.price.color;
        }
    }
}

// "×1.6": the boost's factor on the stations' seconds, while it acts.
std::string SpeedUp(std::int32_t boost) {
    if (boost <= 0) {
        return "";
    }
    // Counting in whole tenths keeps the text exact: each boost step adds 0.2, so a boost of 3
    // gives 16 tenths and "×1.6", while 5 gives 20 and plain "×2", as a zero tenth is dropped.
    const int tenths = 10 + 2 * boost;
    std::string text = "\u00D7" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += "." + std::to_string(tenths % 10);
    }
    return text;
}

void HudCues(SceneObject& cues, GameWorld& world, EarningsMeter& meter) {
    const HudScreen& hud = world.screens.hud;
    // The functions below outlive this call, so they capture this reference by value and test it
    // before each use instead of holding on to `world`.
    const Engine::Ref<UiManager> hub(*world.hub);

    auto& gift = hud.hub._FreeCoin->GetSceneObject().AddComponent<Utilities::Pulse>();
    // The gift pulses only while it can be taken: its cover must be hidden and its button must
    // accept clicks.
    gift.when = [hub, cover = hud.hub._CoinDisable, button = hud.hub._FreeCoin] {
        return hub && cover && button && !cover->ActiveSelf() && button->Interactable();
    };
    auto& boost = hud.hub._Boost->GetSceneObject().AddComponent<Utilities::Pulse>();
    boost.when = [hub] { return hub && hub->GameStart && hub->BoostValue == 0; };

    auto& speedUp = cues.AddComponent<Utilities::LiveText>();
    speedUp.label = hud.boostSpeedUp;
    speedUp.shownWith = hud.boostBadge;
    speedUp.source = [hub] { return hub ? SpeedUp(hub->BoostValue) : std::string(); };

    auto& onRoad = cues.AddComponent<Utilities::LiveText>();
    onRoad.label = hud.onRoad;
    onRoad.shownWith = hud.onRoadPill;
    // The template list is copied into the function. Cars are counted per template and summed, so
    // 3 spawned from one and 4 from another read "7 driving"; before the game starts the text is
    // empty.
    onRoad.source = [hub, cars = world.road.carTemplates] {
        if (!hub || !hub->GameStart) {
            return std::string();
        }
        std::int32_t driving = 0;
        for (Engine::SceneObject* car : cars) {
            driving += Utilities::MasterPool::CountSpawned(car);
        }
        return std::to_string(driving) + " driving";
    };

    auto& income = cues.AddComponent<Utilities::LiveText>();
    income.label = hud.income;
    income.source = [m = Engine::Ref<EarningsMeter>(meter)] {
        return m ? "+" + FormatCoins(m->IncomePerMinute()) + "/min" : std::string();
    };
}

// Collects the titles that pay out: the slots' exit titles in slot order, then the road's end
// last, so a slot's index is also its index in `payouts`. The road's end is kept in `roadEnd` as
// well, which tells it apart from the stations.
EarningsMeter& Meter(SceneObject& cues, GameWorld& world) {
    auto& meter = cues.AddComponent<EarningsMeter>();
    for (StepTitleSlot* slot : world.slots) {
        meter.payouts.push_back(slot->_exitTitle);
    }
    meter.roadEnd = world.road.exit->_ExitTitle;
    meter.payouts.push_back(meter.roadEnd);
    return meter;
}

void WelcomeBack(SceneObject& cues, GameWorld& world) {
    const Dialogs& d = world.screens.dialogs;
    cues.AddComponent<WelcomeBackReward>().Wire(d.welcome);
    // The switch takes its key from the reward's own class, so the two cannot drift apart on the
    // name of the preference.
    cues.AddComponent<PreferenceSwitch>().Wire(
        {.toggle = d.welcomeSwitch, .key = WelcomeBackReward::SwitchKey()});
}

void SmoothEdges(SceneObject& cues, GameWorld& world) {
    cues.AddComponent<MultisamplingSwitch>().toggle = world.screens.dialogs.multisamplingSwitch;
}

void Guide(SceneObject& cues, GameWorld& world) {
    auto& guide = cues.AddComponent<FirstSessionGuide>();
    guide.Wire(world.screens.guide, *world.hub, *world.screens.dialogs.guideSwitch,
               *world.drones.loopDrone);
    // Taken from a default GuideLook, as BuildGuide does when BuildScreens passes no look, so the
    // arrow's sides agree with the arrow that was built.
    guide.arrowSides = GuideLook{}.arrowSides;
}

// Builds two bursts for each slot, one inside its menu row and one over its building. The loop
// runs over the slots but also indexes the menu rows and the stations, so both need an entry for
// every slot.
void PurchaseRewards(SceneObject& cues, GameWorld& world, const ScreenPictures& pictures,
                     const PlayerCuesLook& look) {
    for (std::size_t i = 0; i < world.slots.size(); ++i) {
        auto& reward = cues.AddComponent<PurchaseReward>();
        SceneObject& slotBurst = BuildCoinBurst(*world.screens.menu.rows[i].slot.BaseRoot, pictures,
                                                "Bought", look.slotBurst);
        // The holder is a separate node because the pop effect sits on the burst itself: the
        // holder can be moved about the canvas without disturbing the burst's own motion.
        SceneObject& holder = Ui::Node(*world.screens.worldCanvas,
                                       "Bought " + std::to_string(i + 1), look.worldHolder);
        // The reward gets the zero-based index, while the holder's name counts from one: index 0
        // goes with "Bought 1".
        reward.Wire(
            static_cast<std::int32_t>(i),
            {.slotBurst = &slotBurst,
             .worldHolder = &holder,
             .worldBurst = &BuildCoinBurst(holder, pictures, "Burst", look.worldBurst),
             .building = &world.stations[i].labelAnchor->GetTransform(),
             .worldCanvas = world.screens.worldCanvas->GetComponent<Engine::RectTransform>()});
    }
}

// Makes one hidden pill per payout of the meter, on a layer that fills the HUD canvas. The meter's
// list is read here once, so a payout added to it later would get no pill.
void EdgeMarkerCues(SceneObject& cues, GameWorld& world, const EarningsMeter& meter,
                    const PlayerCuesLook& look) {
    SceneObject& layer = Ui::Fill(*world.screens.hudCanvas, "Edge markers");
    auto& markers = cues.AddComponent<EdgeMarkers>();
    markers.frame = layer.GetComponent<Engine::RectTransform>();
    markers.menu = world.screens.menu.root->GetComponent<Engine::RectTransform>();
    const Engine::Transform& hud = world.screens.safeArea->GetTransform();
    // These are object paths below the safe area, a slash leading to a child. They must match the
    // names the HUD is built with: a path that finds nothing is skipped without a message, and the
    // markers then don't know to keep clear of that control.
    for (const char* control :
         {"Coins", "Income", "Cars", "Keys", "Option button", "Office button",
          "Office button/Caption", "Free coin button", "Free coin button/Caption",
          "Free coin button/Amount", "Boost", "Boost/Caption"}) {
        if (const Engine::Transform* found = hud.Find(control)) {
            markers.keepClear.emplace_back(
                found->GetSceneObject().GetComponent<Engine::RectTransform>());
        }
    }
    for (const auto& payout : meter.payouts) {
        // The name is made before the payout is added to the list, hence the plus one: the first
        // pill is "Payout 1".
        auto& pill =
            Ui::Panel(layer, "Payout " + std::to_string(markers.payouts.size() + 1),
                      look.payoutPill.place, look.payoutPill.color, look.payoutPill.radius);
        // A pill lies over the screens, so it must let taps through to whatever is beneath it.
        pill.raycastTarget = false;
        Engine::Text& amount = Ui::Label(pill.GetSceneObject(), "Amount", look.payoutAmount.place,
                                         "", look.payoutAmount.fontSize, look.payoutAmount.color);
        amount.bestFit = true;
        auto& pop = pill.GetSceneObject().AddComponent<Utilities::PopEffect>();
        pop.duration = look.payoutPopSeconds;
        pop.rise = look.payoutPopRise;
        pop.swell = look.payoutPopSwell;
        pill.GetSceneObject().SetActive(false);
        // The three lists grow together, so one index gives a payout, its pill and its amount
        // text. Anything that skips or reorders entries has to do so in all three.
        markers.payouts.push_back(payout);
        markers.markers.emplace_back(&pill.GetSceneObject());
        markers.amounts.emplace_back(&amount);
    }
}

// Over each station's roof, above the cars, a tap area that shows the station's row.
void StationTaps(Engine::Scene& scene, SceneObject& cues, GameWorld& world) {
    auto& spotlight = cues.AddComponent<StationSpotlight>();
    spotlight.Wire(world.screens.menu.spotlight, *world.hub);
    for (std::size_t i = 0; i < world.stations.size(); ++i) {
        SceneObject& area = scene.CreateObject("Tap area", world.stations[i].root);
        area.SetLayer(StationTapTarget::Layer());
        auto& collider = area.AddComponent<Engine::BoxCollider>();
        // Centred 4.8 up and 3 high, the box spans heights 3.3 to 6.3 above the station's root,
        // which leaves the space below it to the cars.
        collider.size = {6.8f, 3.0f, 7.0f};
        collider.center = {0, 4.8f, 0};
        auto& target = area.AddComponent<StationTapTarget>();
        // The station's index goes with the one spotlight shared by all the tap areas, so it must
        // follow the order of the menu rows.
        target.station = static_cast<std::int32_t>(i);
        target.spotlight = spotlight;
    }
}

}  // namespace

// The order matters around the meter: Meter must fill its payouts before EdgeMarkerCues walks
// them, and HudCues needs it for the income label.
void AddPlayerCues(Engine::Scene& scene, GameWorld& world, const ScreenPictures& pictures) {
    SceneObject& cues = scene.CreateObject("Player cues");
    PriceLooks(cues, world);
    cues.AddComponent<CapacityCues>().Wire(world.screens.menu.capacity);
    cues.AddComponent<FindPayCues>().Wire({.rise = world.screens.bonus.payRise,
                                           .riseText = world.screens.bonus.payRiseText,
                                           .officePay = world.screens.offices.payRise});
    const PlayerCuesLook look;
    PurchaseRewards(cues, world, pictures, look);
    EarningsMeter& meter = Meter(cues, world);
    HudCues(cues, world, meter);
    EdgeMarkerCues(cues, world, meter, look);
    WelcomeBack(cues, world);
    SmoothEdges(cues, world);
    Guide(cues, world);
    StationTaps(scene, cues, world);
}

}  // namespace Tycoon::Scene
