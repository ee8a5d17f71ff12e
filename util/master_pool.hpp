#pragma once

#include <cstdint>
#include <list>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/quaternion.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/vector3.hpp"
#include "util/startup_pool.hpp"

namespace Engine {
class Scene;
}

namespace Utilities {

template <class T>
concept PooledComponent = std::is_base_of_v<Engine::Component, T>;

// Keeps inactive copies of templates (scene objects, keyed by identity) and hands them out
// again instead of creating and destroying objects while the game runs. Every operation is
// static and acts on the pool of the scene the template or object belongs to. Pooled copies
// are inactive children of the pool's object; handed-out copies are active where Spawn put
// them. Component forms act on the component's object and give back the copy's component.
class MasterPool : public Engine::Component {
public:
    using ObjectList = std::vector<Engine::SceneObject*>;

    // Whether Spawn may make a new copy when a template's pool is empty.
    static bool NEW_CREATE;

    // Scene wiring
    StartupPoolMode startupPoolMode = StartupPoolMode::OnFirstRun;
    std::vector<StartupPool> startupPools;

    // The scene's pool: the first MasterPool in it, else a copy named "MasterPool" of the
    // scene's template "Prefab/Global/MasterPool", else a new object "MasterPool" with one.
    static MasterPool& instance(Engine::Scene& scene);
    // Forgets the pool found last and allows new copies again, as in a fresh process.
    static void Reset();

