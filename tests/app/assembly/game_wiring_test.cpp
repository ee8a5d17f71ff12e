// The assembled game is wired whole: every reference its components take from the scene
// is set, and every button and toggle on its screens has someone listening.
#include <gtest/gtest.h>

#include <string>

#include "app/assembly/camera_framing.hpp"
#include "app/assembly/game_world.hpp"
#include "app/assembly/sound_cues.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/bonus/office_ui.hpp"
#include "game/economy/capacity_cues.hpp"
#include "game/economy/coin_get.hpp"
#include "game/economy/exit_title.hpp"
#include "game/economy/find_pay_cues.hpp"
#include "game/economy/first_session_guide.hpp"
#include "game/economy/preference_switch.hpp"
#include "game/economy/price_look.hpp"
#include "game/economy/purchase_reward.hpp"
#include "game/economy/road_capacity.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/station_spotlight.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/economy/ui_manager.hpp"
#include "game/economy/welcome_back_reward.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"
#include "tests/app/assembly/game_camera.hpp"
#include "tests/app/wired_parts.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon::Testing {
namespace {

// The tests build and start the whole game, run one frame, and then inspect it from outside. Wired
// parts of components go to ExpectWired, buttons and toggles are asked for their subscriber
// counts, and the road's expected cars per minute is compared with the road model. PathOf makes a
// failure point at its widget: it climbs from the component's object to the root and puts each
// name in front, which gives a path such as "/Root/Panel/Button".
std::string PathOf(const Engine::Component& component) {
    std::string path;
    for (const Engine::Transform* t = &component.GetSceneObject().GetTransform(); t != nullptr;
         t = t->Parent()) {
        path.insert(0, "/" + t->GetSceneObject().Name());
    }
    return path;
}

class GameWiring : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        world = Scene::BuildGame(scene, AddGameCamera(scene));
        scene.Start();
        scene.RunFrame();
    }

    // `Part` is a struct that the component derives from. The cast narrows the check to the
    // references this part holds, so a component with several parts is checked in several calls,
    // each with its own message. The caller names `Part`, and the component's type is deduced.
    template <class Part, class Component>
    static void ExpectPartSet(const Component& component, const std::string& what) {
        ExpectWired(static_cast<const Part&>(component), what);
    }

    Engine::Scene scene;
    Scene::GameWorld world;
};

TEST_F(GameWiring, EveryWiredReferenceIsSet) {
    const UiManager& hub = *world.hub;
    ExpectPartSet<UiManagerHud>(hub, "the hub's screen");
    ExpectPartSet<UiManagerDialogs>(hub, "the hub's dialogs");
    ExpectPartSet<UiManagerTabs>(hub, "the hub's office tabs");
    ExpectPartSet<UiManagerLinks>(hub, "the hub's links");
    for (const StepTitleSlot* slot : world.slots) {
        // _StepMode counts from 0, so mode 0 is reported as "station 1".
        const std::string station =
            "station " + std::to_string(static_cast<int>(slot->_StepMode) + 1);
        ExpectPartSet<StepTitleWidgets>(*slot, station + " widgets");
        ExpectPartSet<StepTitleSlotWidgets>(*slot, station + " slot widgets");
        ExpectPartSet<StepTitleLinks>(*slot, station + " links");
        ExpectPartSet<StepTitleSlotLooks>(*slot, station + " looks");
    }
    const auto looks = scene.FindComponents<PriceLook>(true);
    // Two looks for each station: one on its level-up button and one on its open button.
    EXPECT_EQ(looks.size(), 2u * world.slots.size());
    for (const PriceLook* look : looks) {
        ExpectPartSet<PriceLookWidgets>(*look, "a price look");
        // The station link is not among the look's widgets, so it needs a check of its own.
        EXPECT_TRUE(look->station);
    }
    // Here and below the lookup is dereferenced at once, so the scene must hold a component of
    // each type.
    ExpectPartSet<CapacityCueWidgets>(*scene.FindComponent<CapacityCues>(true),
                                      "the capacity cues");
    ExpectPartSet<FindPayCueWidgets>(*scene.FindComponent<FindPayCues>(true), "the find cues");
    ExpectPartSet<BonusManagerWidgets>(*world.bonus, "the bonus panel");
    ExpectPartSet<OfficeUiWidgets>(*world.offices, "the office screen");
    ExpectPartSet<WelcomeBackWidgets>(*scene.FindComponent<WelcomeBackReward>(true),
                                      "the welcome-back dialog");
    const auto& guide = *scene.FindComponent<FirstSessionGuide>(true);
    ExpectPartSet<FirstSessionGuideWidgets>(guide, "the guide");
    EXPECT_TRUE(guide.hub && guide.toggle && guide.drone);
    const auto& spotlight = *scene.FindComponent<StationSpotlight>(true);
    ExpectPartSet<StationSpotlightWidgets>(spotlight, "the station spotlight");
    EXPECT_TRUE(spotlight.hub);
    const auto labels = scene.FindComponents<ExitTitle>(true);
    EXPECT_EQ(labels.size(), world.slots.size() + 1) << "one per station and the exit's";
    for (const ExitTitle* label : labels) {
        ExpectPartSet<CoinPopWidgets>(*label, "a payout label");
        EXPECT_TRUE(label->target);
    }
    ExpectPartSet<CoinPopWidgets>(*scene.FindComponent<CoinGet>(true), "the parcel coins");
    const auto rewards = scene.FindComponents<PurchaseReward>(true);
    EXPECT_EQ(rewards.size(), world.slots.size());
    for (const PurchaseReward* reward : rewards) {
        ExpectPartSet<PurchaseRewardWidgets>(*reward, "a purchase reward");
    }
    ExpectPartSet<Scene::CameraFramingWidgets>(*scene.FindComponent<Scene::CameraFraming>(true),
                                               "the camera framing");
    ExpectPartSet<DroneSystemParts>(*world.droneSystem, "the drone system");
    ExpectPartSet<Scene::SoundCueLinks>(*scene.FindComponent<Scene::SoundCues>(true),
                                        "the sound cues");
    ExpectPartSet<PreferenceSwitchWiring>(*scene.FindComponent<PreferenceSwitch>(true),
                                          "the welcome-back switch");
}

