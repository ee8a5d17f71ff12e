/*
 * Gives scene objects and components one set of calls, with T deduced from the pointer. A scene
 * object lands on MasterPool's plain overloads; a component lands on its PooledComponent
 * templates, which work on the component's object and look the component up again on the result.
 * No state is kept here, as the pools belong to each scene's MasterPool.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "util/master_pool.hpp"

namespace Utilities {

// The pool's operations called on a template or a copy (a scene object or a component of
// it); each forwards unchanged to MasterPool.
class MasterPoolExtensions {
public:
    // The default size of 0 exists only here; MasterPool::CreatePool has to be given one.
    template <class T>
    static void CreatePool(T* prefab, std::int32_t initialPoolSize = 0) {
        MasterPool::CreatePool(prefab, initialPoolSize);
    }

    // For a component, null comes back when no copy was handed out or the copy holds no T.
    template <class T>
    static T* Spawn(T* prefab) {
        return MasterPool::Spawn(prefab);
    }
    template <class T>
    static T* Spawn(T* prefab, Engine::Transform* parent) {
        return MasterPool::Spawn(prefab, parent);
    }
    template <class T>
    static T* Spawn(T* prefab, Engine::Transform* parent, Engine::Vector3 position) {
        return MasterPool::Spawn(prefab, parent, position);
    }
    template <class T>
    static T* Spawn(T* prefab, Engine::Transform* parent, Engine::Vector3 position,
                    Engine::Quaternion rotation) {
        return MasterPool::Spawn(prefab, parent, position, rotation);
    }
    template <class T>
    static T* Spawn(T* prefab, Engine::Vector3 position) {
        return MasterPool::Spawn(prefab, position);
    }
    template <class T>
    static T* Spawn(T* prefab, Engine::Vector3 position, Engine::Quaternion rotation) {
        return MasterPool::Spawn(prefab, position, rotation);
    }

    // For a component it is the whole object that is recycled, not the component alone.
    template <class T>
    static void Recycle(T* obj) {
        MasterPool::Recycle(obj);
    }
    template <class T>
    static void RecycleAll(T* prefab) {
        MasterPool::RecycleAll(prefab);
    }
    template <class T>
    static std::int32_t CountPooled(T* prefab) {
        return MasterPool::CountPooled(prefab);
    }
    template <class T>
    static std::int32_t CountSpawned(T* prefab) {
        return MasterPool::CountSpawned(prefab);
    }
    // For components, objects without a T are left out. With appendList, 2 entries in the list and
    // 3 found give 5 in both the list and the returned vector.
    template <class T>
    static std::vector<T*> GetPooled(T* prefab, std::vector<T*>* list = nullptr,
                                     bool appendList = false) {
        return MasterPool::GetPooled(prefab, list, appendList);
    }
    template <class T>
    static std::vector<T*> GetSpawned(T* prefab, std::vector<T*>* list = nullptr,
                                      bool appendList = false) {
        return MasterPool::GetSpawned(prefab, list, appendList);
    }
    template <class T>
    static void DestroyPooled(T* prefab) {
        MasterPool::DestroyPooled(prefab);
    }
    template <class T>
    static void DestroyAll(T* prefab) {
        MasterPool::DestroyAll(prefab);
    }
};

}  // namespace Utilities
