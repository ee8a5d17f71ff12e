/*
 * Checks that copying a template object builds an independent hierarchy. The fixture sets up a car
 * with a body and a wheel below it, plus a road outside, and links them through references held by
 * a component. The tests copy the car and compare: references into the hierarchy must lead to the
 * copied counterparts, while outside ones stay. Others cover placement, the moment lifecycle hooks
 * run, and a refused copy.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/scene.hpp"
#include "tests/platform/core/recorder.hpp"

using Engine::Quaternion;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

// A car-like component with references inside and outside its hierarchy.
class Wheels : public Engine::Component {
public:
    // Scene wiring
    Ref<Transform> anchor;
    std::vector<Ref<SceneObject>> wheels;
    Ref<SceneObject> road;
    Ref<Wheels> twin;
    float grip = 1.0f;
    // Records what anchor led to when OnCreate ran, so a test can tell whether references were
    // remapped before the hook.
    Transform* anchorAtCreate = nullptr;

    // Registering the operation under a name lets SendMessage reach it by that string.
    Wheels() { RegisterOperation("Honk", &Wheels::Honk); }
    void Honk() { ++honks; }
    int honks = 0;

protected:
    void OnCreate() override { anchorAtCreate = anchor.Get(); }
};

// The unique_ptr member removes the implicit copy constructor, which makes this component
// impossible to copy.
class NotCopyable : public Engine::Component {
    std::unique_ptr<int> resource_ = std::make_unique<int>(1);
};

struct TemplateCopyTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the scene, whose recorders write to it
    Scene scene;
    // Members are initialized in declaration order, so the scene comes before its objects, each
    // parent before its child, and each object before its component.
    SceneObject& road = scene.CreateObject("road");
    SceneObject& car = scene.CreateObject("car");
    SceneObject& body = scene.CreateObject("body", &car);
    SceneObject& wheel = scene.CreateObject("wheel", &body);
    Wheels& wheels = car.AddComponent<Wheels>();
    Wheels& bodyWheels = body.AddComponent<Wheels>();

    void SetUp() override {
        car.SetActive(false);  // templates are kept inactive in the scene
        car.SetTag("AutonomousVehicle");
        car.SetLayer(8);
        car.GetTransform().SetPosition({1, 2, 3});
        body.GetTransform().SetLocalPosition({0, 1, 0});
        wheel.GetTransform().SetLocalScale({2, 2, 2});
        wheel.SetActive(false);
        // The references cover different cases: a transform two levels down, objects in a vector,
        // a component on a child, and the road, which is outside the copied hierarchy.
        wheels.anchor = wheel.GetTransform();
        wheels.wheels = {Ref<SceneObject>(wheel), Ref<SceneObject>(body)};
        wheels.road = road;
        wheels.twin = &bodyWheels;
        wheels.grip = 0.5f;
    }
};

TEST_F(TemplateCopyTest, CopyRemapsReferencesInsideAndKeepsThoseOutside) {
    SceneObject& copy = scene.CreateFromTemplate(car);
    copy.SetActive(true);
    auto* copied = copy.GetComponent<Wheels>();
    ASSERT_NE(copied, nullptr);
    SceneObject* copiedBody = copy.GetTransform().Find("body")
                                  ? &copy.GetTransform().Find("body")->GetSceneObject()
                                  : nullptr;
    ASSERT_NE(copiedBody, nullptr);
    SceneObject& copiedWheel = copy.GetTransform().Find("body/wheel")->GetSceneObject();

    EXPECT_EQ(copied->anchor.Get(), &copiedWheel.GetTransform());
    EXPECT_EQ(copied->wheels[0].Get(), &copiedWheel);
    EXPECT_EQ(copied->wheels[1].Get(), copiedBody);
    EXPECT_EQ(copied->twin.Get(), copiedBody->GetComponent<Wheels>());
    EXPECT_EQ(copied->road.Get(), &road);
    EXPECT_FLOAT_EQ(copied->grip, 0.5f);
    EXPECT_EQ(wheels.anchor.Get(), &wheel.GetTransform());  // the template is untouched
}

TEST_F(TemplateCopyTest, ReferencesCopiedOutsideACopyStayAsTheyAre) {
    scene.CreateFromTemplate(car);
    // An ordinary copy construction made after a template copy must not remap anything, so
    // remapping has to be confined to the template copy itself.
    const Wheels plain(wheels);
    EXPECT_EQ(plain.anchor.Get(), &wheel.GetTransform());
    EXPECT_EQ(plain.twin.Get(), &bodyWheels);
    Ref<SceneObject> assigned;
    assigned = wheels.wheels[1];
    EXPECT_EQ(assigned.Get(), &body);
}

TEST_F(TemplateCopyTest, CopyKeepsNamesFlagsAndPlacement) {
    SceneObject& copy = scene.CreateFromTemplate(car);
    EXPECT_EQ(copy.Name(), "car");
    EXPECT_EQ(copy.Tag(), "AutonomousVehicle");
    EXPECT_EQ(copy.Layer(), 8);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(1, 2, 3));
    SceneObject& copiedWheel = copy.GetTransform().Find("body/wheel")->GetSceneObject();
    EXPECT_FALSE(copiedWheel.ActiveSelf());
    EXPECT_EQ(copiedWheel.GetTransform().LocalScale(), Vector3(2, 2, 2));
    // The heights add up: the car at (1, 2, 3) plus the body's (0, 1, 0), with the wheel at its
    // local origin, gives (1, 3, 3).
    EXPECT_EQ(copiedWheel.GetTransform().Position(), Vector3(1, 3, 3));
}

TEST_F(TemplateCopyTest, CopyUnderAParentUsesLocalValuesAndRunsHooksOnceBuilt) {
    // An active template under an active parent gives an active copy, so OnCreate has already run
    // when CreateFromTemplate returns and no frame is needed below.
    car.SetActive(true);
    SceneObject& holder = scene.CreateObject("holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    holder.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    SceneObject& copy = scene.CreateFromTemplate(car, &holder);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(Vector3::Approximately(copy.GetTransform().LocalPosition(), {1, 2, 3}));
    // The holder's 90 degree yaw turns the local (1, 2, 3) into (3, 2, -1), and its position adds
    // (10, 0, 0).
    EXPECT_TRUE(Vector3::Approximately(copy.GetTransform().Position(), {13, 2, -1}));
    auto* copied = copy.GetComponent<Wheels>();
    EXPECT_EQ(copied->anchorAtCreate, copied->anchor.Get());  // remapped before OnCreate
    EXPECT_NE(copied->anchorAtCreate, &wheel.GetTransform());
    // The copied body has a Wheels component too, yet the result is 1: the message stays on the
    // object it is sent to.
    EXPECT_EQ(copy.SendMessage("Honk"), 1);
    EXPECT_EQ(copied->honks, 1);
    EXPECT_EQ(wheels.honks, 0);
}

TEST_F(TemplateCopyTest, ComponentWithoutCopyConstructorIsRefusedAndNothingIsCreated) {
    wheel.AddComponent<NotCopyable>();
    // The component that can't be copied sits on the deepest object, so an equal count afterwards
    // shows that no partly built copy of its parents remains.
    const std::size_t before = scene.ObjectCount();
    EXPECT_THROW(scene.CreateFromTemplate(car), std::logic_error);
    EXPECT_EQ(scene.ObjectCount(), before);
}

TEST_F(TemplateCopyTest, CopiedComponentsStartTheirOwnLifecycle) {
    car.AddComponent<Recorder>(journal, "t");
    scene.RunFrame();
    // The template is inactive, so its recorder has had no hooks run; the entries checked below
    // come from the copy alone.
    EXPECT_TRUE(journal.empty());
    SceneObject& copy = scene.CreateFromTemplate(car);
    copy.SetActive(true);
    scene.RunFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"t.create", "t.enable", "t.first", "t.frame", "t.after"}));
}

}  // namespace
