/*
 * Reuses scene objects by moving each copy between two records: a per-template queue of free,
 * inactive copies and a list of copies handed out. Spawn takes from the front of the queue, places
 * the copy and records it; Recycle looks the copy up in that record, puts it at the back of its
 * template's queue and deactivates it. Both records use object addresses as keys, and an address
 * can be reused after an object is gone, so lookups compare the stored Ref with the pointer before
 * trusting a hit. The static operations first resolve the scene's pool through instance(), whose
 * last result is cached for the whole process.
 */
#include "util/master_pool.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/scene.hpp"
#include "platform/core/template_registry.hpp"

namespace Utilities {

using Engine::Quaternion;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

bool MasterPool::NEW_CREATE = true;
Engine::Ref<MasterPool> MasterPool::_instance;
std::vector<SceneObject*> MasterPool::tempList;

namespace {

// Used when Spawn meets a template without a pool: five copies are made, one is handed out and
// four stay free.
constexpr std::int32_t kFirstSpawnPoolSize = 5;
constexpr std::string_view kPoolTemplate = "Prefab/Global/MasterPool";

bool Usable(const SceneObject* object) {
    return object != nullptr && !object->IsDestroyed();
}

// A pool already in the scene; the one inside the registered pool template is only a model.
MasterPool* ExistingPool(const Scene& scene, const Engine::TemplateRegistry* registry) {
    for (MasterPool* pool : scene.FindComponents<MasterPool>(true)) {
        if (registry == nullptr || !registry->IsTemplatePart(pool->GetSceneObject())) {
            return pool;
        }
    }
    return nullptr;
}

// A copy of the scene's pool template when it has one, otherwise a bare pool object.
MasterPool& MakePool(Scene& scene, const Engine::TemplateRegistry* registry) {
    SceneObject* original = registry != nullptr ? registry->Find(kPoolTemplate) : nullptr;
    if (original == nullptr) {
        return scene.CreateObject("MasterPool").AddComponent<MasterPool>();
    }
    SceneObject& copy = scene.CreateFromTemplate(*original);
    copy.SetName("MasterPool");
    copy.SetActive(true);
    MasterPool* pool = copy.GetComponent<MasterPool>();
    return pool != nullptr ? *pool : copy.AddComponent<MasterPool>();
}

}  // namespace

// One cached Ref serves all scenes, so it counts only if its pool belongs to the requested scene
// and its object is not destroyed. Otherwise the scene is searched before a new pool is made, and
// the result replaces the cached one.
MasterPool& MasterPool::instance(Scene& scene) {
    if (MasterPool* current = _instance.Get(); current != nullptr &&
                                               &current->GetScene() == &scene &&
                                               !current->GetSceneObject().IsDestroyed()) {
        return *current;
    }
    const auto* registry = scene.GetService<Engine::TemplateRegistry>();
    MasterPool* found = ExistingPool(scene, registry);
    if (found == nullptr) {
        found = &MakePool(scene, registry);
    }
    _instance = found;
    return *found;
}

// Drops only the cached reference and the scratch list. The pool component stays in its scene, and
// the next instance() call can find it there again.
void MasterPool::Reset() {
    NEW_CREATE = true;
    _instance = nullptr;
    tempList.clear();
}

// Fills the pool that instance() finds for the scene, which need not be this component. In the
// other modes nothing is created here, and the startup pools wait for CreateStartupPools or
// CheckRefillPool.
void MasterPool::OnFirstRun() {
    if (startupPoolMode == StartupPoolMode::OnFirstRun) {
        CreateStartupPools(GetScene());
    }
}

MasterPool::Pool* MasterPool::FindPool(const SceneObject* prefab) {
    const auto it = pooledObjects.find(prefab);
    if (it == pooledObjects.end()) {
        return nullptr;
    }
    // A template destroyed since: its pool entry is dead, whatever now has its address.
    if (it->second.prefab.Get() != prefab) {
        // The map and poolOrder must lose the key together, because DestroyPoolAll walks poolOrder
        // and looks up each key in the map.
        pooledObjects.erase(it);
        std::erase(poolOrder, prefab);
        return nullptr;
    }
    return &it->second;
}

SceneObject* MasterPool::MakeCopy(SceneObject& prefab) {
    SceneObject& copy = GetScene().CreateFromTemplate(prefab);
    copy.GetTransform().SetParent(&GetTransform(), true);
    copy.SetActive(false);
    return &copy;
}

// Copies leave at the front and return at the back, so the one that has been idle longest is
// reused first. Entries whose object was destroyed while pooled are dropped on the way; null means
// the queue ran out.
SceneObject* MasterPool::TakeFree(Pool& pool) {
    while (!pool.copies.empty()) {
        SceneObject* copy = pool.copies.front().Get();
        pool.copies.pop_front();
        if (Usable(copy)) {
            return copy;
        }
    }
    return nullptr;
}

void MasterPool::Place(SceneObject& copy, Transform* parent, Vector3 position, Quaternion rotation,
                       bool activate) {
    Transform& transform = copy.GetTransform();
    // The parent comes first because the position and rotation are local to it. Activation comes
    // last, so the copy is already in place when it becomes active.
    transform.SetParent(parent, true);
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    if (activate) {
        copy.SetActive(true);
    }
}

// Creates an empty pool when there is none. Return relies on this for copies that come back after
// DestroyPoolAll has removed their pool.
MasterPool::Pool& MasterPool::PoolFor(SceneObject& prefab) {
    if (Pool* existing = FindPool(&prefab)) {
        return *existing;
    }
    Pool& pool = pooledObjects[&prefab];
    pool.prefab = &prefab;
    poolOrder.push_back(&prefab);
    return pool;
}

void MasterPool::Hand(SceneObject& copy, SceneObject& prefab) {
    spawnedObjects.push_back(
        {Engine::Ref<SceneObject>(copy), Engine::Ref<SceneObject>(prefab), &copy});
    // The index stores a list iterator, which stays valid while other entries are added or erased;
    // a vector would not allow this.
    spawnedIndex[&copy] = std::prev(spawnedObjects.end());
    ++CountOf(prefab).copies;
}

MasterPool::SpawnCount& MasterPool::CountOf(SceneObject& prefab) {
    SpawnCount& count = spawnedCounts[&prefab];
    // A count left by a removed template whose address a new one now has starts again.
    if (count.prefab.Get() != &prefab) {
        count = {Engine::Ref<SceneObject>(prefab), 0};
    }
    return count;
}

// Removes one handed-out entry from the count, the index and the list, and returns the next entry
// so that a loop can go on. With the template gone there is no count to lower; CountOf starts
// afresh if its address is reused.
std::list<MasterPool::Spawned>::iterator MasterPool::Forget(std::list<Spawned>::iterator entry) {
    if (SceneObject* prefab = entry->prefab.Get()) {
        --CountOf(*prefab).copies;
    }
    if (const auto it = spawnedIndex.find(entry->address);
        it != spawnedIndex.end() && it->second == entry) {
        spawnedIndex.erase(it);
    }
    return spawnedObjects.erase(entry);
}

// Walks the whole list only when the scene's content version differs from the one last seen, so
// repeated counts in an unchanged scene cost no scan.
void MasterPool::ForgetRemovedCopies() {
    const std::uint64_t version = GetScene().ContentVersion();
    if (version == countedVersion) {
        return;
    }
    countedVersion = version;
    for (auto entry = spawnedObjects.begin(); entry != spawnedObjects.end();) {
        entry = entry->copy ? std::next(entry) : Forget(entry);
    }
}

// An existing pool is left as it is, even when it holds fewer copies than asked for;
// CreatePoolRefill tops it up. A size of zero or less still creates an empty pool, and a later
// Spawn then treats the template as known.
void MasterPool::CreatePool(SceneObject* prefab, std::int32_t initialPoolSize) {
    if (!Usable(prefab)) {
        return;
    }
    MasterPool& self = instance(prefab->GetScene());
    if (self.FindPool(prefab) != nullptr) {
        return;
    }
    Pool& pool = self.PoolFor(*prefab);
    // The cast keeps the comparison signed: a size of -1 ends the loop at once instead of turning
    // into a huge unsigned number.
    while (static_cast<std::int32_t>(pool.copies.size()) < initialPoolSize) {
        pool.copies.emplace_back(self.MakeCopy(*prefab));
    }
}

// Only tops up a pool that already exists. With a size of 5 and two free copies it makes three;
// with five or more it makes none. Copies in use are not counted.
void MasterPool::CreatePoolRefill(SceneObject* prefab, std::int32_t initialPoolSize) {
    if (!Usable(prefab) || initialPoolSize <= 0) {
        return;
    }
    MasterPool& self = instance(prefab->GetScene());
    Pool* pool = self.FindPool(prefab);
    if (pool == nullptr) {
        return;
    }
    while (static_cast<std::int32_t>(pool->copies.size()) < initialPoolSize) {
        pool->copies.emplace_back(self.MakeCopy(*prefab));
    }
}

void MasterPool::CreateStartupPools(Scene& scene) {
    MasterPool& self = instance(scene);
    if (self.startupPoolsCreated) {
        return;
    }
    // Stays set until DestroyPoolAll clears it, so further calls do nothing even if the startup
    // list has changed.
    self.startupPoolsCreated = true;
    for (const StartupPool& startup : self.startupPools) {
        CreatePool(startup.prefab.Get(), startup.size);
    }
}

// Recycling comes before the refill so that returned copies count towards the startup size.
// Refilling first would create extra copies to replace those still in use.
void MasterPool::CheckRefillPool(Scene& scene) {
    CreateStartupPools(scene);
    RecycleAll(scene);
    for (const StartupPool& startup : instance(scene).startupPools) {
        CreatePoolRefill(startup.prefab.Get(), startup.size);
    }
}

SceneObject* MasterPool::Spawn(SceneObject* prefab, Transform* parent, Vector3 position,
                               Quaternion rotation) {
    if (!Usable(prefab)) {
        return nullptr;
    }
    MasterPool& self = instance(prefab->GetScene());
    Pool* pool = self.FindPool(prefab);
    SceneObject* copy = nullptr;
    // A first request fills a new pool and takes from it. Once a pool exists but is empty,
    // NEW_CREATE decides between one extra copy and null. With no copies returned, the first five
    // calls use up the initial five and the sixth reaches that choice.
    if (pool == nullptr) {
        CreatePool(prefab, kFirstSpawnPoolSize);
        pool = self.FindPool(prefab);
        copy = pool != nullptr ? self.TakeFree(*pool) : nullptr;
        if (copy == nullptr) {
            return nullptr;
        }
    } else {
        copy = self.TakeFree(*pool);
        if (copy == nullptr) {
            if (!NEW_CREATE) {
                return nullptr;
            }
            // The extra copy skips the queue and goes straight to the caller, but Hand records it
            // like the others, so recycling it makes the pool larger.
            SceneObject& fresh = prefab->GetScene().CreateFromTemplate(*prefab);
            self.Place(fresh, parent, position, rotation, false);
            self.Hand(fresh, *prefab);
            return &fresh;
        }
    }
    self.Place(*copy, parent, position, rotation, true);
    self.Hand(*copy, *prefab);
    return copy;
}

SceneObject* MasterPool::Spawn(SceneObject* prefab) {
    return Spawn(prefab, nullptr, Vector3::Zero(), Quaternion::Identity());
}

SceneObject* MasterPool::Spawn(SceneObject* prefab, Transform* parent) {
    return Spawn(prefab, parent, Vector3::Zero(), Quaternion::Identity());
}

SceneObject* MasterPool::Spawn(SceneObject* prefab, Transform* parent, Vector3 position) {
    return Spawn(prefab, parent, position, Quaternion::Identity());
}

SceneObject* MasterPool::Spawn(SceneObject* prefab, Vector3 position) {
    return Spawn(prefab, nullptr, position, Quaternion::Identity());
}

SceneObject* MasterPool::Spawn(SceneObject* prefab, Vector3 position, Quaternion rotation) {
    return Spawn(prefab, nullptr, position, rotation);
}

void MasterPool::Recycle(SceneObject* obj) {
    if (obj == nullptr) {
        return;
    }
    MasterPool& self = instance(obj->GetScene());
    const auto it = self.spawnedIndex.find(obj);
    // The address alone may belong to an older, removed copy; the Ref confirms that the entry is
    // about this object.
    if (it != self.spawnedIndex.end() && it->second->copy.Get() == obj) {
        if (SceneObject* prefab = it->second->prefab.Get()) {
            self.Return(*obj, *prefab);
            return;
        }
        // Its template is gone: nothing can spawn it again.
        self.Forget(it->second);
    }
    obj->Destroy();
}

// Puts the object into the given template's pool even if it was never handed out by Spawn, so the
// caller must pass the template it really matches.
void MasterPool::Recycle(SceneObject* obj, SceneObject* prefab) {
    if (obj == nullptr || prefab == nullptr) {
        return;
    }
    instance(obj->GetScene()).Return(*obj, *prefab);
}

void MasterPool::Return(SceneObject& obj, SceneObject& prefab) {
    auto& copies = PoolFor(prefab).copies;
    // Taking back a copy that is already in the pool would hand it out twice later.
    if (std::find(copies.begin(), copies.end(), &obj) != copies.end()) {
        return;
    }
    copies.emplace_back(obj);
    // Objects that came through the two-argument Recycle may have no entry here.
    if (const auto it = spawnedIndex.find(&obj); it != spawnedIndex.end()) {
        Forget(it->second);
    }
    obj.GetTransform().SetParent(&GetTransform(), true);
    // Place sets only position and rotation, so a scale changed during use would otherwise carry
    // over to the next Spawn.
    obj.GetTransform().SetLocalScale(prefab.GetTransform().LocalScale());
    obj.SetActive(false);
}

void MasterPool::RecycleEach() {
    for (SceneObject* obj : tempList) {
        Recycle(obj);
    }
    tempList.clear();
}

void MasterPool::RecycleAll(Scene& scene) {
    MasterPool& self = instance(scene);
    // The copies are gathered first because Recycle erases from spawnedObjects, which would
    // invalidate the iterator of this loop.
    for (const Spawned& spawned : self.spawnedObjects) {
        if (SceneObject* copy = spawned.copy.Get()) {
            tempList.push_back(copy);
        }
    }
    self.RecycleEach();
}

void MasterPool::RecycleAll(SceneObject* prefab) {
    if (prefab == nullptr) {
        return;
    }
    MasterPool& self = instance(prefab->GetScene());
    for (const Spawned& spawned : self.spawnedObjects) {
        if (SceneObject* copy = spawned.copy.Get(); copy != nullptr && spawned.prefab == prefab) {
            tempList.push_back(copy);
        }
    }
    self.RecycleEach();
}

bool MasterPool::IsSpawned(SceneObject* obj) {
    if (obj == nullptr) {
        return false;
    }
    MasterPool& self = instance(obj->GetScene());
    const auto it = self.spawnedIndex.find(obj);
    return it != self.spawnedIndex.end() && it->second->copy.Get() == obj;
}

std::int32_t MasterPool::CountPooled(SceneObject* prefab) {
    if (prefab == nullptr) {
        return 0;
    }
    const Pool* pool = instance(prefab->GetScene()).FindPool(prefab);
    return pool != nullptr ? static_cast<std::int32_t>(pool->copies.size()) : 0;
}

std::int32_t MasterPool::CountSpawned(SceneObject* prefab) {
    if (prefab == nullptr) {
        return 0;
    }
    MasterPool& self = instance(prefab->GetScene());
    // Copies destroyed without Recycle still have entries, so these are cleared before the count
    // is read.
    self.ForgetRemovedCopies();
    const auto it = self.spawnedCounts.find(prefab);
    return it != self.spawnedCounts.end() && it->second.prefab == prefab ? it->second.copies : 0;
}

std::int32_t MasterPool::CountAllPooled(Scene& scene) {
    std::int32_t total = 0;
    for (const auto& [prefab, pool] : instance(scene).pooledObjects) {
        total += static_cast<std::int32_t>(pool.copies.size());
    }
    return total;
}

MasterPool::ObjectList MasterPool::PooledOf(SceneObject* prefab) {
    ObjectList found;
    if (prefab != nullptr) {
        if (const Pool* pool = instance(prefab->GetScene()).FindPool(prefab)) {
            for (const auto& copy : pool->copies) {
                if (SceneObject* object = copy.Get()) {
                    found.push_back(object);
                }
            }
        }
    }
    return found;
}

MasterPool::ObjectList MasterPool::SpawnedOf(SceneObject* prefab) {
    ObjectList found;
    if (prefab != nullptr) {
        for (const Spawned& spawned : instance(prefab->GetScene()).spawnedObjects) {
            if (SceneObject* copy = spawned.copy.Get();
                copy != nullptr && spawned.prefab == prefab) {
                found.push_back(copy);
            }
        }
    }
    return found;
}

MasterPool::ObjectList MasterPool::GetPooled(SceneObject* prefab, ObjectList* list,
                                             bool appendList) {
    return Deliver(PooledOf(prefab), list, appendList);
}

MasterPool::ObjectList MasterPool::GetSpawned(SceneObject* prefab, ObjectList* list,
                                              bool appendList) {
    return Deliver(SpawnedOf(prefab), list, appendList);
}

void MasterPool::DestroyPooled(SceneObject* prefab) {
    if (prefab == nullptr) {
        return;
    }
    if (Pool* pool = instance(prefab->GetScene()).FindPool(prefab)) {
        for (const auto& copy : pool->copies) {
            if (SceneObject* object = copy.Get()) {
                object->Destroy();
            }
        }
        // The emptied pool stays registered. The next Spawn therefore makes a single copy, if
        // NEW_CREATE allows it, and not a new set of five.
        pool->copies.clear();
    }
}

void MasterPool::DestroyAll(SceneObject* prefab) {
    // Recycling first moves the copies in use into the pool, where the next call destroys them
    // with the free ones.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

// Destroys the free copies of all pools, in the order the pools were created. Copies in use are
// left alone and keep their entries, so they can still be recycled.
void MasterPool::DestroyPoolAll(Scene& scene) {
    MasterPool& self = instance(scene);
    for (const SceneObject* prefab : self.poolOrder) {
        for (const auto& copy : self.pooledObjects[prefab].copies) {
            if (SceneObject* object = copy.Get()) {
                object->Destroy();
            }
        }
    }
    // The pools go too, so the startup pools can be created again.
    self.pooledObjects.clear();
    self.poolOrder.clear();
    self.startupPoolsCreated = false;
}

}  // namespace Utilities
