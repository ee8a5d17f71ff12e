#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace Engine {

class Collider;
class Scene;

// A named thing in a scene: tag, layer, active flag, a transform and a list of components.
// Created by Scene::CreateObject or Scene::CreateFromTemplate; owned by the scene.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return *scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Own flag, and whether this object and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Shows or hides the object and its children; components get OnCreate (first time),
    // OnEnable or OnDisable as their running state changes.
    void SetActive(bool active);

    // Adds a component; on an active object it gets OnCreate and OnEnable at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParents() const;
    // This object first, then its descendants depth-first; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Removes one component at the end of the frame (OnDisable, OnDestroy).
    void RemoveComponent(Component& component);

    // Destroys the object and its children at the end of the frame: OnDisable, then
    // OnDestroy, of every component; references to them then read null.
    void Destroy();
    // True once Destroy was called on this object or a parent.
    bool IsDestroyed() const;

    // Keeps the object's whole hierarchy (from its root) through Scene::LoadScene.
    void DontDestroyOnLoad();
    bool SurvivesLoad() const;

    // Calls the named operation on every component of this object that offers it; returns how
    // many were called. String literals arrive as std::string.
    int SendMessage(std::string_view name);
    template <class A>
    int SendMessage(std::string_view name, A&& argument);

    // Entry points of the physics: trigger contacts of this object, delivered to every active,
    // enabled component.
    void NotifyTriggerEnter(Collider& other);
    void NotifyTriggerLeave(Collider& other);

private:
    friend class Scene;
    friend class Transform;

    int Send(std::string_view name, const std::any* argument);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool removed_ = false;
    bool keepOnLoad_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace Detail {
void AttachComponent(SceneObject& object, std::unique_ptr<Component> component);

template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}
}  // namespace Detail

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    base.cloner_ = std::is_copy_constructible_v<T> ? &Detail::CloneComponent<T> : nullptr;
    constexpr Detail::FrameHooks hooks = Detail::FrameHooksOf<T>();
    base.framed_ = hooks.onFrame;
    base.afterFramed_ = hooks.onAfterFrame;
    Detail::AttachComponent(*this, std::move(component));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->removed_) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->removed_) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParents() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->GetSceneObject().template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive,
                                    bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->removed_) {
            found.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const Transform* child : transform_.Children()) {
        child->GetSceneObject().CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class A>
int SceneObject::SendMessage(std::string_view name, A&& argument) {
    using Value = std::decay_t<A>;
    std::any boxed;
    if constexpr (std::is_convertible_v<Value, std::string_view> &&
                  !std::is_same_v<Value, std::string>) {
        boxed = std::string(std::string_view(argument));
    } else {
        boxed = Value(std::forward<A>(argument));
    }
    return Send(name, &boxed);
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParents() const {
    return owner_->GetComponentInParents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
