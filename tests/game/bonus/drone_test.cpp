/*
 * Runs the bonus deliveries on simulated scene time: a drone that hides and shows itself again,
 * boxes that turn up every two minutes, and a second drone that is put beside a box. Random
 * outcomes are fixed by seeding the scene's source just before the draws of interest, with a seed
 * found by replaying those draws on a probe. The probes therefore repeat the components' draw
 * order: waiting speed, then delay, then one box pick per tick. A changed order or an added draw
 * in a component breaks them. Timed steps are checked shortly before and shortly after they are
 * due.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/bonus/drone.hpp"
#include "game/bonus/drone_system.hpp"
#include "game/bonus/fly_script.hpp"
#include "tests/game/bonus/bonus_test.hpp"
#include "tests/support/log_capture.hpp"

namespace Tycoon::Testing {
namespace {

using Engine::Vector3;

// Entries are dereferenced without a test, so the list must hold live objects only.
int CountShown(const std::vector<Engine::Ref<Engine::SceneObject>>& objects) {
    int shown = 0;
    for (const auto& object : objects) {
        shown += object->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// A started scene of its own with a drone system, its hidden drone and hidden boxes.
struct LoneDroneSystem {
    // Declared first because the members below are made from it, and members are initialised in
    // declaration order.
    Engine::Scene scene;
    DroneSystem& system = scene.CreateObject("DroneSystem").AddComponent<DroneSystem>();
    Engine::SceneObject& drone = scene.CreateObject("Drone");

    LoneDroneSystem(std::uint32_t seed, int boxes) {
        // Seeding has to come before Start(), which already draws the waiting speed and the delay.
        scene.Random().Seed(seed);
        system._DroneObject = &drone;
        system.pathFollower = &drone.AddComponent<Engine::PathFollower>();
        drone.SetActive(false);
        for (int i = 0; i < boxes; ++i) {
            auto& box = scene.CreateObject("Box");
            box.SetActive(false);
            system._BoxObjects.push_back(&box);
        }
        scene.Start();
    }
};

// The path-flying drone (hidden, on a square loop), its two effects and three hidden boxes.
class DroneSystemTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        drones = &scene.CreateObject("DroneSystem").AddComponent<DroneSystem>();
        auto& drone = scene.CreateObject("Drone");
        drone.SetTag("Drone");
        auto& path = drone.AddComponent<Engine::PathFollower>();
        path.points = {{0, 20, 0}, {40, 20, 0}, {40, 20, 40}, {0, 20, 40}};
        drone.SetActive(false);
        drones->_DroneObject = &drone;
        drones->pathFollower = &path;
        drones->_TapEffect = &Hidden("TapEffect");
        drones->_SharkEffect = &Hidden("SharkEffect");
        for (int i = 0; i < 3; ++i) {
            auto& box = scene.CreateObject("Box" + std::to_string(i));
            box.SetTag("Box");
            box.GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 5});
            box.SetActive(false);
            drones->_BoxObjects.push_back(&box);
        }
    }
    // Seeds the start draws: the waiting speed, then the delay of the first showing.
    void SeedStart(int speed, int delay) {
        // && evaluates left to right, so the speed is drawn before the delay, as the component
        // does it. Range leaves out its upper bound: speeds run from 1 to 49 and delays from 60 to
        // 79.
        SeedFor([&](Engine::RandomSource& probe) {
            return probe.Range(1, 50) == speed && probe.Range(60, 80) == delay;
        });
    }
    bool DroneShown() const { return drones->_DroneObject->ActiveSelf(); }
    float PathSpeed() const { return drones->pathFollower->speed; }

    DroneSystem* drones = nullptr;
};

// Hello: the drone flies hidden at a random slow speed and shows itself, at speed 5, 60
// to 79 seconds after start.
TEST_F(DroneSystemTest, HelloTheDroneShowsItselfAMinuteOrSoAfterStart) {
    SeedStart(17, 64);
    scene.Start();
    EXPECT_FLOAT_EQ(PathSpeed(), 17.0f);
    EXPECT_FALSE(DroneShown());

    // The checks fall at 63.9 s and 64.1 s, on either side of the seeded delay of 64 s.
    scene.RunFor(63.9);
    EXPECT_FALSE(DroneShown());
    scene.RunFor(0.2);
    EXPECT_TRUE(DroneShown());
    EXPECT_FLOAT_EQ(PathSpeed(), 5.0f);
}

// Scenes of their own (one drone system each), seeds 0 to 1499.
TEST(DroneSystemDraws, TheStartDrawsCoverTheirWholeRanges) {
    std::set<int> speeds;
    std::set<int> delays;
    // With even draws, 1500 seeds give each of the 49 speeds about 30 hits and each of the 20
    // delays about 75, so a value that is absent points to a wrong range. The seeds are fixed, so
    // the result does not vary between runs.
    for (std::uint32_t seed = 0; seed < 1500; ++seed) {
        LoneDroneSystem run(seed, 1);
        speeds.insert(static_cast<int>(run.system.pathFollower->speed));
        // The 100 s limit ends a run whose drone never shows; it would then record 100 and fail
        // the check for a largest delay of 79.
        while (!run.drone.ActiveSelf() && run.scene.Time().TimeSinceStart() < 100.0) {
            run.scene.RunFrame(0.25f);
        }
        // A showing is noticed at the end of a quarter-second frame. Seen at 60.0 s or 60.25 s, a
        // delay of 60 rounds to 60 either way.
        delays.insert(static_cast<int>(std::lround(run.scene.Time().TimeSinceStart())));
    }
    EXPECT_EQ(*speeds.begin(), 1);
    EXPECT_EQ(*speeds.rbegin(), 49);
    EXPECT_EQ(speeds.size(), 49u);
    EXPECT_EQ(*delays.begin(), 60);
    EXPECT_EQ(*delays.rbegin(), 79);
    EXPECT_EQ(delays.size(), 20u);
}

// A tap: the tap effect where the drone was for three seconds, the drone hidden at a new
// random speed, and shown again 60 to 79 seconds later.
TEST_F(DroneSystemTest, ATappedDroneHidesAndComesBackAMinuteOrSoLater) {
    SeedStart(10, 60);
    scene.Start();
    scene.RunFor(61.0);
    ASSERT_TRUE(DroneShown());
    // Read before HideDrone(), with no frame run in between, so the effect has to appear at this
    // very spot.
    const Vector3 where = drones->_DroneObject->GetTransform().Position();

    // Reseeded after the start draws are used up, so the tap's own two draws come next: speed 33,
    // delay 75.
    SeedFor([](Engine::RandomSource& probe) {
        return probe.Range(1, 50) == 33 && probe.Range(60, 80) == 75;
    });
    drones->HideDrone();
    EXPECT_FALSE(DroneShown());
    EXPECT_TRUE(drones->_TapEffect->ActiveSelf());
    EXPECT_TRUE(Vector3::Approximately(drones->_TapEffect->GetTransform().Position(), where));
    EXPECT_FLOAT_EQ(PathSpeed(), 33.0f);

    scene.RunFor(2.9);
    EXPECT_TRUE(drones->_TapEffect->ActiveSelf());
    scene.RunFor(0.2);
    EXPECT_FALSE(drones->_TapEffect->ActiveSelf());

    // 3.1 s have passed since the tap, so this reaches 74.0 s and the next step 75.1 s, around the
    // delay of 75 s. The box tick at 120 s of scene time falls in here, but it draws after the tap
    // has taken its two values.
    scene.RunFor(74.0 - 3.1);
    EXPECT_FALSE(DroneShown());
    scene.RunFor(1.1);
    EXPECT_TRUE(DroneShown());
    EXPECT_FLOAT_EQ(PathSpeed(), 5.0f);
}

// A tap before the first showing leaves two showings pending: both run, the second only
// sets the speed to 5 again.
TEST_F(DroneSystemTest, TwoPendingShowingsBothRun) {
    SeedStart(10, 70);
    scene.Start();
    scene.RunFor(1.0);
    SeedFor([](Engine::RandomSource& probe) {
        return probe.Range(1, 50) == 20 && probe.Range(60, 80) == 79;
    });
    drones->HideDrone();  // shows again at 80 s

    // Now at 70.5 s: the showing set at start was due at 70 s, and the one from the tap, made at 1
    // s with a delay of 79 s, is still to come.
    scene.RunFor(69.5);
    EXPECT_TRUE(DroneShown());
    EXPECT_FLOAT_EQ(PathSpeed(), 5.0f);
    // A speed that no showing sets, so that finding 5 again at 80.5 s proves the second showing
    // ran.
    drones->pathFollower->speed = 1.0f;
    scene.RunFor(10.0);
    EXPECT_TRUE(DroneShown());
    EXPECT_FLOAT_EQ(PathSpeed(), 5.0f);
}

TEST_F(DroneSystemTest, TheShownDroneFliesItsPathAtSpeedFive) {
    SeedStart(10, 60);
    scene.Start();
    scene.RunFor(60.0);
    ASSERT_TRUE(DroneShown());
    // Only the difference counts, because the path may already have been followed while the drone
    // was hidden. Two seconds at speed 5 make 10 units.
    const float start = drones->pathFollower->Distance();
    scene.RunFor(2.0);
    EXPECT_NEAR(drones->pathFollower->Distance() - start, 10.0f, 0.2f);
}

TEST_F(DroneSystemTest, ABoxTurnsUpEveryTwoMinutes) {
    // The first two draws belong to the start and are thrown away here, which lines the probe up
    // with the box picks: box 2 at the first tick, box 0 at the second.
    SeedFor([](Engine::RandomSource& probe) {
        probe.Range(1, 50);
        probe.Range(60, 80);
        return probe.Range(0, 3) == 2 && probe.Range(0, 3) == 0;
    });
    scene.Start();
    scene.RunFor(119.9);
    EXPECT_EQ(CountShown(drones->_BoxObjects), 0);
    scene.RunFor(0.2);
    EXPECT_TRUE(drones->_BoxObjects[2]->ActiveSelf());
    EXPECT_EQ(CountShown(drones->_BoxObjects), 1);
    scene.RunFor(120.0);
    EXPECT_TRUE(drones->_BoxObjects[0]->ActiveSelf());
    EXPECT_EQ(CountShown(drones->_BoxObjects), 2);
}

TEST_F(DroneSystemTest, ATickThatPicksAShownBoxAddsNone) {
    // Both ticks pick box 1. The second neither draws again nor moves on to a hidden box, so one
    // box is shown after 240 s.
    SeedFor([](Engine::RandomSource& probe) {
        probe.Range(1, 50);
        probe.Range(60, 80);
        return probe.Range(0, 3) == 1 && probe.Range(0, 3) == 1;
    });
    scene.Start();
    scene.RunFor(240.1);
    EXPECT_EQ(CountShown(drones->_BoxObjects), 1);
    EXPECT_TRUE(drones->_BoxObjects[1]->ActiveSelf());
}

TEST_F(DroneSystemTest, TheBoxEffectShowsWhereTheBoxWasForOneSecond) {
    scene.Start();
    drones->ShowSharkEffect({3, 1, 4});
    EXPECT_TRUE(drones->_SharkEffect->ActiveSelf());
    EXPECT_EQ(drones->_SharkEffect->GetTransform().Position(), Vector3(3, 1, 4));
    scene.RunFor(0.9);
    EXPECT_TRUE(drones->_SharkEffect->ActiveSelf());
    scene.RunFor(0.2);
    EXPECT_FALSE(drones->_SharkEffect->ActiveSelf());
}

TEST_F(DroneSystemTest, PositionChangeShowsTheDrone) {
    scene.Start();
    // Called straight after start, at least 60 s before a timed showing could be due, so the call
    // alone must show the drone.
    drones->PositionChange();
    EXPECT_TRUE(DroneShown());
}

TEST_F(DroneSystemTest, WithoutBoxesATickOnlyLogs) {
    drones->_BoxObjects.clear();
    Engine::Testing::LogCapture log;
    scene.Start();
    // Long enough to pass the first tick at 120 s, where the pick meets an empty list.
    scene.RunFor(121.0);
    EXPECT_TRUE(log.Contains("no delivery boxes"));
}

TEST(DroneSystemDeterminism, TheSameSeedGivesTheSameDroneAndBoxes) {
    auto trace = [](std::uint32_t seed) {
        LoneDroneSystem lone(seed, 5);
        std::vector<int> frames;
        // 2400 frames of 0.25 s make 600 s, which takes in several box ticks and, every 360 frames
        // or 90 s, a tap. The longest delay is 79 s, so the drone is back before the next tap and
        // each one adds fresh draws to the trace.
        for (int frame = 0; frame < 2400; ++frame) {
            lone.scene.RunFrame(0.25f);
            if (frame % 360 == 0 && lone.drone.ActiveSelf()) {
                lone.system.HideDrone();
            }
            frames.push_back(lone.drone.ActiveSelf() ? 1 : 0);
            frames.push_back(CountShown(lone.system._BoxObjects));
            frames.push_back(static_cast<int>(lone.system.pathFollower->speed));
        }
        return frames;
    };
    EXPECT_EQ(trace(42), trace(42));
    EXPECT_NE(trace(42), trace(43));
}

class FlyScriptTest : public BonusTest {};

TEST_F(FlyScriptTest, ItsOwnBoxesTurnUpEveryTwoMinutes) {
    auto& fly = scene.CreateObject("FlyScript").AddComponent<FlyScript>();
    for (int i = 0; i < 4; ++i) {
        auto& box = scene.CreateObject("Box" + std::to_string(i));
        box.SetActive(false);
        fly.BoxObjects.push_back(&box);
    }
    // FlyScript makes no draw before its first box pick, so unlike the drone system's probes this
    // one skips nothing.
    SeedDraws(0, 3, {3});
    scene.Start();
    scene.RunFor(119.9);
    EXPECT_EQ(CountShown(fly.BoxObjects), 0);
    scene.RunFor(0.2);
    EXPECT_EQ(CountShown(fly.BoxObjects), 1);
    EXPECT_TRUE(fly.BoxObjects[3]->ActiveSelf());
}

// The straight-flying drone with two boxes, one of them on a roof.
class DroneTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        auto& object = scene.CreateObject("Drone2");
        drone = &object.AddComponent<Drone>();
        auto& low = scene.CreateObject("BoxLow");
        low.GetTransform().SetPosition({20, 0, 30});
        // Set above the ground so that a test can tell the box's height from the drone's, which is
        // put at height zero.
        auto& high = scene.CreateObject("BoxHigh");
        high.GetTransform().SetPosition({-10, 12, 5});
        drone->BoxObjects = {&low, &high};
    }
    Engine::Transform& Place() { return drone->GetTransform(); }

    Drone* drone = nullptr;
};

TEST_F(DroneTest, EveryTwoMinutesItIsPutFiftyUnitsShortOfABoxAtHeightZero) {
    SeedDraws(0, 1, {1});
    scene.Start();
    EXPECT_EQ(drone->selectIndex, -1);
    scene.RunFor(120.05);
    EXPECT_EQ(drone->selectIndex, 1);
    EXPECT_EQ(drone->newPosition, Vector3(-10, 12, 5));
    // From the box at (-10, 12, 5), x goes down by 50 and the height becomes 0. Play has not
    // started, so the drone has not moved on since.
    EXPECT_TRUE(Vector3::Approximately(Place().Position(), {-60, 0, 5}));
    // The height difference is part of the direction: (50, 12, 0) normalised, so the drone points
    // up towards the roof.
    const Vector3 toBox = (drone->newPosition - Place().Position()).Normalized();
    EXPECT_TRUE(Vector3::Approximately(Place().Forward(), toBox));
}

TEST_F(DroneTest, ItStandsStillUntilPlayStartsThenFliesForward) {
    drone->speed = 2.0f;
    scene.Start();
    // Whichever box is picked will do, since the checks only compare with the place and heading it
    // leads to.
    drone->PositionChange();
    const Vector3 start = Place().Position();
    scene.RunFor(1.0);
    EXPECT_EQ(Place().Position(), start);

    Hub().GameStart = true;
    scene.RunFor(1.0);
    EXPECT_TRUE(Vector3::Approximately(Place().Position(), start + Place().Forward() * 2.0f));
}

TEST_F(DroneTest, LookAt2DTurnsAboutTheBackwardAxisByTheHorizontalAngle) {
    scene.Start();
    drone->rotateSpeed = 60.0f;  // a whole turn within one 1/60 s frame
    // Gives the scene a frame time, which LookAt2D needs because it is called here outside an
    // update.
    scene.RunFrame();
    // Equal x and z offsets give 45 degrees; the height of 3 plays no part.
    drone->LookAt2D({5, 3, 5});
    EXPECT_TRUE(Engine::Quaternion::Approximately(
        Place().Rotation(), Engine::Quaternion::AngleAxis(45.0f, Vector3::Back())));

    drone->rotateSpeed = 30.0f;  // half-way to the 180 degrees of a point behind it
    // Without this the turn would start from the 45 degrees left by the first call.
    Place().SetRotation(Engine::Quaternion::Identity());
    drone->LookAt2D({0, 0, -1});
    // Only the size of the turn is checked, because a half turn can be made either way round.
    EXPECT_NEAR(Engine::Quaternion::Angle(Place().Rotation(), Engine::Quaternion::Identity()),
                90.0f, 0.1f);
}

TEST_F(DroneTest, WithoutBoxesPositionChangeOnlyLogs) {
    drone->BoxObjects.clear();
    Engine::Testing::LogCapture log;
    scene.Start();
    drone->PositionChange();
    EXPECT_TRUE(log.Contains("no boxes"));
    // -1 stands for no box picked yet, and a failed pick must leave it so.
    EXPECT_EQ(drone->selectIndex, -1);
}

}  // namespace
}  // namespace Tycoon::Testing
