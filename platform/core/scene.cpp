/*
 * Owns the objects, components and services of a scene and drives them through frames. Attach
 * registers a component, Activate and Deactivate pair its enable and disable hooks, and RunFrame
 * calls the frame hooks in a fixed order before it carries out queued destruction and scene loads.
 * Removal has two stages: Teardown and DestroyTree run the hooks and set removed_, and Compact
 * frees the memory later, so raw pointers in the lists stay valid while hooks run. Hooks may
 * change the scene at nearly any point, which is why loops go by index or over a snapshot and
 * flags are set before the calls they guard.
 */
#include "platform/core/scene.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/log/log.hpp"

namespace Engine {

Scene::Scene() = default;

Scene::~Scene() {
    // Teardown hooks run first, while the services and the other objects still exist.
    for (SceneObject* root : RootObjects()) {
        if (!root->removed_) {
            DestroyTree(*root);
        }
    }
    // Hooks above may have queued more destruction. These raw pointers are dropped before Compact
    // frees what they point at.
    destroyedObjects_.clear();
    destroyedComponents_.clear();
    Compact();
    objects_.clear();
    // Services go one at a time, newest first, so a service is destroyed before those registered
    // ahead of it.
    while (!services_.empty()) {
        services_.pop_back();
    }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent != nullptr) {
        object.transform_.SetParent(&parent->transform_, false);
    }
    return object;
}

// The component gets its owner and joins the lists before Activate, so its hooks already see it in
// place. On an inactive object no hook runs yet; OnCreate waits until RefreshActive activates the
// object.
void Scene::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.owner_ = &object;
    object.components_.push_back(std::move(component));
    components_.push_back(&attached);
    if (attached.framed_) {
        framed_.push_back(&attached);
    }
    if (attached.afterFramed_) {
        afterFramed_.push_back(&attached);
    }
    ++contentVersion_;
    if (object.activeInHierarchy_) {
        Activate(attached);
    }
}

void Scene::Activate(Component& component) {
    if (!component.created_) {
        // Set before the call, so an Activate triggered from inside OnCreate does not run it
        // twice. OnCreate runs even for a disabled component.
        component.created_ = true;
        component.OnCreate();
    }
    // Checked after OnCreate, which may have disabled or removed the component or deactivated its
    // object. enableNotified_ keeps OnEnable from running twice without an OnDisable between.
    if (component.removed_ || !component.enabled_ || component.enableNotified_ ||
        !component.owner_->activeInHierarchy_) {
        return;
    }
    component.enableNotified_ = true;
    component.OnEnable();
    QueueFirstRun(component);
}

void Scene::Deactivate(Component& component) {
    if (!component.enableNotified_) {
        return;
    }
    component.enableNotified_ = false;
    component.OnDisable();
    // Stopped after OnDisable, so coroutines started by that hook end as well. Pending invokes are
    // left alone here; Teardown cancels them.
    scheduler_.StopCoroutines(component);
}

void Scene::RefreshActive(SceneObject& object) {
    const Transform* parent = object.transform_.Parent();
    const bool active =
        object.activeSelf_ && (parent == nullptr || parent->owner_->activeInHierarchy_);
    // An unchanged state ends the walk, since the children's state depends on this object only
    // through activeInHierarchy_.
    if (active == object.activeInHierarchy_ || object.removed_) {
        return;
    }
    object.activeInHierarchy_ = active;
    // By index: hooks may add components or children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (object.activeInHierarchy_ != active) {
            return;  // a hook changed the state again; that change handled the rest
        }
        if (active) {
            Activate(component);
        } else {
            Deactivate(component);
        }
    }
    for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
        RefreshActive(object.transform_.children_[i]->GetSceneObject());
    }
}

void Scene::QueueFirstRun(Component& component) {
    if (!component.firstRunDone_ && !component.firstRunQueued_) {
        component.firstRunQueued_ = true;
        firstRuns_.push_back(&component);
    }
}

void Scene::RunFirstRuns() {
    // By index: first runs may create components, which join the queue.
    for (std::size_t i = 0; i < firstRuns_.size(); ++i) {
        Component& component = *firstRuns_[i];
        // Cleared even when the component is skipped below, so a component disabled before its
        // first run can be queued again by its next Activate.
        component.firstRunQueued_ = false;
        if (component.removed_ || component.firstRunDone_ || !component.enableNotified_ ||
            component.owner_->IsDestroyed() || component.destroyQueued_) {
            continue;
        }
        component.firstRunDone_ = true;
        component.OnFirstRun();
    }
    firstRuns_.clear();
}

