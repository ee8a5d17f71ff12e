// Copies of the assembled game: every reference of a copy that pointed into its original
// points into the copy, for every component type the game's scene holds.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/assembly/game_world.hpp"
#include "platform/render/camera.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace {

using Engine::Object;
using Engine::SceneObject;

struct Part {
    const Object* object;
    std::string name;
    long holders;
};

// Every part of the hierarchy below `object` (itself, its transform, its components) with
// the number of references that hold its slot.
void CollectParts(const SceneObject& object, const std::string& path, std::vector<Part>& parts) {
    const std::string here = path + "/" + object.Name();
    parts.push_back({&object, here, object.Slot().use_count()});
    parts.push_back(
        {&object.GetTransform(), here + " (transform)", object.GetTransform().Slot().use_count()});
    for (const auto& component : object.Components()) {
        parts.push_back(
            {component.get(), here + " " + component->TypeName(), component->Slot().use_count()});
    }
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        CollectParts(child->GetSceneObject(), here, parts);
    }
}

class GameCopy : public Tycoon::Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        Engine::Services::UseAssetsFolder(TYCOON_BUILT_ASSETS);
        auto& camera = scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
        Tycoon::Scene::BuildGame(scene, camera);
    }
    Engine::Scene scene;
};

// Copies `object`, made inactive first so that no hook of the copy runs, and expects no
// reference of the copy to hold the slot of any original part: what holds one afterwards and
// did not before points into the original. A hierarchy that holds a component which cannot
// be copied (a manager with subscriptions of its own) is copied child by child.
void ExpectCopyPointsIntoItself(Engine::Scene& scene, SceneObject& object,
                                std::set<std::string>& types) {
    object.SetActive(false);
    std::vector<Part> parts;
    CollectParts(object, "", parts);
    SceneObject* copy = nullptr;
    try {
        copy = &scene.CreateFromTemplate(object);
    } catch (const std::logic_error&) {
        for (const Engine::Transform* child : object.GetTransform().Children()) {
            ExpectCopyPointsIntoItself(scene, child->GetSceneObject(), types);
        }
        return;
    }
    for (const Part& part : parts) {
        EXPECT_EQ(part.object->Slot().use_count(), part.holders)
            << "a reference of the copy still points at " << part.name;
    }
    for (const auto* component : copy->GetComponentsInChildren<Engine::Component>(true)) {
        types.insert(component->TypeName());
    }
}

TEST_F(GameCopy, NoCopiedReferencePointsIntoTheOriginal) {
    std::set<std::string> types;
    for (SceneObject* root : scene.RootObjects()) {
        ExpectCopyPointsIntoItself(scene, *root, types);
    }
    for (const char* type :
         {"Tycoon::UiManager", "Tycoon::BonusManager", "Tycoon::OfficeUi", "Tycoon::DroneSystem",
          "Tycoon::StepTitleSlot", "Tycoon::ScrollAndPinch", "TrafficSimulation::CarAI",
          "TrafficSimulation::Segment"}) {
        EXPECT_TRUE(types.count(type) == 1) << type << " was not copied";
    }
}

}  // namespace
