#pragma once

#include <functional>
#include <map>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"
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
        int id = nextListenerId++;
        InstanceSet.emplace(id, std::move(listener));
        return Engine::Subscription([id] { InstanceSet.erase(id); });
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
        auto listeners = InstanceSet;
        for (auto& [id, listener] : listeners) {
            listener();
        }
    }

    // Destruction step: free the slot for a later instance.
    void OnDestroy() override {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

private:
    static inline Singleton* s_instance = nullptr;
    static inline std::map<int, std::function<void()>> InstanceSet;
    static inline int nextListenerId = 0;
};

}  // namespace Utilities
