// The scene's draw lists follow components as they come and go, and a mesh renderer keeps
// what drawing asks of it until it changes.
#include "platform/render/render_lists.hpp"

#include <gtest/gtest.h>

#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_primitives.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace {

using Engine::MeshRenderer;
using Engine::RenderLists;

TEST(RenderLists, ComponentsJoinWhenCreatedAndLeaveWhenDestroyed) {
    Engine::Scene scene;
    auto& first = scene.CreateObject("First");
    auto& meshA = first.AddComponent<MeshRenderer>();
    auto& sleeper = scene.CreateObject("Sleeper");
    // The object is switched off before its renderer is added, so meshB is missing from the first
    // list and joins when the object first becomes active.
    sleeper.SetActive(false);
    auto& meshB = sleeper.AddComponent<MeshRenderer>();
    first.AddComponent<Engine::Camera>();
    first.AddComponent<Engine::Light>();
    first.AddComponent<Engine::SpriteRenderer>();
    first.AddComponent<Engine::ParticleSystem>();
    // The reference is taken once and read again after each change below, so the lists must be
    // updated in place.
    const RenderLists& lists = RenderLists::Of(scene);
    EXPECT_EQ(lists.All<MeshRenderer>(), std::vector<MeshRenderer*>{&meshA});
    EXPECT_EQ(lists.All<Engine::Camera>().size(), 1u);
    EXPECT_EQ(lists.All<Engine::Light>().size(), 1u);
    EXPECT_EQ(lists.All<Engine::SpriteRenderer>().size(), 1u);
    EXPECT_EQ(lists.All<Engine::ParticleSystem>().size(), 1u);

    sleeper.SetActive(true);
    EXPECT_EQ(lists.All<MeshRenderer>(), (std::vector<MeshRenderer*>{&meshA, &meshB}));
    // Switched off, it stays listed: the renderer skips what is not active and enabled.
    sleeper.SetActive(false);
    EXPECT_EQ(lists.All<MeshRenderer>().size(), 2u);

    // The lists are read only after a frame has run, so the test asks for the components to be
    // gone by then, not as soon as Destroy returns.
    first.Destroy();
    scene.RunFrame();
    EXPECT_EQ(lists.All<MeshRenderer>(), std::vector<MeshRenderer*>{&meshB});
    EXPECT_TRUE(lists.All<Engine::Camera>().empty());
    EXPECT_TRUE(lists.All<Engine::Light>().empty());
    EXPECT_TRUE(lists.All<Engine::SpriteRenderer>().empty());
    EXPECT_TRUE(lists.All<Engine::ParticleSystem>().empty());
}

TEST(RenderLists, AMeshRendererFindsAFilterAddedAfterIt) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("Box");
    const auto& renderer = object.AddComponent<MeshRenderer>();
    // Asking before the filter exists matters: a null answer must not be remembered, or the filter
    // added next would never be found.
    EXPECT_EQ(renderer.Filter(), nullptr);
    const auto& filter = object.AddComponent<Engine::MeshFilter>();
    EXPECT_EQ(renderer.Filter(), &filter);
}

TEST(RenderLists, TheNormalMatrixFollowsTheTransform) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("Box");
    const auto& renderer = object.AddComponent<MeshRenderer>();
    // Normals scale by the inverse of the object's scale, so (2, 4, 1) gives 1/2, 1/4 and 1 on the
    // diagonal, which is elements 0, 4 and 8 of the 3x3 matrix.
    object.GetTransform().SetLocalScale({2, 4, 1});
    const std::array<float, 9> scaled = renderer.NormalMatrix();
    EXPECT_FLOAT_EQ(scaled[0], 0.5f);
    EXPECT_FLOAT_EQ(scaled[4], 0.25f);
    EXPECT_FLOAT_EQ(scaled[8], 1.0f);
    // The matrix was already read once, so this second scale shows that a kept result is renewed
    // when the transform changes.
    object.GetTransform().SetLocalScale({1, 1, 1});
    EXPECT_FLOAT_EQ(renderer.NormalMatrix()[0], 1.0f);
    EXPECT_FLOAT_EQ(renderer.NormalMatrix()[4], 1.0f);
}

}  // namespace
