/*
 * Pins down when a scene calls the hooks of its components, and what references and look-ups show
 * after objects change. Most tests attach a Recorder, which writes lines such as a.frame to a
 * journal, then act on the scene and compare the whole journal, so an extra or misplaced call
 * fails as surely as a missing one. Clearing the journal between phases leaves only the lines of
 * the step under test. The journal is declared before the scene and so outlives the components
 * that write to it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/scene.hpp"
#include "tests/platform/core/recorder.hpp"

using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using Journal = std::vector<std::string>;

namespace {

// Hooks of the initial scene: create and enable while building, first runs only at Start.
TEST(Lifecycle, InitialSceneRunsFirstRunsAfterEverythingIsCreated) {
    Journal journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable"}));

    journal.clear();
    scene.Start();
    EXPECT_EQ(journal, (Journal{"a.first", "b.first"}));

    journal.clear();
    scene.RunFrame();
    // A frame makes two passes over the components, so b.frame comes before a.after.
    EXPECT_EQ(journal, (Journal{"a.frame", "b.frame", "a.after", "b.after"}));
}

TEST(Lifecycle, ComponentAddedLaterRunsFirstBeforeItsFirstFrame) {
    Journal journal;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    // No Start is needed here: the first frame also does the first runs that are still waiting.
    scene.RunFrame();
    journal.clear();
    scene.CreateObject("late").AddComponent<Recorder>(journal, "late");
    scene.RunFrame();
    // The waiting first run comes before the whole frame pass, ahead even of a.frame from the
    // older object.
    EXPECT_EQ(journal, (Journal{"late.create", "late.enable", "late.first", "a.frame", "late.frame",
                                "a.after", "late.after"}));
}

TEST(Lifecycle, InactiveObjectCreatesItsComponentsAtFirstActivation) {
    Journal journal;
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    // Hidden before the component is added, because adding one to an active object creates and
    // enables it at once.
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal, "c");
    scene.RunFrame();
    EXPECT_TRUE(journal.empty());
    // The child's own flag stays true; only the hidden parent makes it inactive in the hierarchy.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // Activation calls create and enable inside SetActive, while the first run waits for the next
    // frame.
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.create", "c.enable"}));
    scene.RunFrame();
    parent.SetActive(false);
    parent.SetActive(true);
    // The second hide and show adds just c.disable and c.enable: create and first run happen once
    // in a component's life.
    EXPECT_EQ(journal, (Journal{"c.create", "c.enable", "c.first", "c.frame", "c.after",
                                "c.disable", "c.enable"}));
}

TEST(Lifecycle, DisabledComponentSkipsFramesAndResumesWithoutASecondFirstRun) {
    Journal journal;
    Scene scene;
    auto& recorder = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    scene.RunFrame();
    recorder.SetEnabled(false);
    scene.RunFrame();
    recorder.SetEnabled(true);
    scene.RunFrame();
    // The middle frame leaves no lines, and after a.enable the journal goes straight to a.frame
    // without another a.first.
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.first", "a.frame", "a.after",
                                "a.disable", "a.enable", "a.frame", "a.after"}));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST(Lifecycle, ComponentDisabledBeforeStartGetsCreatedButNotEnabledNorRun) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("a");
    // The object must be inactive while the component is added and switched off; otherwise
    // a.enable would already be in the journal before SetEnabled is reached.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    scene.RunFrames(2);
    // Create depends on the object being active, while enable, first run and frames also need the
    // component's own switch.
    EXPECT_EQ(journal, (Journal{"a.create"}));
}

// Components with and without frame hooks of their own, declared in every way a class can.
class Writer : public Engine::Component {
public:
    Writer(Journal& into, std::string name) : journal(&into), label(std::move(name)) {}
    void Note(const char* hook) { journal->push_back(label + "." + hook); }
    // Held as a pointer, so a copy made from a template writes to the same journal; the label is
    // public so that the test can rename that copy.
    Journal* journal;
    std::string label;
};
// Has no frame hook, so nothing from it may show up in the journal. Inherited constructors keep
// the access they have in the base, so the using line works in the private part too.
class Quiet : public Writer {
    using Writer::Writer;
};
class Framed : public Writer {
public:
    using Writer::Writer;

protected:
    void OnFrame() override { Note("frame"); }
};
// Overrides only the after hook, and publicly, so it must appear in the second pass but not in the
// first.
class AfterFramed : public Writer {
public:
    using Writer::Writer;
    void OnAfterFrame() override { Note("after"); }
};
// Declares no hook itself and gets OnFrame from Framed, so looking only at a class's own members
// would miss it.
class InheritsFrame : public Framed {
    using Framed::Framed;
};
// A final class cannot be derived from, so finding its hooks must not depend on making a subclass
// of it.
class Sealed final : public Writer {
public:
    using Writer::Writer;

protected:
    void OnFrame() override { Note("frame"); }
};
// Access is checked on the type through which a call is made, so a virtual call through the base
// still reaches these private overrides.
class PrivateHooks : public Writer {
public:
    using Writer::Writer;

private:
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
};

TEST(Lifecycle, EveryFrameHookRunsInCreationOrderHoweverItIsDeclared) {
    Journal journal;
    Scene scene;
    // The return type is spelled out because a deduced one would drop the reference and try to
    // copy the object.
    auto object = [&scene]() -> SceneObject& { return scene.CreateObject(); };
    object().AddComponent<Quiet>(journal, "quiet");
    object().AddComponent<AfterFramed>(journal, "after");
    SceneObject& model = object();
    model.AddComponent<InheritsFrame>(journal, "inherits");
    object().AddComponent<PrivateHooks>(journal, "private");
    object().AddComponent<Sealed>(journal, "sealed");
    object().AddComponent<Framed>(journal, "framed");
    // The copy is made last, so its line must close the frame pass; without the new label it would
    // read as a second inherits.frame.
    scene.CreateFromTemplate(model).GetComponent<InheritsFrame>()->label = "copy";
    scene.RunFrame();
    // Five frame lines in creation order, then the two after lines. The component named private
    // overrides both hooks and appears in both passes.
    EXPECT_EQ(journal, (Journal{"inherits.frame", "private.frame", "sealed.frame", "framed.frame",
                                "copy.frame", "after.after", "private.after"}));
}

// A component that destroys its own object while the frame runs.
class SelfDestroyer : public Engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame() override {
        ++frames;
        // Destroy only marks the object here; its remaining hooks of this frame still run, and
        // removal follows after the after pass.
        GetSceneObject().Destroy();
    }
};

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    Journal journal;
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    // Added ahead of the Recorder, so the parent is already marked as destroyed when p.frame and
    // p.after are written.
    parent.AddComponent<SelfDestroyer>();
    parent.AddComponent<Recorder>(journal, "p");
    SceneObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(child);
    Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
    scene.Start();
    journal.clear();

    scene.RunFrame();
    // Parent and child both finish the frame. Then each is taken down in turn, the parent first,
    // with disable before destroy.
    EXPECT_EQ(journal, (Journal{"p.frame", "c.frame", "p.after", "c.after", "p.disable",
                                "p.destroy", "c.disable", "c.destroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // A reference to a component turns null together with the object that owned it.
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(scene.Find("child"), nullptr);
}

TEST(Lifecycle, DestroyedObjectReadsAsDestroyedUntilRemoved) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    Ref<SceneObject> ref(child);
    parent.Destroy();
    // Destroying the parent marks the child at once, yet references to the child hold until the
    // end of the next frame.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(ref);
    scene.RunFrame();
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, RemoveComponentKeepsTheObject) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    scene.RunFrame();
    journal.clear();
    // Removal is put off like Destroy: the component still gets the hooks of the coming frame,
    // then disable and destroy.
    object.RemoveComponent(recorder);
    scene.RunFrame();
    EXPECT_EQ(journal, (Journal{"a.frame", "a.after", "a.disable", "a.destroy"}));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(scene.Find("a"), nullptr);
}

TEST(Lifecycle, ObjectNeverActivatedGetsNoDestroyHook) {
    Journal journal;
    Scene scene;
    SceneObject& object = scene.CreateObject("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "a");
    object.Destroy();
    scene.RunFrame();
    // The destroy hook pairs with create: a component whose object was never active was not
    // created, so it hears neither.
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, LoadSceneKeepsOnlyObjectsMarkedToSurvive) {
    Journal journal;
    Scene scene;
    SceneObject& keeper = scene.CreateObject("keeper");
    keeper.AddComponent<Recorder>(journal, "k");
    SceneObject& child = scene.CreateObject("keeperChild", &keeper);
    child.DontDestroyOnLoad();  // marks the whole hierarchy from its root
    scene.CreateObject("level").AddComponent<Recorder>(journal, "l");
    scene.RunFrame();
    journal.clear();

    scene.LoadScene([&](Scene& s) { s.CreateObject("next").AddComponent<Recorder>(journal, "n"); });
    // Old objects are taken down before the callback builds the new ones, all within LoadScene and
    // without a frame. The surviving k hears nothing.
    EXPECT_EQ(journal, (Journal{"l.disable", "l.destroy", "n.create", "n.enable"}));
    EXPECT_NE(scene.Find("keeper"), nullptr);
    EXPECT_NE(scene.Find("keeperChild"), nullptr);
    EXPECT_EQ(scene.Find("level"), nullptr);
    journal.clear();
    scene.RunFrame();
    // Only the front is checked, as the keeper's own frame lines follow in the same journal.
    EXPECT_EQ(journal.front(), "n.first");
}

TEST(Lifecycle, FindsComponentsByTypeNameAndTag) {
    Journal journal;
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& mid = scene.CreateObject("mid", &root);
    SceneObject& leaf = scene.CreateObject("leaf", &mid);
    leaf.SetTag("Drone");
    auto& top = root.AddComponent<Recorder>(journal, "top");
    auto& bottom = leaf.AddComponent<Recorder>(journal, "bottom");

    // The search upwards starts at the object itself, so the leaf finds its own component before
    // the root's; mid has none and climbs to the root.
    EXPECT_EQ(leaf.GetComponentInParents<Recorder>(), &bottom);
    EXPECT_EQ(mid.GetComponentInParents<Recorder>(), &top);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &bottom);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(scene.FindComponent<Recorder>(), &top);
    EXPECT_EQ(scene.FindWithTag("Drone"), &leaf);
    // The path is relative to the transform that is asked, so it does not begin with root.
    EXPECT_EQ(root.GetTransform().Find("mid/leaf"), &leaf.GetTransform());

    // Hiding mid also hides leaf below it, so bottom drops out of each search that is not passed
    // true.
    mid.SetActive(false);
    EXPECT_EQ(scene.FindComponents<Recorder>().size(), 1u);
    EXPECT_EQ(scene.FindComponents<Recorder>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &top);
    // Null because mid is itself inactive, while the search from the active root still finds top.
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Recorder>(true), &bottom);
}

// A cached look-up stays right while the content version holds: it moves when a component
// comes or goes and when references to removed things turn null, and only then.
TEST(Lifecycle, ContentVersionMovesExactlyWhenLookUpsCanChange) {
    struct Case {
        const char* action;
        std::function<void(Scene&, SceneObject&)> act;
        bool moves;
    };
    Journal journal;
    // Creating an empty object moves nothing, but destroying one does, since references to it turn
    // null.
    const Case cases[] = {
        {"a frame", [](Scene&, SceneObject&) {}, false},
        {"hide and show",
         [](Scene&, SceneObject& o) {
             o.SetActive(false);
             o.SetActive(true);
         },
         false},
        {"an empty object", [](Scene& s, SceneObject&) { s.CreateObject("bare"); }, false},
        {"add a component",
         [&](Scene&, SceneObject& o) { o.AddComponent<Recorder>(journal, "more"); }, true},
        {"remove a component",
         [](Scene&, SceneObject& o) { o.RemoveComponent(*o.GetComponent<Recorder>()); }, true},
        {"destroy the object", [](Scene&, SceneObject& o) { o.Destroy(); }, true},
        {"destroy an empty object",
         [](Scene& s, SceneObject&) { s.CreateObject("bare").Destroy(); }, true},
    };
    for (const Case& c : cases) {
        Scene scene;
        SceneObject& object = scene.CreateObject("a");
        object.AddComponent<Recorder>(journal, "a");
        // Gets the first run out of the way, so the version read next belongs to a settled scene.
        scene.RunFrame();
        const std::uint64_t before = scene.ContentVersion();
        c.act(scene, object);
        // Destroy and RemoveComponent take effect at the end of a frame, so comparing before this
        // one would miss them.
        scene.RunFrame();
        EXPECT_EQ(scene.ContentVersion() != before, c.moves) << c.action;
    }
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Journal journal;
    Scene scene;
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    SceneObject& object = scene.CreateObject("a");
    object.AddComponent<Recorder>(journal, "a");
    journal.clear();
    // The change of parent takes effect inside the call, with no frame run: the component is
    // disabled but not destroyed.
    object.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(journal, (Journal{"a.disable"}));
    EXPECT_FALSE(object.ActiveInHierarchy());
}

TEST(Lifecycle, RefusesToParentAnObjectUnderItsOwnChild) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child", &parent);
    // The refusal is silent and leaves both links as they were. Accepting it would make a loop
    // with no root, and a walk up the parents would never end.
    parent.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().Parent(), nullptr);
}

}  // namespace
