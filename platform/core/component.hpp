#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/coroutine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/subscription.hpp"
#include "platform/core/type_name.hpp"

namespace Engine {

class Clock;
class Collider;
class RandomSource;
class Scene;
class SceneObject;
class Transform;

// Base of every component. The scene calls the hooks:
//   OnCreate      once, when created on an active object, or at the object's first activation
//   OnEnable      each time the component becomes active and enabled
//   OnFirstRun    once, before its first OnFrame; for the initial scene only after the whole
//                 scene has been created (Scene::Start), in creation order
//   OnFrame       every frame while active and enabled, in creation order
//   OnAfterFrame  after every component's OnFrame and the scheduler step
//   OnDisable     when it stops being active and enabled (its coroutines end)
//   OnDestroy     at the end of the frame in which it (or its object) was destroyed
//   OnParentChanged  after its object, or one above it, got another parent (once created)
//   OnTriggerEnter/OnTriggerLeave  when the physics reports a trigger contact of its object
//
// Copies from templates (Scene::CreateFromTemplate) use the component's copy constructor, so
// a component is copyable when its members are. Its Ref fields (and containers of them) that
// point into the copied hierarchy point into the copy by themselves:
//
//     class Follower : public Engine::Component {
//     public:
//         // Scene wiring
//         Engine::Ref<Engine::Transform> target;
//         std::vector<Engine::Ref<Engine::SceneObject>> waypoints;
//
//         Follower() { RegisterOperation("Jump", &Follower::Jump); }
//         void Jump();
//     };
class Component : public Object {
public:
    ~Component() override;
    Component& operator=(const Component&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const Clock& Time() const;
    RandomSource& Random() const;

    bool Enabled() const { return enabled_; }
    // Enables or disables this component alone (OnEnable/OnDisable when that changes whether
    // it runs).
    void SetEnabled(bool enabled);
    // Created, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enableNotified_; }
    bool HasRunFirst() const { return firstRunDone_; }

    // Named operations, offered to Invoke and SceneObject::SendMessage. Register them in the
    // constructor; copies made from templates keep them.
    template <class D>
    void RegisterOperation(std::string name, void (D::*method)());
    template <class D, class A>
    void RegisterOperation(std::string name, void (D::*method)(A));
    bool HasOperation(std::string_view name) const;
    // Calls the named operation; false (and an error log line) when there is none or the
    // argument does not fit it. An operation without a parameter ignores an argument.
    bool CallOperation(std::string_view name, const std::any* argument = nullptr);

    // Calls the named operation after `delay` seconds, or repeatedly. Pending calls run whether
    // or not the component is enabled, and end with CancelInvoke or when it is destroyed.
    void Invoke(std::string_view name, double delay);
    void InvokeRepeating(std::string_view name, double delay, double period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Starts a coroutine owned by this component; it runs at once up to its first wait. An
    // inactive component starts nothing (warning) and gets id 0.
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Keeps the subscription until this component is destroyed.
    void Own(Subscription subscription) { owned_.push_back(std::move(subscription)); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    std::string TypeName() const;

protected:
    Component() = default;
    // Copies settings and named operations; never the owner, the lifecycle state, pending
    // calls, coroutines or owned subscriptions.
    Component(const Component& other);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstRun() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}
    // Redirects the component's references into a copy made from a template (see above).

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    struct Operation {
        std::string name;
        bool takesArgument;
        std::function<bool(Component&, const std::any*)> call;
    };

    template <class A>
    static const std::decay_t<A>* ArgumentAs(const std::any* argument);
    void AddOperation(std::string name, bool takesArgument,
                      std::function<bool(Component&, const std::any*)> call);
    void ReportArgumentMismatch(std::string_view name, std::string_view expected) const;

    SceneObject* owner_ = nullptr;
    Cloner cloner_ = nullptr;
    // Whether its class has an OnFrame / OnAfterFrame of its own; the frame passes over
    // components without one.
    bool framed_ = true;
    bool afterFramed_ = true;
    bool enabled_ = true;
    bool created_ = false;
    bool enableNotified_ = false;
    bool firstRunDone_ = false;
    bool firstRunQueued_ = false;
    bool destroyQueued_ = false;
    bool removed_ = false;
    std::vector<Operation> operations_;
    std::vector<Subscription> owned_;
};

namespace Detail {
// Whether a component class has an OnFrame / OnAfterFrame of its own.
struct FrameHooks {
    bool onFrame = true;
    bool onAfterFrame = true;
};

// A hook's member pointer belongs to the class that declares the hook.
template <class Hook>
constexpr bool OwnHook(Hook) {
    return !std::is_same_v<Hook, void (Component::*)()>;
}

// Sees T's hooks as a class derived from it does; a hook it cannot see counts as its own.
template <class T>
struct HookProbe : T {
    static constexpr FrameHooks Hooks() {
        FrameHooks hooks;
        if constexpr (requires { &HookProbe::OnFrame; }) {
            hooks.onFrame = OwnHook(&HookProbe::OnFrame);
        }
        if constexpr (requires { &HookProbe::OnAfterFrame; }) {
            hooks.onAfterFrame = OwnHook(&HookProbe::OnAfterFrame);
        }
        return hooks;
    }
};

// The hooks of T, or of a class between it and Component.
template <class T>
constexpr FrameHooks FrameHooksOf() {
    if constexpr (std::is_final_v<T>) {
        return {};
    } else {
        return HookProbe<T>::Hooks();
    }
}
}  // namespace Detail

template <class A>
const std::decay_t<A>* Component::ArgumentAs(const std::any* argument) {
    return argument ? std::any_cast<std::decay_t<A>>(argument) : nullptr;
}

// `name` is moved into AddOperation, a call the check cannot follow inside a template.
template <class D>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Component::RegisterOperation(std::string name, void (D::*method)()) {
    static_assert(std::is_base_of_v<Component, D>);
    AddOperation(std::move(name), false, [method](Component& self, const std::any*) {
        (static_cast<D&>(self).*method)();
        return true;
    });
}

// `name` is moved into AddOperation, as above.
template <class D, class A>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Component::RegisterOperation(std::string name, void (D::*method)(A)) {
    static_assert(std::is_base_of_v<Component, D>);
    std::string operationName = name;
    AddOperation(
        std::move(name), true, [method, operationName](Component& self, const std::any* argument) {
            const auto* value = ArgumentAs<A>(argument);
            if (value == nullptr) {
                self.ReportArgumentMismatch(operationName, DemangledName(typeid(std::decay_t<A>)));
                return false;
            }
            (static_cast<D&>(self).*method)(*value);
            return true;
        });
}

}  // namespace Engine
