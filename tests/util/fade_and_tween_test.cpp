/*
 * Checks timed fades on three levels: Fader on the materials of an object tree, ScreenFader on a
 * texture drawn over the whole screen, and the tween helpers on a UI image. Small rigs build the
 * scene and collect callbacks, and the tests then step simulated time to just before and just
 * after the moment at which something should happen. Tolerances allow for the end of a fade
 * falling on a frame boundary.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/coroutine.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/immediate_draw.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/shader.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "util/fader.hpp"
#include "util/screen_fader.hpp"
#include "util/tween_helpers.hpp"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Shader;
using Utilities::Fader;
using Utilities::ScreenFader;

// A parent and child whose shaders name their colour differently: the fader tests find "_Color" on
// the root's and "_TintColor" on the child's. Completion reports are collected in call order, true
// for a fade-in and false for a fade-out.
struct FaderRig {
    Scene scene;
    SceneObject& root = scene.CreateObject("house");
    SceneObject& child = scene.CreateObject("roof", &root);
    std::vector<bool> completions;

    FaderRig() {
        root.AddComponent<Engine::MeshRenderer>().SetMaterial(Material::Create("Standard"));
        child.AddComponent<Engine::MeshRenderer>().SetMaterial(
            Material::Create("Legacy Shaders/Particles/Alpha Blended"));
    }
    // Adding the component already gathers the materials, before the scene starts. The callback
    // captures this rig, so the rig must stay in place for as long as the fader can report.
    Fader& AddFader() {
        auto& fader = root.AddComponent<Fader>();
        fader.TransparentShader = Shader::Find("Unlit/Transparent");
        fader.onCompleteFade = [this](bool fadeIn) { completions.push_back(fadeIn); };
        return fader;
    }
    // Looks the material up on each call, so checks see what the renderer holds now, after any
    // change made by the fader.
    Material& MaterialOf(SceneObject& object) {
        return *object.GetComponent<Engine::MeshRenderer>()->GetMaterial();
    }
};

// Hello: a fade-out takes the alpha from 1 to 0 over its time, then reports false.
TEST(Fader, HelloFadeOutOverItsTime) {
    FaderRig rig;
    Fader& fader = rig.AddFader();
    ASSERT_TRUE(fader.Gathered());
    EXPECT_EQ(fader.Gathered()->size(), 2u);
    EXPECT_EQ(fader.ColorProperty, "_TintColor");  // the last material that had a colour
    rig.scene.Start();
    fader.SetFadeOut(1.0f);
    EXPECT_TRUE(fader.IsFading());
    // The shader is swapped inside SetFadeOut itself; no frame has run yet.
    EXPECT_EQ(rig.MaterialOf(rig.child).GetShader()->name, "Unlit/Transparent");
    rig.scene.RunFor(0.5);
    // Half of a one-second fade leaves alpha near 0.5. One frame moves it by about 0.017, hence
    // the tolerance of 0.02.
    EXPECT_NEAR(rig.MaterialOf(rig.child).GetColor("_TintColor").a, 0.5f, 0.02f);
    // 0.5 + 0.6 = 1.1 s passes the end of the fade, so the final alpha can be compared exactly and
    // one report is expected.
    rig.scene.RunFor(0.6);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_EQ(rig.completions, std::vector<bool>{false});
    EXPECT_EQ(rig.MaterialOf(rig.child).GetColor("_TintColor").a, 0.0f);
    // The transparent shader stays after a fade-out.
    EXPECT_EQ(rig.MaterialOf(rig.root).GetShader()->name, "Unlit/Transparent");
}

TEST(Fader, FadeInAfterFadeOutRestoresTheOriginalShadersInWhite) {
    FaderRig rig;
    Fader& fader = rig.AddFader();
    rig.scene.Start();
    fader.SetFadeOut(0.5f);
    rig.scene.RunFor(0.6);
    // The fade-out ended at about 0.5 s of the 0.6 s run, so this fade-in starts from fully
    // transparent with the replacement shaders still in place.
    fader.SetFadeIn(0.5f);
    rig.scene.RunFor(0.6);
    EXPECT_EQ(rig.completions, (std::vector<bool>{false, true}));
    EXPECT_EQ(rig.MaterialOf(rig.root).GetShader()->name, "Standard");
    EXPECT_EQ(rig.MaterialOf(rig.child).GetShader()->name,
              "Legacy Shaders/Particles/Alpha Blended");
    // The fade-in ends on plain white at full alpha; it does not bring back a colour saved
    // earlier.
    EXPECT_EQ(rig.MaterialOf(rig.child).GetColor("_TintColor"), Color::White());
    EXPECT_EQ(fader.Alpha(), 1.0f);
}

// With nothing gathered, a fade does not start, and so its completion callback is not called
// either. Code that waits for the callback would wait for ever on such an object.
TEST(Fader, WithoutRenderersNothingHappensAndNothingCallsBack) {
    Scene scene;
    auto& fader = scene.CreateObject("empty").AddComponent<Fader>();
    bool called = false;
    fader.onCompleteFade = [&](bool) { called = true; };
    scene.Start();
    fader.SetFadeIn(0.1f);
    EXPECT_FALSE(fader.IsFading());
    scene.RunFor(1.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fader.Gathered());
}

TEST(Fader, WithoutChildrenOnlyItsOwnRenderer) {
    FaderRig rig;
    Fader& fader = rig.root.AddComponent<Fader>();
    fader.IncludeChild = false;
    // The materials were gathered with children when the component was added, so changing
    // IncludeChild needs a new LoadMaterials. A size of 1 shows that the new list replaces the old
    // one.
    fader.LoadMaterials();
    ASSERT_TRUE(fader.Gathered());
    EXPECT_EQ(fader.Gathered()->size(), 1u);
    // With the child left out, the root's own material decides the colour property.
    EXPECT_EQ(fader.ColorProperty, "_Color");
}

// A screen fader that starts disabled, with a one-pixel black texture. The scene is declared first
// because the fader reference is initialised from it.
struct ScreenFaderRig {
    Scene scene;
    ScreenFader& fader = Make(scene);
    std::vector<std::string> events;

    // The object stays inactive while the fader is disabled and given its texture, so it first
    // becomes active fully set up.
    static ScreenFader& Make(Scene& scene) {
        auto& object = scene.CreateObject("fade");
        object.SetActive(false);
        auto& fader = object.AddComponent<ScreenFader>();
        fader.SetEnabled(false);
        fader.fadeTexture = std::make_shared<Engine::Texture2D>(1, 1, Color::Black());
        object.SetActive(true);
        return fader;
    }
    // Finds the first texture command of the scene, or null when nothing covers the screen. The
    // pointer refers into the scene's own command list, so use it before running the scene again.
    const Engine::ImmediateCommand* Cover() {
        for (const auto& command : Engine::ImmediateDraw::Of(scene).Commands()) {
            if (command.kind == Engine::ImmediateCommand::Kind::Texture) {
                return &command;
            }
        }
        return nullptr;
    }
};

// Hello: with the defaults a fade-out covers the screen in 5 seconds.
TEST(ScreenFader, HelloFadeOutCoversTheScreenInFiveSeconds) {
    ScreenFaderRig rig;
    rig.scene.Start();
    rig.scene.RunFrame();
    EXPECT_EQ(rig.Cover(), nullptr);  // disabled: draws nothing
    rig.fader.FadeOut([&] { rig.events.push_back("out"); });
    // 2.5 s of the default 5 s gives half cover, an alpha of 0.5.
    rig.scene.RunFor(2.5);
    const auto* cover = rig.Cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_NEAR(cover->color.a, 0.5f, 0.01f);
    EXPECT_EQ(cover->depth, -1000);
    EXPECT_EQ(cover->rect, Engine::Rect(0, 0, 720, 1280));
    // 2.5 + 2.4 = 4.9 s is just short of the end, so there is no callback yet; the next 0.2 s
    // crosses 5 s.
    rig.scene.RunFor(2.4);
    EXPECT_TRUE(rig.events.empty());
    rig.scene.RunFor(0.2);
    EXPECT_EQ(rig.events, std::vector<std::string>{"out"});
    EXPECT_FALSE(rig.fader.IsFading());
}

TEST(ScreenFader, FadeOutInWaitsCoveredThenUncovers) {
    ScreenFaderRig rig;
    // The value is a rate: at 1.0 the alpha moves from 0 to 1 in one second.
    rig.fader.fadeSpeed = 1.0f;
    rig.scene.Start();
    // -1 stands for "not called yet", since scene time does not go below zero.
    double outAt = -1, inAt = -1;
    rig.fader.FadeOutIn([&] { outAt = rig.scene.Time().TimeSinceStart(); },
                        [&] { inAt = rig.scene.Time().TimeSinceStart(); });
    // 1.1 s falls inside the covered wait, which lasts from about 1.0 to 1.2 s.
    rig.scene.RunFor(1.1);
    EXPECT_NEAR(outAt, 1.0, 0.02);
    EXPECT_EQ(rig.Cover()->color.a, 1.0f);  // still covered during the wait
    EXPECT_EQ(inAt, -1);
    rig.scene.RunFor(1.3);
    // One second out, 0.2 s covered and one second back in make 2.2 s; the scene has run for 2.4 s
    // by now.
    EXPECT_NEAR(inAt, 1.0 + 0.2 + 1.0, 0.04);
    EXPECT_FALSE(rig.fader.IsFading());
}

// An image below a canvas object. Make is static because it runs while the rig's members are still
// being initialised.
struct ImageRig {
    Scene scene;
    Engine::Image& image = Make(scene);
    static Engine::Image& Make(Scene& scene) {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        return scene.CreateObject("Picture", &canvas).AddComponent<Engine::Image>();
    }
};

// A coroutine that fades an image away and records when the fade was done.
class FadeAway : public Engine::Component {
public:
    Engine::Image* image = nullptr;
    double doneAt = -1;
    bool killed = false;
    Engine::TweenPtr fade;

    Engine::Coroutine Run() {
        // Fades to alpha 0 over 1.0 s after a delay of 0.5 s. The tween is stored before the first
        // await, so a test can reach it as soon as StartCoroutine returns.
        fade = Utilities::TweenHelpers::DOFade(*image, 0.0f, 1.0f, 0.5f);
        try {
            // The await hands back the same tween when it completes and throws TweenKilledError
            // when the tween is killed, so exactly one of doneAt and killed gets set.
            Engine::TweenPtr done = co_await Utilities::TweenHelpers::TaskComplete(fade);
            EXPECT_EQ(done, fade);
            doneAt = Time().TimeSinceStart();
        } catch (const Utilities::TweenKilledError&) {
            killed = true;
        }
    }
};

TEST(TweenHelpers, DOFadeWaitsForItsDelayAndTaskCompleteResumesAtTheEnd) {
    ImageRig rig;
    rig.image.color = Color(1, 0, 0, 1);
    auto& fade = rig.scene.CreateObject("fader").AddComponent<FadeAway>();
    fade.image = &rig.image;
    rig.scene.Start();
    fade.StartCoroutine(fade.Run());
    EXPECT_EQ(fade.fade->Target(), &rig.image);
    rig.scene.RunFor(0.45);
    // At 0.45 s the delay is still running, so the alpha is untouched. At 1.05 s the fade is about
    // halfway, and at 1.55 s it is over.
    EXPECT_EQ(rig.image.color.a, 1.0f);
    rig.scene.RunFor(0.6);
    EXPECT_LT(rig.image.color.a, 1.0f);
    EXPECT_EQ(fade.doneAt, -1);
    rig.scene.RunFor(0.5);
    EXPECT_NEAR(fade.doneAt, 1.5, 0.05);
    // Red stays at 1: the fade changes the alpha and leaves the other channels alone.
    EXPECT_EQ(rig.image.color, Color(1, 0, 0, 0));
}

TEST(TweenHelpers, AKilledTweenFailsTheAwaitingCoroutine) {
    ImageRig rig;
    auto& fade = rig.scene.CreateObject("fader").AddComponent<FadeAway>();
    fade.image = &rig.image;
    rig.scene.Start();
    fade.StartCoroutine(fade.Run());
    // 0.7 s is 0.2 s into the fade itself, so the tween is killed while it is moving and not
    // during its delay.
    rig.scene.RunFor(0.7);
    fade.fade->Kill();
    // Gives the waiting coroutine time to resume and catch the error before the checks.
    rig.scene.RunFor(0.1);
    EXPECT_TRUE(fade.killed);
    EXPECT_EQ(fade.doneAt, -1);
}

TEST(ScreenFader, ACopyFromATemplateFadesOnItsOwn) {
    ScreenFaderRig rig;
    // At rate 2 a full fade takes 0.5 s, so finishing within 0.6 s also shows that the copy took
    // over this setting; the default would need 5 s.
    rig.fader.fadeSpeed = 2.0f;
    // The original is switched off before it is copied, and the copy is then activated explicitly
    // below.
    rig.fader.GetSceneObject().SetActive(false);
    auto& copy =
        *rig.scene.CreateFromTemplate(rig.fader.GetSceneObject()).GetComponent<ScreenFader>();
    copy.GetSceneObject().SetActive(true);
    rig.scene.Start();
    bool covered = false;
    copy.FadeOut([&] { covered = true; });
    rig.scene.RunFor(0.6);
    EXPECT_TRUE(covered);
    EXPECT_FALSE(rig.fader.IsFading());
}

}  // namespace