void Scene::Start() {
    if (started_) {
        return;
    }
    // Set before the first runs, so a nested Start returns at once.
    started_ = true;
    RunFirstRuns();
    FlushDestroyed();
}

void Scene::RunFrame() {
    RunFrame(clock_.FixedStep());
}

void Scene::RunFrame(float seconds) {
    if (inFrame_) {
        throw std::logic_error("Scene::RunFrame called from inside a frame");
    }
    Start();
    clock_.Advance(seconds);
    const float dt = clock_.DeltaTime();
    // From here until the flag is cleared, LoadScene queues its work instead of unloading objects
    // whose hooks may be on the call stack.
    inFrame_ = true;
    RunHooks(FramePhase::Input, dt);
    RunHooks(FramePhase::Physics, dt);
    // Runs after the input and physics hooks, so components they create can still take part in
    // this frame's OnFrame.
    RunFirstRuns();
    // Components attached during the loop land beyond this count. They would be passed over
    // anyway, because firstRunDone_ is set only by RunFirstRuns, so their OnFrame starts with a
    // later frame.
    const std::size_t count = framed_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *framed_[i];
        if (component.firstRunDone_ && component.enableNotified_) {
            component.OnFrame();
        }
    }
    // Scheduled work sees the results of OnFrame, and OnAfterFrame sees the results of both.
    scheduler_.Run();
    for (std::size_t i = 0; i < afterFramed_.size(); ++i) {
        Component& component = *afterFramed_[i];
        if (component.firstRunDone_ && component.enableNotified_) {
            component.OnAfterFrame();
        }
    }
    FlushDestroyed();
    // A build function that calls LoadScene adds to pendingLoads_, since inFrame_ is still set,
    // and the outer loop picks it up. Moving the batch out keeps that from changing the list being
    // walked.
    while (!pendingLoads_.empty()) {
        auto loads = std::move(pendingLoads_);
        pendingLoads_.clear();
        for (auto& build : loads) {
            // With loads A and B queued, A is built and then unloaded again before B, except for
            // roots marked to be kept.
            UnloadUnmarked();
            build(*this);
        }
    }
    // Cleared before the render hooks, so a LoadScene called from one takes effect immediately.
    inFrame_ = false;
    RunHooks(FramePhase::Render, dt);
}

void Scene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void Scene::RunFor(double seconds) {
    // Runs whole frames until the clock has moved far enough: at 0.02 per frame, 0.05 seconds take
    // three frames. The tolerance keeps a sum of steps that ends a hair short from costing an
    // extra frame.
    const double end = clock_.TimeSinceStart() + seconds - Scheduler::TimeTolerance;
    while (clock_.TimeSinceStart() < end) {
        RunFrame();
    }
}

Subscription Scene::AddFrameHook(FramePhase phase, Detail::SubscriberList<float>::Handler hook) {
    return hooks_[static_cast<std::size_t>(phase)]->Add(std::move(hook));
}

void Scene::RunHooks(FramePhase phase, float seconds) {
    hooks_[static_cast<std::size_t>(phase)]->Notify(seconds);
}

void Scene::QueueDestroy(SceneObject& object) {
    if (object.destroyQueued_ || object.removed_) {
        return;
    }
    // The flag keeps an object from entering the queue twice. Until the flush, the object stays in
    // the scene and its enabled components still receive OnFrame, but first runs not yet made are
    // skipped.
    object.destroyQueued_ = true;
    destroyedObjects_.push_back(&object);
}

void Scene::QueueDestroy(Component& component) {
    if (component.destroyQueued_ || component.removed_) {
        return;
    }
    component.destroyQueued_ = true;
    destroyedComponents_.push_back(&component);
}

void Scene::FlushDestroyed() {
    // Teardown hooks may queue further destruction, so batches are taken until both queues stay
    // empty. Objects go first; components that went down with them are then recognized by
    // removed_.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        auto objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        for (SceneObject* object : objects) {
            if (!object->removed_) {
                DestroyTree(*object);
            }
        }
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* component : components) {
            if (!component->removed_) {
                Teardown(*component);
            }
        }
    }
    // Compaction waits until all batches are done, because their raw pointers may refer to items
    // already torn down.
    if (removalPending_) {
        Compact();
    }
}

