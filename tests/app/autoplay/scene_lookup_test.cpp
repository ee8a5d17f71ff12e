/*
 * Runs one cached look-up against a changing scene and compares it after each change with a fresh
 * search. The same look-up object lives through all the steps, so an answer kept too long shows as
 * a mismatch.
 */
#include "app/autoplay/scene_lookup.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Tycoon::AutoPlay {
namespace {

class Panel : public Engine::Component {};
class Other : public Engine::Component {};

// Whatever comes and goes, the cached look-up finds what a search of the scene finds.
TEST(SceneLookup, FindsWhatASearchOfTheSceneFinds) {
    Engine::Scene scene;
    SceneLookup<Panel> panels;
    Engine::SceneObject* first = nullptr;
    Engine::SceneObject* second = nullptr;
    // The order matters: later steps use the objects that earlier ones stored in first and second.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"an empty scene", [] {}},
        {"a panel",
         [&] {
             first = &scene.CreateObject("first");
             first->AddComponent<Panel>();
         }},
        {"another type", [&] { scene.CreateObject("other").AddComponent<Other>(); }},
        {"a second panel",
         [&] {
             second = &scene.CreateObject("second");
             second->AddComponent<Panel>();
         }},
        {"the first hidden", [&] { first->SetActive(false); }},
        {"the first shown again", [&] { first->SetActive(true); }},
        {"the first destroyed, in its frame", [&] { first->Destroy(); }},
        {"the frame after", [&] { scene.RunFrame(); }},
        {"the second's panel removed",
         [&] {
             second->RemoveComponent(*second->GetComponent<Panel>());
             scene.RunFrame();
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // All and First are held against the search that is passed true, FirstActive against the
        // default one; hiding a panel is where the two searches can differ.
        EXPECT_EQ(panels.All(scene), scene.FindComponents<Panel>(true)) << what;
        EXPECT_EQ(panels.First(scene), scene.FindComponent<Panel>(true)) << what;
        EXPECT_EQ(panels.FirstActive(scene), scene.FindComponent<Panel>()) << what;
    }
}

}  // namespace
}  // namespace Tycoon::AutoPlay