    static void CreatePool(Engine::SceneObject* prefab, std::int32_t initialPoolSize);
    static void CreatePoolRefill(Engine::SceneObject* prefab, std::int32_t initialPoolSize);
    static void CreateStartupPools(Engine::Scene& scene);
    static void CheckRefillPool(Engine::Scene& scene);

    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab, Engine::Transform* parent,
                                      Engine::Vector3 position, Engine::Quaternion rotation);
    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab);
    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab, Engine::Transform* parent);
    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab, Engine::Transform* parent,
                                      Engine::Vector3 position);
    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab, Engine::Vector3 position);
    static Engine::SceneObject* Spawn(Engine::SceneObject* prefab, Engine::Vector3 position,
                                      Engine::Quaternion rotation);

    // A handed-out copy goes back to its pool; anything else is destroyed.
    static void Recycle(Engine::SceneObject* obj);
    static void Recycle(Engine::SceneObject* obj, Engine::SceneObject* prefab);
    static void RecycleAll(Engine::Scene& scene);
    static void RecycleAll(Engine::SceneObject* prefab);

    static bool IsSpawned(Engine::SceneObject* obj);
    static std::int32_t CountPooled(Engine::SceneObject* prefab);
    static std::int32_t CountSpawned(Engine::SceneObject* prefab);
    static std::int32_t CountAllPooled(Engine::Scene& scene);
    static ObjectList GetPooled(Engine::SceneObject* prefab, ObjectList* list = nullptr,
                                bool appendList = false);
    static ObjectList GetSpawned(Engine::SceneObject* prefab, ObjectList* list = nullptr,
                                 bool appendList = false);

    static void DestroyPooled(Engine::SceneObject* prefab);
    static void DestroyAll(Engine::SceneObject* prefab);
    static void DestroyPoolAll(Engine::Scene& scene);

    // Component forms.
    template <PooledComponent T>
    static void CreatePool(T* prefab, std::int32_t initialPoolSize) {
        CreatePool(ObjectOf(prefab), initialPoolSize);
    }
    template <PooledComponent T, class... Placement>
    static T* Spawn(T* prefab, Placement... placement) {
        Engine::SceneObject* copy = Spawn(ObjectOf(prefab), placement...);
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
    template <PooledComponent T>
    static void Recycle(T* obj) {
        Recycle(ObjectOf(obj));
    }
    template <PooledComponent T>
    static void RecycleAll(T* prefab) {
        RecycleAll(ObjectOf(prefab));
    }
    template <PooledComponent T>
    static std::int32_t CountPooled(T* prefab) {
        return CountPooled(ObjectOf(prefab));
    }
    template <PooledComponent T>
    static std::int32_t CountSpawned(T* prefab) {
        return CountSpawned(ObjectOf(prefab));
    }
    template <PooledComponent T>
    static std::vector<T*> GetPooled(T* prefab, std::vector<T*>* list = nullptr,
                                     bool appendList = false) {
        return Components(PooledOf(ObjectOf(prefab)), list, appendList);
    }
    template <PooledComponent T>
    static std::vector<T*> GetSpawned(T* prefab, std::vector<T*>* list = nullptr,
                                      bool appendList = false) {
        return Components(SpawnedOf(ObjectOf(prefab)), list, appendList);
    }
    template <PooledComponent T>
    static void DestroyPooled(T* prefab) {
        DestroyPooled(ObjectOf(prefab));
    }
    template <PooledComponent T>
    static void DestroyAll(T* prefab) {
        DestroyAll(ObjectOf(prefab));
    }

protected:
    void OnFirstRun() override;

private:
    struct Pool {
        Engine::Ref<Engine::SceneObject> prefab;
        std::list<Engine::Ref<Engine::SceneObject>> copies;
    };
    struct Spawned {
        Engine::Ref<Engine::SceneObject> copy;
        Engine::Ref<Engine::SceneObject> prefab;
        // The copy's key in spawnedIndex, still known once the copy is gone.
        const Engine::SceneObject* address = nullptr;
    };
    struct SpawnCount {
        Engine::Ref<Engine::SceneObject> prefab;
        std::int32_t copies = 0;
    };

    template <class T>
    static Engine::SceneObject* ObjectOf(T* component) {
        return component != nullptr ? &component->GetSceneObject() : nullptr;
    }
    // The found items, after the list's earlier entries when appending; the list (when
    // given) receives the result too.
    template <class T>
    static std::vector<T*> Deliver(const std::vector<T*>& found, std::vector<T*>* list,
                                   bool appendList) {
        std::vector<T*> result;
        if (list != nullptr && appendList) {
            result = *list;
        }
        result.insert(result.end(), found.begin(), found.end());
        if (list != nullptr) {
            *list = result;
        }
        return result;
    }
    template <class T>
    static std::vector<T*> Components(const ObjectList& objects, std::vector<T*>* list,
                                      bool appendList) {
        std::vector<T*> found;
        for (Engine::SceneObject* object : objects) {
            if (T* component = object->GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return Deliver(found, list, appendList);
    }
    static ObjectList PooledOf(Engine::SceneObject* prefab);
    static ObjectList SpawnedOf(Engine::SceneObject* prefab);

    Pool* FindPool(const Engine::SceneObject* prefab);
    Pool& PoolFor(Engine::SceneObject& prefab);
    Engine::SceneObject* MakeCopy(Engine::SceneObject& prefab);
    Engine::SceneObject* TakeFree(Pool& pool);
    void Place(Engine::SceneObject& copy, Engine::Transform* parent, Engine::Vector3 position,
               Engine::Quaternion rotation, bool activate);
    void Hand(Engine::SceneObject& copy, Engine::SceneObject& prefab);
    void Return(Engine::SceneObject& obj, Engine::SceneObject& prefab);
    SpawnCount& CountOf(Engine::SceneObject& prefab);
    std::list<Spawned>::iterator Forget(std::list<Spawned>::iterator entry);
    void ForgetRemovedCopies();
    void RecycleEach();

    // Template → pool, in the order the pools were created.
    std::unordered_map<const Engine::SceneObject*, Pool> pooledObjects;
    std::vector<const Engine::SceneObject*> poolOrder;
    // Copy → template, in the order the copies were handed out.
    std::list<Spawned> spawnedObjects;
    std::unordered_map<const Engine::SceneObject*, std::list<Spawned>::iterator> spawnedIndex;
    // Template → its entries in spawnedObjects, kept as copies are handed out and taken back;
    // entries of copies removed from the scene go once the scene's content version moves.
    std::unordered_map<const Engine::SceneObject*, SpawnCount> spawnedCounts;
    std::uint64_t countedVersion = 0;
    bool startupPoolsCreated = false;

    static Engine::Ref<MasterPool> _instance;
    static std::vector<Engine::SceneObject*> tempList;
};

}  // namespace Utilities