// The bonus panel and the office screen set themselves up at their first showing.
// The road's stall warning knows what the stations should serve, and follows their levels.
TEST_F(GameWiring, TheRoadIsToldTheCarsPerMinuteItsStationsServe) {
    // This is the record the game itself listens to, not a copy, so the level set below reaches
    // the road.
    SaveData& record = *LiveRecord();
    // Reads the levels anew at each call, so it gives the right value both before and after the
    // change.
    const auto modelled = [&record] {
        return RoadModel::CapacityAt(RoadModel::Levels::Of(record)).carsPerMinute;
    };
    const TrafficSimulation::TrafficSystem& traffic = *world.road.traffic;
    // Two zeros would pass the comparison that follows; this rules them out.
    EXPECT_GT(traffic.ExpectedCarsPerMinute(), 0.0);
    EXPECT_DOUBLE_EQ(traffic.ExpectedCarsPerMinute(), modelled());
    const double before = traffic.ExpectedCarsPerMinute();
    // No frame runs between this change and the checks, so the traffic system has to be told while
    // the value is being set.
    record.Step7.SetValue(record.Step7.Value() + 1);
    // Equality alone would also hold if the extra level changed nothing in the model.
    EXPECT_GT(traffic.ExpectedCarsPerMinute(), before);
    EXPECT_DOUBLE_EQ(traffic.ExpectedCarsPerMinute(), modelled());
}

TEST_F(GameWiring, EveryButtonAndToggleHasASubscriber) {
    // Widgets on these two screens get their subscribers only when shown, so counting before this
    // frame would report them as unconnected.
    world.hub->_BonusObject->SetActive(true);
    world.hub->_OfficeUiObject->SetActive(true);
    scene.RunFrame();
    const auto buttons = scene.FindComponents<Engine::Button>(true);
    // With an empty list the loop would pass without having looked at a button; the toggles get
    // the same guard.
    ASSERT_FALSE(buttons.empty());
    for (const Engine::Button* button : buttons) {
        EXPECT_GT(button->ClickSubscriberCount(), 0u) << PathOf(*button);
    }
    const auto toggles = scene.FindComponents<Engine::Toggle>(true);
    ASSERT_FALSE(toggles.empty());
    for (const Engine::Toggle* toggle : toggles) {
        EXPECT_GT(toggle->ValueSubscriberCount(), 0u) << PathOf(*toggle);
    }
}

}  // namespace
}  // namespace Tycoon::Testing