void Scene::DestroyTree(SceneObject& object) {
    // Hooks of the whole hierarchy run before anything is unlinked, parents first.
    std::vector<SceneObject*> tree{&object};
    // The list grows while it is walked, which collects the hierarchy level by level.
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->transform_.children_) {
            tree.push_back(&child->GetSceneObject());
        }
    }
    for (SceneObject* member : tree) {
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            if (!member->components_[i]->removed_) {
                Teardown(*member->components_[i]);
            }
        }
    }
    // Only the top object is unlinked. Its descendants keep their links to each other and are
    // freed together by Compact.
    object.transform_.DetachFromParent();
    for (SceneObject* member : tree) {
        // Components added by the teardown hooks themselves go too.
        for (std::size_t i = 0; i < member->components_.size(); ++i) {
            if (!member->components_[i]->removed_) {
                Teardown(*member->components_[i]);
            }
        }
        // Set after the hooks, so during the first pass Find and the tag lookups still return the
        // members of the hierarchy.
        member->removed_ = true;
    }
    removalPending_ = true;
}

void Scene::Teardown(Component& component) {
    // Keeps the component's own OnDisable or OnDestroy from queueing it for destruction again.
    component.destroyQueued_ = true;
    // A component whose object was never active got no OnCreate, and so gets no OnDestroy.
    const bool created = component.created_;
    Deactivate(component);
    if (created) {
        component.OnDestroy();
    }
    component.removed_ = true;
    ++contentVersion_;
    // Deactivate returns early for a component that was not enabled, and OnDestroy may have
    // started coroutines, so they are stopped once more.
    scheduler_.StopCoroutines(component);
    scheduler_.CancelInvokes(component, {});
    // Moved out first, so a destructor among the owned items that reaches back to the component
    // does not meet a list in the middle of being cleared.
    auto owned = std::move(component.owned_);
    component.owned_.clear();
    owned.clear();
    removalPending_ = true;
}

void Scene::Compact() {
    removalPending_ = false;
    ++contentVersion_;
    auto removedComponent = [](const Component* c) { return c->removed_; };
    // The raw pointer lists are pruned before the owning lists below, because the test reads
    // removed_ through the pointer and would otherwise touch freed memory.
    for (auto* list : {&components_, &framed_, &afterFramed_}) {
        list->erase(std::remove_if(list->begin(), list->end(), removedComponent), list->end());
    }
    firstRuns_.erase(std::remove_if(firstRuns_.begin(), firstRuns_.end(), removedComponent),
                     firstRuns_.end());
    for (auto& object : objects_) {
        if (!object->removed_) {
            auto& list = object->components_;
            list.erase(
                std::remove_if(list.begin(), list.end(), [](const auto& c) { return c->removed_; }),
                list.end());
        }
    }
    // Erasing an object also frees its components, which is why the loop above passes over removed
    // objects.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& object) { return object->removed_; }),
                   objects_.end());
}

void Scene::UnloadUnmarked() {
    for (SceneObject* root : RootObjects()) {
        // keepOnLoad_ counts only on a root: a kept root keeps its whole hierarchy, and a mark on
        // a child does not save it.
        if (!root->keepOnLoad_ && !root->removed_) {
            DestroyTree(*root);
        }
    }
    FlushDestroyed();
    Compact();
}

void Scene::LoadScene(std::function<void(Scene&)> build) {
    if (inFrame_) {
        pendingLoads_.push_back(std::move(build));
        return;
    }
    UnloadUnmarked();
    build(*this);
}

