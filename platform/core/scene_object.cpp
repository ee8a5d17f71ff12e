/*
 * Implements the scene object's non-template operations on its own flags, its chain of parents and
 * its component list. Changes that reach further, such as activation, removal, destruction and
 * attaching, are handed to the owning scene. Messages and trigger contacts are delivered directly
 * by looping over the components.
 */
#include "platform/core/scene_object.hpp"

#include "platform/core/scene.hpp"

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

void SceneObject::RemoveComponent(Component& component) {
    if (component.owner_ == this) {
        scene_->QueueDestroy(component);
    }
}

void SceneObject::Destroy() {
    scene_->QueueDestroy(*this);
}

// Walks up to the root, so a child whose own flags are clear still reports true when a parent is
// queued or removed.
bool SceneObject::IsDestroyed() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        const SceneObject& object = t->GetSceneObject();
        if (object.destroyQueued_ || object.removed_) {
            return true;
        }
    }
    return false;
}

void SceneObject::DontDestroyOnLoad() {
    transform_.Root().GetSceneObject().keepOnLoad_ = true;
}

// Reads the flag from the current root, where DontDestroyOnLoad stored it; moving the object under
// another root makes that root's flag decide.
bool SceneObject::SurvivesLoad() const {
    const Transform* t = &transform_;
    while (t->Parent() != nullptr) {
        t = t->Parent();
    }
    return t->GetSceneObject().keepOnLoad_;
}

int SceneObject::SendMessage(std::string_view name) {
    return Send(name, nullptr);
}

int SceneObject::Send(std::string_view name, const std::any* argument) {
    int called = 0;
    // By index: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        // Active and enabled state is not tested here, and a component counts only if
        // CallOperation returns true.
        if (!component.removed_ && component.HasOperation(name) &&
            component.CallOperation(name, argument)) {
            ++called;
        }
    }
    return called;
}

void SceneObject::NotifyTriggerEnter(Collider& other) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Tested just before each call, so a component disabled by an earlier handler is skipped.
        if (components_[i]->IsActiveAndEnabled()) {
            components_[i]->OnTriggerEnter(other);
        }
    }
}

void SceneObject::NotifyTriggerLeave(Collider& other) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsActiveAndEnabled()) {
            components_[i]->OnTriggerLeave(other);
        }
    }
}

namespace Detail {
void AttachComponent(SceneObject& object, std::unique_ptr<Component> component) {
    object.GetScene().Attach(object, std::move(component));
}
}  // namespace Detail

}  // namespace Engine
