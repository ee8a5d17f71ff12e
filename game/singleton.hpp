#pragma once

#include <functional>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/subscriber_list.hpp"
#include "platform/core/subscription.hpp"

namespace Utilities {

// A component type with one registered instance. A second instance created while the
// first lives destroys its own scene object. Each T has its own slot.
template <class T>
class Singleton : public Engine::Component {
public:
    static T* s_Instance() { return static_cast<T*>(s_instance); }
    // A registered instance exists and its scene object has not been destroyed.
    static bool s_InstanceExists() {
        return s_instance != nullptr && !s_instance->GetSceneObject().IsDestroyed();
    }

    // Calls `listener` each time an instance registers, until the handle ends.
    static Engine::Subscription SubscribeInstanceSet(std::function<void()> listener) {
        return InstanceSet->Add(
            [listener = std::move(listener)](const Engine::Unit&) { listener(); });
    }

protected:
    Singleton() = default;
    Singleton(const Singleton& other) : Engine::Component(other) {}
    ~Singleton() override {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

    static void set_s_Instance(T* instance) { s_instance = instance; }

    // Creation step: register, or destroy this duplicate's scene object.
    void OnCreate() override {
        if (s_InstanceExists()) {
            GetSceneObject().Destroy();
            return;
        }
        s_instance = this;
        InstanceSet->Notify(Engine::Unit{});
    }

    // Destruction step: free the slot for a later instance.
    void OnDestroy() override {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

private:
    static inline Singleton* s_instance = nullptr;
    static inline const std::shared_ptr<Engine::Detail::SubscriberList<Engine::Unit>> InstanceSet =
        std::make_shared<Engine::Detail::SubscriberList<Engine::Unit>>();
};

}  // namespace Utilities