// Searches in creation order and returns the first match, inactive objects included, or null.
SceneObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->removed_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->removed_ && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : objects_) {
        if (!object->removed_ && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

// Returns a separate list, so callers can destroy objects while walking it; they check removed_
// because a hook may have removed a later entry.
std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (!object->removed_ && object->transform_.Parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void* Scene::FindService(std::type_index type) const {
    for (const ServiceSlot& slot : services_) {
        if (slot.type == type) {
            return slot.service.get();
        }
    }
    return nullptr;
}

void Scene::PutService(std::type_index type, std::unique_ptr<void, void (*)(void*)> service) {
    // The old service is destroyed before the new one is stored, so its destructor finds no
    // service of this type.
    EraseService(type);
    services_.push_back({type, std::move(service)});
}

void Scene::EraseService(std::type_index type) {
    auto it = std::find_if(services_.begin(), services_.end(),
                           [&](const ServiceSlot& slot) { return slot.type == type; });
    if (it != services_.end()) {
        // Unlink first: the service's destructor may look services up.
        ServiceSlot slot = std::move(*it);
        services_.erase(it);
    }
}

// Copies the objects without their components, parents before children. It fills `slots` with what
// each reference into the original must become, and `pairs` with the objects whose components
// CreateFromTemplate copies next.
SceneObject& Scene::CopyTree(const SceneObject& original, SceneObject* parent,
                             Detail::CopySlots::Map& slots,
                             std::vector<std::pair<const SceneObject*, SceneObject*>>& pairs) {
    SceneObject& copy = CreateObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    // Keeps Attach from running hooks while the copy is incomplete.
    copy.activeInHierarchy_ = false;
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    // The local values were written directly to the fields, so the transform has to be marked by
    // hand.
    copy.transform_.MarkDirty();
    slots.emplace(original.Slot().get(), copy.Slot());
    slots.emplace(original.transform_.Slot().get(), copy.transform_.Slot());
    for (const auto& component : original.components_) {
        if (!component->removed_) {
            // The slot starts empty. CopySlots::ForCopyOf hands it to the component's copy, whose
            // Object constructor fills it in, so references copied before that component already
            // share the right slot.
            slots.emplace(component->Slot().get(), std::make_shared<Detail::ObjectSlot>());
        }
    }
    pairs.emplace_back(&original, &copy);
    for (const Transform* child : original.transform_.children_) {
        CopyTree(child->GetSceneObject(), &copy, slots, pairs);
    }
    return copy;
}

SceneObject& Scene::CreateFromTemplate(const SceneObject& original, SceneObject* parent) {
    // The whole hierarchy is checked before anything is created, so the exception leaves the scene
    // unchanged.
    std::vector<const SceneObject*> tree{&original};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (const Transform* child : tree[i]->transform_.children_) {
            tree.push_back(&child->GetSceneObject());
        }
        for (const auto& component : tree[i]->components_) {
            if (!component->removed_ && component->cloner_ == nullptr) {
                throw std::logic_error("CreateFromTemplate('" + original.name_ +
                                       "'): " + component->TypeName() + " on '" + tree[i]->name_ +
                                       "' cannot be copied; give it a copy constructor");
            }
        }
    }
    // First the objects, so that every part of the copy has its slot; then the components,
    // whose references copied meanwhile take the copies' slots.
    Detail::CopySlots::Map slots;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    SceneObject& root = CopyTree(original, nullptr, slots, pairs);
    std::vector<std::pair<SceneObject*, std::unique_ptr<Component>>> duplicates;
    {
        // While this guard lives, a copied Ref to a child's transform in the template takes the
        // slot of the copied child's transform. The scope ends before activation, so Refs copied
        // by hooks there are not redirected.
        const Detail::CopySlots copying(slots);
        for (auto& [from, to] : pairs) {
            for (const auto& component : from->components_) {
                if (!component->removed_) {
                    std::unique_ptr<Component> duplicate = component->cloner_(*component);
                    // Lets the copy serve as a template in turn.
                    duplicate->cloner_ = component->cloner_;
                    duplicates.emplace_back(to, std::move(duplicate));
                }
            }
        }
    }
    for (auto& [object, duplicate] : duplicates) {
        Attach(*object, std::move(duplicate));
    }
    const bool active = root.activeSelf_;
    // The root is held inactive while it is placed, so SetActive below switches on a complete
    // hierarchy with its parent and position settled. A template that was itself inactive yields
    // an inactive copy.
    root.activeSelf_ = false;
    if (parent != nullptr) {
        root.transform_.SetParent(&parent->transform_, false);
    } else {
        // The copied local values are relative to the original's parent, which this copy lacks, so
        // position and rotation are taken over in world terms.
        root.transform_.SetPosition(original.transform_.Position());
        root.transform_.SetRotation(original.transform_.Rotation());
    }
    root.SetActive(active);
    return root;
}

}  // namespace Engine
