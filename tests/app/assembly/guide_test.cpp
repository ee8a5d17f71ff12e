// The guide on the whole game headless: the first session's steps, then once through the
// rest of the game, each step ending when the player does it, whenever that is.
#include "game/economy/first_session_guide.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/assembly/game_world.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/station_levels.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/render/screen.hpp"
#include "platform/services/preference_store.hpp"
#include "platform/services/services.hpp"
#include "tests/app/assembly/game_camera.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon::Testing {
namespace {

using Guide = FirstSessionGuide;
using Step = Guide::Step;
constexpr float kStep = 1.0f / 30.0f;

class GuideTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
    }
    // The game on the stored save, one frame in; a game built before ends first.
    void Build() {
        scene_.reset();
        Engine::Scene& scene = scene_.emplace();
        scene.Random().Seed(3);
        scene.Time().SetFixedStep(kStep);
        world = Scene::BuildGame(scene, AddGameCamera(scene));
        scene.Start();
        scene.RunFrame();
        guide = scene.FindComponent<Guide>();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) {
            scene_->RunFrame();
        }
    }
    SaveData& Record() { return *LiveRecord(); }
    // A tap on the drone: it flies off with the key.
    void TapDrone() {
        world.drones.loopDrone->SetActive(false);
        world.hub->KeyCount().SetValue(world.hub->KeyCount().Value() + 1);
    }
    bool Shown() const { return world.screens.guide.root->ActiveSelf(); }
    std::string Hint() const { return world.screens.guide.hint->text; }
    // The last level of station `station`: the one with no row after the next.
    std::int32_t LastLevel(int station) const {
        const std::int32_t type = world.slots[static_cast<std::size_t>(station)]->StepType();
        std::int32_t level = 0;
        while (FindLevelRow(type, level + 2)) {
            ++level;
        }
        return level;
    }

    std::optional<Engine::Scene> scene_;
    Scene::GameWorld world;
    Guide* guide = nullptr;
};

TEST_F(GuideTest, HelloItWalksThroughTheGameOnceAndTheSwitchBringsItBack) {
    Build();
    Record().Coin.SetValue(1'000'000);
    UiManager& hub = *world.hub;
    ASSERT_EQ(guide->Current(), Step::Start);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Hint(), Guide::HintOf(Step::Start));

    const struct {
        const char* action;
        std::function<void()> act;
        Step next;
    } steps[] = {
        {"start", [&] { hub._GameStart->Click(); }, Step::FreeGift},
        {"free gift", [&] { hub._FreeCoin->Click(); }, Step::LevelUp},
        {"level up", [&] { world.slots[0]->_LevelUp->Click(); }, Step::Open},
        {"open", [&] { world.slots[1]->_Open->Click(); }, Step::Office2},
        {"office 2", [&] { hub._Step02Toggle->SetIsOn(true); }, Step::Office3},
        {"office 3", [&] { hub._Step03Toggle->SetIsOn(true); }, Step::Offices},
        {"offices", [&] { hub._Office->Click(); }, Step::Boost},
        // No drone in the sky yet and no key: nothing to do until one comes.
        {"boost", [&] { hub._Boost->Click(); }, Step::Done},
        {"a drone comes", [&] { world.droneSystem->ShowDrone(); }, Step::Drone},
        {"the drone tapped", [&] { TapDrone(); }, Step::BonusBoxes},
        {"three keys", [&] { hub.KeyCount().SetValue(UiManager::kKeysForBonus); }, Step::Done},
    };
    for (const auto& step : steps) {
        step.act();
        Run(1.0);
        EXPECT_EQ(guide->Current(), step.next) << step.action;
        EXPECT_EQ(Shown(), step.next != Step::Done) << step.action;
        if (step.next != Step::Done) {
            EXPECT_EQ(Hint(), Guide::HintOf(step.next)) << step.action;
        }
    }
    EXPECT_TRUE(guide->Finished());
    EXPECT_EQ(Store().GetString(Guide::StoreKey(), ""), "Done");
    EXPECT_FALSE(world.screens.dialogs.guideSwitch->IsOn());

    world.screens.dialogs.guideSwitch->SetIsOn(true);
    Run(kStep);
    EXPECT_EQ(guide->Current(), Step::FreeGift) << "play has started already";
    EXPECT_TRUE(Shown());
}

// A step the player did before the guide came to it is not suggested.
TEST_F(GuideTest, AStepDoneEarlyIsSkippedAndTheStepsDoneSurviveARestart) {
    Build();
    world.hub->_GameStart->Click();
    world.hub->_Boost->Click();
    world.hub->_Step03Toggle->SetIsOn(true);
    Run(1.0);
    EXPECT_EQ(guide->Current(), Step::FreeGift);
    world.hub->_FreeCoin->Click();
    Run(1.0);
    EXPECT_EQ(Store().GetString(Guide::StoreKey(), ""), "On 1100010100");

    Build();
    world.hub->_GameStart->Click();
    Run(1.0);
    EXPECT_EQ(guide->Current(), Step::LevelUp) << "the gift was taken in the last session";
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Beside the gift and the buy buttons, the arrow leaves what is under them readable: the
// gift's price, the next row's OPEN caption and gain line; and it stays on the screen.
TEST_F(GuideTest, TheArrowCoversNothingUnderTheWidgetItPointsAt) {
    Build();
    Record().Coin.SetValue(1'000'000);
    UiManager& hub = *world.hub;
    const auto rectOf = [](const auto& widget) {
        return widget->GetSceneObject()
            .template GetComponent<Engine::RectTransform>()
            ->ScreenRect();
    };
    const Engine::Screen& screen = Engine::Screen::Of(*scene_);
    const struct {
        const char* action;
        std::function<void()> act;
        Step step;
        Engine::Rect keepClear;
    } cases[] = {
        {"start", [&] { hub._GameStart->Click(); }, Step::FreeGift, rectOf(hub._FreeCoinValue)},
        {"free gift", [&] { hub._FreeCoin->Click(); }, Step::LevelUp,
         rectOf(world.slots[1]->_Open)},
        {"level up", [&] { world.slots[0]->_LevelUp->Click(); }, Step::Open,
         rectOf(world.slots[2]->_Open)},
    };
    for (const auto& c : cases) {
        c.act();
        Run(1.0);
        ASSERT_EQ(guide->Current(), c.step) << c.action;
        const Engine::Rect arrow = rectOf(world.screens.guide.arrow);
        EXPECT_FALSE(Overlap(arrow, c.keepClear)) << c.action;
        EXPECT_GE(arrow.x, -0.5f) << c.action;
        EXPECT_LE(arrow.x + arrow.width, static_cast<float>(screen.Width()) + 0.5f) << c.action;
    }
}

TEST_F(GuideTest, WithEveryStationAtItsLastLevelItSuggestsNothing) {
    Build();
    for (int station = 0; station < UiManager::kStationCount; ++station) {
        StepLevel(Record(), station)->SetValue(LastLevel(station));
    }
    Run(1.0);
    EXPECT_EQ(guide->Current(), Step::Done);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(guide->Finished()) << "a station back below its last level would bring it back";
}

TEST_F(GuideTest, AFinishedGuideStaysHiddenOnTheNextStart) {
    Store().SetString(Guide::StoreKey(), "Done");
    Build();
    EXPECT_EQ(guide->Current(), Step::Done);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Tycoon::Testing
