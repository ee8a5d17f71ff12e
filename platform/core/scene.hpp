#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/component.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/core/subscriber_list.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/transform.hpp"

namespace Engine {

// Where a library plugs into the frame without the core knowing it.
enum class FramePhase {
    Input,    // 1: sample touches, mouse and keys
    Physics,  // 2: advance physics (the hook does its own fixed stepping) and report triggers
    Render,   // 7: draw the frame (only with a backend)
};

// A scene: owns its objects, their components, its clock, its random source, its scheduler
// and its services. One frame (RunFrame):
//   1. Input hooks   2. Physics hooks(dt)
//   3. pending OnFirstRun, then OnFrame of every active, enabled component in creation order
//   4. the scheduler: due timers and delayed calls, then coroutines whose wait is over
//   5. OnAfterFrame   6. objects destroyed during the frame are removed
//   7. Render hooks
// Build the initial scene, call Start() (first runs of everything built so far), then run
// frames. RunFrame starts the scene itself if Start was not called.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name = "Object", SceneObject* parent = nullptr);
    // Deep copy of the template and its descendants: names, tags, layers, active flags,
    // transforms and components (through their copy constructors), with every Ref copied on
    // the way that points inside the template's hierarchy pointing at the copy instead.
    // Without a parent the copy takes the template's world placement; with one, its local
    // values under that parent. The copy's components get their hooks once the whole copy
    // is built. Throws std::logic_error, creating nothing, if a component cannot be copied.
    SceneObject& CreateFromTemplate(const SceneObject& original, SceneObject* parent = nullptr);

    // Runs OnFirstRun of everything created so far, in creation order.
    void Start();
    bool Started() const { return started_; }
    // One frame of the clock's fixed step, or of the given duration (clamped by the clock).
    void RunFrame();
    void RunFrame(float seconds);
    void RunFrames(int count);
    // Fixed-step frames until at least `seconds` more of virtual time have passed.
    void RunFor(double seconds);
    bool InFrame() const { return inFrame_; }

    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }
    RandomSource& Random() { return random_; }
    Scheduler& GetScheduler() { return scheduler_; }

    // Calls `hook` with the frame's duration in its phase of every frame, in the order added.
    Subscription AddFrameHook(FramePhase phase, Detail::SubscriberList<float>::Handler hook);

    // Typed services owned by the scene (physics world, renderer, input state, ...). Setting
    // one replaces the previous service of that type. Services end after every object, in
    // reverse order of setting.
    template <class T, class... Args>
    T& SetService(Args&&... args);
    template <class T>
    T& SetService(std::unique_ptr<T> service);
    template <class T>
    T* GetService() const;
    template <class T>
    void RemoveService();

    // First object of that name or tag (active or not), or null.
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // First component of the type in creation order; by default only on active objects.
    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;
    std::vector<SceneObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // Changes whenever a component joins or leaves the scene and whenever references to
    // removed objects or components start to read null: a look-up cached at one version
    // (what FindComponents found, which Refs are live) holds until the version changes.
    std::uint64_t ContentVersion() const { return contentVersion_; }

    // Destroys every object not marked DontDestroyOnLoad (at once between frames, at the end
    // of the frame during one), then builds the new content. The new components get their
    // first run at the start of the next frame, after the whole content exists.
    void LoadScene(std::function<void(Scene&)> build);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend void Detail::AttachComponent(SceneObject&, std::unique_ptr<Component>);

    struct ServiceSlot {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> service;
    };

    void Attach(SceneObject& object, std::unique_ptr<Component> component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void RefreshActive(SceneObject& object);
    void QueueFirstRun(Component& component);
    void RunFirstRuns();
    void RunHooks(FramePhase phase, float seconds);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    void FlushDestroyed();
    void DestroyTree(SceneObject& object);
    void Teardown(Component& component);
    void Compact();
    void UnloadUnmarked();
    void* FindService(std::type_index type) const;
    void PutService(std::type_index type, std::unique_ptr<void, void (*)(void*)> service);
    void EraseService(std::type_index type);
    SceneObject& CopyTree(const SceneObject& original, SceneObject* parent,
                          Detail::CopySlots::Map& slots,
                          std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs);

    Clock clock_;
    RandomSource random_;
    Scheduler scheduler_{clock_};
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    // The components with an OnFrame / OnAfterFrame of their own, in creation order.
    std::vector<Component*> framed_;
    std::vector<Component*> afterFramed_;
    std::vector<Component*> firstRuns_;
    std::vector<SceneObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<std::function<void(Scene&)>> pendingLoads_;
    static constexpr std::size_t kPhases = 3;
    std::array<std::shared_ptr<Detail::SubscriberList<float>>, kPhases> hooks_{
        std::make_shared<Detail::SubscriberList<float>>(),
        std::make_shared<Detail::SubscriberList<float>>(),
        std::make_shared<Detail::SubscriberList<float>>()};
    std::vector<ServiceSlot> services_;
    bool started_ = false;
    bool inFrame_ = false;
    bool removalPending_ = false;
    std::uint64_t contentVersion_ = 0;
};

template <class T, class... Args>
T& Scene::SetService(Args&&... args) {
    return SetService<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

template <class T>
T& Scene::SetService(std::unique_ptr<T> service) {
    T& stored = *service;
    PutService(typeid(T), std::unique_ptr<void, void (*)(void*)>(
                              service.release(), [](void* p) { delete static_cast<T*>(p); }));
    return stored;
}

template <class T>
T* Scene::GetService() const {
    return static_cast<T*>(FindService(typeid(T)));
}

template <class T>
void Scene::RemoveService() {
    EraseService(typeid(T));
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (Component* component : components_) {
        if (component->removed_ ||
            (!includeInactive && !component->GetSceneObject().ActiveInHierarchy())) {
            continue;
        }
        if (auto* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (component->removed_ ||
            (!includeInactive && !component->GetSceneObject().ActiveInHierarchy())) {
            continue;
        }
        if (auto* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace Engine
