#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace Engine {

class Object;

namespace Detail {
// Shared by an object and every reference to it; cleared when the object is gone.
struct ObjectSlot {
    Object* object = nullptr;
};

// While a copy is made from a template: the slot of every original in the copied hierarchy
// (objects, transforms, components), paired with the slot its copy takes. Every Ref copied
// meanwhile on this thread that points at an original takes its copy's slot instead, so a
// copied component's references point into the copy without code of its own.
class CopySlots {
public:
    using Map = std::unordered_map<const ObjectSlot*, std::shared_ptr<ObjectSlot>>;

    explicit CopySlots(const Map& map) : map_(map), previous_(current_) { current_ = this; }
    ~CopySlots() { current_ = previous_; }
    CopySlots(const CopySlots&) = delete;
    CopySlots& operator=(const CopySlots&) = delete;

    // The slot a reference to `slot` takes when copied now.
    static const std::shared_ptr<ObjectSlot>& Remap(const std::shared_ptr<ObjectSlot>& slot) {
        if (current_ == nullptr || !slot) {
            return slot;
        }
        const auto it = current_->map_.find(slot.get());
        return it == current_->map_.end() ? slot : it->second;
    }

    // The slot for a copy of the object of `original`: the prepared one while that object is
    // being copied from a template, else a new one.
    static std::shared_ptr<ObjectSlot> ForCopyOf(const ObjectSlot* original) {
        if (current_ != nullptr) {
            const auto it = current_->map_.find(original);
            if (it != current_->map_.end() && it->second->object == nullptr) {
                return it->second;
            }
        }
        return std::make_shared<ObjectSlot>();
    }

private:
    static inline constinit thread_local CopySlots* current_ = nullptr;
    const Map& map_;
    CopySlots* previous_;
};
}  // namespace Detail

// Base of everything a reference can point at: scene objects, transforms and components.
// Copying an object never copies its identity: a copy gets a slot of its own.
class Object {
public:
    Object() : slot_(std::make_shared<Detail::ObjectSlot>(Detail::ObjectSlot{this})) {}
    Object(const Object& other) : slot_(Detail::CopySlots::ForCopyOf(other.slot_.get())) {
        slot_->object = this;
    }
    // Assigning keeps this object's identity: there is nothing to copy.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { slot_->object = nullptr; }

    const std::shared_ptr<Detail::ObjectSlot>& Slot() const { return slot_; }

private:
    std::shared_ptr<Detail::ObjectSlot> slot_;
};

// A weak reference for scene wiring: reads null once the object has been removed from its
// scene (at the end of the frame in which it was destroyed). Cheap to copy. Copied while a
// template is copied, a reference into the template points at the same part of the copy.
//
//     Ref<Transform> target;               // Scene wiring
//     if (auto* t = target.Get()) { ... }  // or: if (target) target->Position()
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : slot_(object ? object->Slot() : nullptr) {}
    Ref(T& object) : slot_(object.Slot()) {}
    Ref(const Ref& other) : slot_(Detail::CopySlots::Remap(other.slot_)) {}
    Ref(Ref&&) noexcept = default;
    // Safe on itself: Remap leaves a slot it has no copy for as it is.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Ref& operator=(const Ref& other) {
        slot_ = Detail::CopySlots::Remap(other.slot_);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : slot_(Detail::CopySlots::Remap(other.slot_)) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from Engine::Object");
        return slot_ && slot_->object ? static_cast<T*>(slot_->object) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Detail::ObjectSlot> slot_;
};

}  // namespace Engine
