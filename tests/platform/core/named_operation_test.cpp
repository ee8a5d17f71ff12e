/*
 * Covers calling component methods by registered name, either later through Invoke or at once
 * through SendMessage. Components register their names in the constructor, the scene clock decides
 * when delayed calls run, and a log sink collects the errors of refused calls.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"

using Engine::Scene;
using Engine::SceneObject;

namespace {

class Drone : public Engine::Component {
public:
    std::vector<std::uint64_t> shown;
    std::vector<int> clicks;

    Drone() {
        RegisterOperation("ShowDrone", &Drone::ShowDrone);
        RegisterOperation("OnClick", &Drone::OnClick);
    }
    void ShowDrone() { shown.push_back(Time().FrameCount()); }
    void OnClick(int index) { clicks.push_back(index); }
};

class Listener : public Engine::Component {
public:
    std::vector<std::string> names;
    // Uses the same name as Drone but takes a string, so the argument type decides which of the
    // two accepts a message.
    Listener() { RegisterOperation("OnClick", &Listener::OnClick); }
    void OnClick(const std::string& name) { names.push_back(name); }
};

struct NamedOperationTest : ::testing::Test {
    Scene scene;
    SceneObject& object = scene.CreateObject("drone");
    Drone& drone = object.AddComponent<Drone>();
    std::vector<std::string> errors;
    // Declared after errors, so it is destroyed first and cannot write to a vector that is gone.
    Engine::ScopedLogSink sink{[this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    }};
};

TEST_F(NamedOperationTest, InvokeCallsTheOperationAfterTheDelay) {
    drone.Invoke("ShowDrone", 1.0);
    EXPECT_TRUE(drone.IsInvoking("ShowDrone"));
    scene.RunFor(1.0);
    EXPECT_EQ(drone.shown, (std::vector<std::uint64_t>{60}));
    EXPECT_FALSE(drone.IsInvoking());
}

TEST_F(NamedOperationTest, TwoPendingCallsBothRun) {
    drone.Invoke("ShowDrone", 0.5);
    drone.Invoke("ShowDrone", 0.25);
    scene.RunFor(1.0);
    // Calls run by due time, not in the order they were made: 0.25 s is frame 15 and 0.5 s is
    // frame 30.
    EXPECT_EQ(drone.shown, (std::vector<std::uint64_t>{15, 30}));
}

TEST_F(NamedOperationTest, InvokeRepeatingRunsUntilCancelled) {
    drone.InvokeRepeating("ShowDrone", 0.5, 1.0);
    scene.RunFor(2.5);
    // The first call comes after 0.5 s, at frame 30, and then one follows every 60 frames.
    EXPECT_EQ(drone.shown, (std::vector<std::uint64_t>{30, 90, 150}));
    drone.CancelInvoke("ShowDrone");
    EXPECT_FALSE(drone.IsInvoking("ShowDrone"));
    scene.RunFor(2.0);
    EXPECT_EQ(drone.shown.size(), 3u);
}

TEST_F(NamedOperationTest, PendingCallsRunWhileHiddenAndEndWithTheComponent) {
    drone.Invoke("ShowDrone", 0.5);
    object.SetActive(false);
    scene.RunFor(1.0);
    // Unlike coroutines, pending calls survive hiding the object.
    EXPECT_EQ(drone.shown.size(), 1u);

    object.SetActive(true);
    drone.Invoke("ShowDrone", 0.5);
    object.Destroy();
    scene.RunFor(1.0);
    // The drone no longer exists here, so its fields must not be read; only the scene can be
    // asked.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(NamedOperationTest, InvokeOfAnUnknownNameLogsAndSchedulesNothing) {
    drone.Invoke("HideDrone", 0.1);
    // The name is checked when Invoke is called, not when the delay ends.
    EXPECT_FALSE(drone.IsInvoking());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'HideDrone'"), std::string::npos);
}

TEST_F(NamedOperationTest, SendMessageReachesEveryComponentOfferingTheName) {
    auto& listener = object.AddComponent<Listener>();
    EXPECT_EQ(object.SendMessage("ShowDrone"), 1);
    EXPECT_EQ(object.SendMessage("OnClick", 3), 1);  // the Listener wants a string
    EXPECT_EQ(object.SendMessage("OnClick", "start"), 1);
    // A name that nobody offers gives 0 without logging an error.
    EXPECT_EQ(object.SendMessage("Nothing"), 0);
    EXPECT_EQ(drone.shown.size(), 1u);
    EXPECT_EQ(drone.clicks, (std::vector<int>{3}));
    EXPECT_EQ(listener.names, (std::vector<std::string>{"start"}));
    EXPECT_EQ(errors.size(), 2u);  // each mismatched argument type says so
}

TEST_F(NamedOperationTest, SendMessageWithoutTheNeededArgumentIsRefused) {
    EXPECT_EQ(object.SendMessage("OnClick"), 0);
    EXPECT_TRUE(drone.clicks.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("needs an argument"), std::string::npos);
}

}  // namespace
