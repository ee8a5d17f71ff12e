#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

class Object;

namespace Detail {
// Shared by an object and every reference to it; cleared when the object is gone.
struct ObjectSlot {
    Object* object = nullptr;
};
}  // namespace Detail

// Base of everything a reference can point at: scene objects, transforms and components.
// Copying an object never copies its identity: a copy gets a slot of its own.
class Object {
public:
    Object() : slot_(std::make_shared<Detail::ObjectSlot>(Detail::ObjectSlot{this})) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { slot_->object = nullptr; }

    const std::shared_ptr<Detail::ObjectSlot>& Slot() const { return slot_; }

private:
    std::shared_ptr<Detail::ObjectSlot> slot_;
};

// A weak reference for scene wiring: reads null once the object has been removed from its
// scene (at the end of the frame in which it was destroyed). Cheap to copy.
//
//     Ref<Transform> target;               // Scene wiring
//     if (auto* t = target.Get()) { ... }  // or: if (target) target->Position()
template <class T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from Engine::Object");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : slot_(object ? object->Slot() : nullptr) {}
    Ref(T& object) : slot_(object.Slot()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return slot_ && slot_->object ? static_cast<T*>(slot_->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { slot_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<Detail::ObjectSlot> slot_;
};

}  // namespace Engine
