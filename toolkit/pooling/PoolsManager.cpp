/*
 * Hands out clones of templates and takes them back, reusing those whose template carries a
 * PooledObject. A request runs from InstantiateObject to GetObjectFromPrefab, which takes the
 * oldest free clone or makes a new one, places it and tells its listeners through Use.
 * ReleaseObject switches a clone off, parks it under poolsContainer and tells the listeners
 * through Release. A pool is filed under the instance id of its template's object, and its clones
 * carry that id so they can find their way back. Without a manager or a PooledObject, cloning and
 * destroying are done outright.
 */
#include "toolkit/pooling/PoolsManager.h"

#include <algorithm>
#include <bit>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/RefRemapper.h"

namespace toolkit {
namespace {

// Pairs each object of a template's tree with its counterpart in a clone, which keeps the
// template's shape: the same children and components in the same order, what it gained since
// coming after them.
void PairTrees(const engine::GameObject& original, engine::GameObject& copy,
               std::unordered_map<const engine::Object*, engine::Object*>& pairs) {
    pairs[&original] = &copy;
    const auto& from = original.components();
    const auto& to = copy.components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        // Position alone is not enough: two components are paired only when their type names agree
        // too, so a mismatched slot is left out instead of linking unrelated types.
        if (std::string_view(from[i]->TypeName()) == to[i]->TypeName()) pairs[from[i].get()] = to[i].get();
    }
    const auto& fromChildren = original.transform().children();
    const auto& toChildren = copy.transform().children();
    for (size_t i = 0; i < fromChildren.size() && i < toChildren.size(); ++i) {
        PairTrees(fromChildren[i]->gameObject(), toChildren[i]->gameObject(), pairs);
    }
}

// The pose is set before the flag, so a clone switched on here is already in position when it
// wakes.
void Place(engine::GameObject& go, engine::Vector3 position, engine::Quaternion rotation, bool active) {
    go.transform().localPosition = position;
    go.transform().localRotation = rotation;
    go.SetActive(active);
}

}  // namespace

engine::World* PoolsManager::WorldFor(engine::Transform* parent) {
    return parent ? parent->world() : engine::World::Active();
}

void PoolsManager::ReportMissingTemplate() { engine::Log::Error("InstantiatePrefab: no template to clone"); }

engine::GameObject* PoolsManager::InstantiateObject(engine::GameObject& prefab, engine::Transform* parent,
                                                    engine::Vector3 position, engine::Quaternion rotation,
                                                    bool startActive) {
    // With a manager present the pool does the whole job. Without one the code falls through to a
    // plain clone, whose pool id stays kNoPool, so ReleaseObject later destroys it, and Use is not
    // called on it.
    if (auto* pooled = prefab.GetComponent<PooledObject>()) {
        if (PoolsManager* manager = Instance()) {
            PooledObject* obj = manager->GetObjectFromPrefab(*pooled, parent, position, rotation, startActive);
            return obj ? &obj->gameObject() : nullptr;
        }
        engine::Log::Warning("Trying to instantiate a pooled object whereas ther is no PoolsManager in the scene");
    }
    engine::World* world = WorldFor(parent);
    if (!world) {
        engine::Log::Error("InstantiatePrefab: no scene to clone '" + prefab.name + "' into");
        return nullptr;
    }
    engine::GameObject* clone = world->Instantiate(prefab, parent);
    Place(*clone, position, rotation, startActive);
    return clone;
}

PoolsManager* PoolsManager::Create(engine::World& world) {
    engine::GameObject* owner = world.CreateGameObject("Pools");
    owner->SetActive(false);  // wired before it wakes
    auto* manager = owner->AddComponent<PoolsManager>();
    manager->poolsContainer.Reset(&world.CreateGameObject("Free", &owner->transform())->transform());
    owner->SetActive(true);
    return manager;
}

// Null or already destroyed objects are ignored. Only a clone that carries a pool id, while a
// manager exists, goes back to its pool; the rest are destroyed.
void PoolsManager::ReleaseObject(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    PooledObject* pooled = obj->GetComponent<PooledObject>();
    PoolsManager* manager = Instance();
    if (pooled && manager && pooled->PoolId() != PooledObject::kNoPool) {
        manager->ReleaseObject(*pooled);
    } else {
        engine::Object::Destroy(obj);
    }
}

void PoolsManager::ReleasePooledObject(PooledObject* pooledObject) {
    if (engine::IsAlive(pooledObject)) ReleaseObject(&pooledObject->gameObject());
}

// The object is held by handle during the wait: if it is destroyed meanwhile, the handle reads as
// null and the release does nothing.
engine::Routine PoolsManager::DelayReleaseObject(engine::Ref<engine::GameObject> go, float delay) {
    co_await engine::Seconds(delay);
    ReleaseObject(go.get());
}

void PoolsManager::ReleaseAllPooledChildren(engine::Transform& parent) {
    std::vector<engine::Ref<PooledObject>> found;
    for (PooledObject* pooled : parent.gameObject().GetComponentsInChildren<PooledObject>(true)) found.emplace_back(pooled);
    // The flag is read at each turn: releasing a clone may already have released those nested in it.
    for (const auto& pooled : found) {
        if (pooled && pooled->Used()) ReleasePooledObject(pooled.get());
    }
}

const engine::Component* PoolsManager::ResetFieldsFromTemplate(engine::Component& component) {
    PooledObject* clone = component.GetComponentInParent<PooledObject>(true);
    PoolsManager* manager = Instance();
    // HandedOutBefore is false on the first hand-out, when the fields still are the template's own
    // copy and there is nothing to undo.
    if (!clone || !manager || !clone->HandedOutBefore()) return nullptr;
    Pool* pool = manager->GetPoolId(clone->PoolId());
    if (!pool || !pool->prefab) return nullptr;
    std::unordered_map<const engine::Object*, engine::Object*> pairs;
    PairTrees(pool->prefab->gameObject(), clone->gameObject(), pairs);
    // The pairs are keyed by template object, so the component is searched for among the values.
    // Objects are paired with objects and components with components, which is what makes the cast
    // of `original` below valid.
    for (const auto& [original, copy] : pairs) {
        if (copy != &component) continue;
        component.CopyFieldsFrom(*original);
        // The copied fields may refer to objects inside the template, so a second pass over them
        // uses the same pairs to point those references at the clone's parts.
        engine::RefRemapper remapper(pairs);
        component.VisitFields(remapper);
        return static_cast<const engine::Component*>(original);
    }
    return nullptr;
}

void PoolsManager::ReleaseChildren(engine::Transform& parent) {
    // Releasing moves a clone out from under the parent, so walk a copy.
    const std::vector<engine::Transform*> children = parent.children();
    for (engine::Transform* child : children) ReleaseObject(&child->gameObject());
}

int32_t PoolsManager::GetPrefabPoolId(const PooledObject& prefab) const { return prefab.gameObject().GetInstanceID(); }

PoolsManager::Pool& PoolsManager::GetPoolFromPrefab(PooledObject& prefab) {
    const int32_t id = GetPrefabPoolId(prefab);
    // An existing pool is returned untouched. Map nodes do not move, so the reference stays valid
    // while listeners told of a hand-out cause pools for other templates to be added.
    auto [it, created] = pools.try_emplace(id);
    if (created) {
        it->second.id = id;
        it->second.prefab.Reset(&prefab);
    }
    return it->second;
}

PoolsManager::Pool* PoolsManager::GetPoolId(int32_t poolId) {
    auto it = pools.find(poolId);
    return it == pools.end() ? nullptr : &it->second;
}

PooledObject* PoolsManager::GetObjectFromPrefab(PooledObject& prefab, engine::Transform* parent,
                                                engine::Vector3 position, engine::Quaternion rotation,
                                                bool startActive) {
    Pool& pool = GetPoolFromPrefab(prefab);
    // A free clone that someone destroyed behind the pool's back cannot be handed out again.
    const auto firstAlive = std::find_if(pool.freeObjects.begin(), pool.freeObjects.end(),
                                         [](const engine::Ref<PooledObject>& free) { return free.get() != nullptr; });
    // Only the dead run at the front is dropped; later ones go when they reach it. From [dead, A,
    // dead, B] this call hands out A and leaves [dead, B], and the next one hands out B. If all
    // are dead the list empties and a new clone is made.
    pool.freeObjects.erase(pool.freeObjects.begin(), firstAlive);

    PooledObject* obj = nullptr;
    if (pool.freeObjects.empty()) {
        obj = InstantiateObjectForPool(pool, prefab, parent, startActive);
        if (!obj) return nullptr;
    } else {
        obj = pool.freeObjects.front().get();
        pool.freeObjects.erase(pool.freeObjects.begin());
        // Only a reused clone is listed here; InstantiateObjectForPool has already listed a new
        // one.
        pool.usedObjets.push_back({obj->GetInstanceID(), engine::Ref<PooledObject>(obj)});
        obj->transform().SetParent(parent, false);
    }
    Place(obj->gameObject(), position, rotation, startActive);
    // Last, so listeners find the clone already under its parent, posed and flagged as asked.
    obj->Use();
    return obj;
}

PooledObject* PoolsManager::InstantiateObjectForPool(Pool& pool, PooledObject& prefab, engine::Transform* parent,
                                                     bool startActive) {
    // A clone without a parent stays in the pools' own world, where its free siblings wait.
    engine::World* world = parent ? parent->world() : this->world();
    engine::GameObject& original = prefab.gameObject();
    // The clone takes the template's flag: an active template is switched off while it is copied so
    // that a clone asked for inactive does not wake. A switched-off template is never switched on,
    // which would wake the template itself; its clone is switched on by the caller's placement.
    const bool lendFlag = original.activeSelf() && !startActive;
    if (lendFlag) original.SetActive(false);
    engine::GameObject* clone = world->Instantiate(original, parent);
    if (lendFlag) original.SetActive(true);

    PooledObject* obj = detail::CounterpartOf(prefab, *clone);
    obj->AddToPool(pool.id);
    // The count is read before it goes up, so clones are numbered from 0 in order of creation.
    clone->name = original.name + "_" + std::to_string(pool.totalObjectsCount);
    pool.usedObjets.push_back({obj->GetInstanceID(), engine::Ref<PooledObject>(obj)});
    ++pool.totalObjectsCount;
    // Every clone sits in one of the two lists: with room for all of them in both, handing out
    // and taking back never grow a list in the middle of play.
    const size_t room = std::bit_ceil(static_cast<size_t>(pool.totalObjectsCount));
    pool.freeObjects.reserve(room);
    pool.usedObjets.reserve(room);
    return obj;
}

void PoolsManager::GrowPool(Pool& pool, PooledObject& prefab, int32_t num) {
    for (int32_t i = 0; i < num; ++i) {
        // A new clone starts out marked as used, so the release accepts it. It never went through
        // Use, so its hand-out counter is still 0 and the first real request counts as its first.
        if (PooledObject* obj = InstantiateObjectForPool(pool, prefab, poolsContainer.get(), false)) ReleaseObject(*obj);
    }
}

void PoolsManager::ReleaseObject(PooledObject& pooledObject) {
    const int32_t id = pooledObject.GetInstanceID();
    // The used flag drops only in Release, after the clone is switched off and moved, so this list
    // is what stops a repeated call in between.
    if (std::find(releasing_.begin(), releasing_.end(), id) != releasing_.end()) return;
    if (!pooledObject.Used()) {
        engine::Log::Warning("Releasing a non used object", &pooledObject);
        return;
    }
    Pool* pool = GetPoolId(pooledObject.PoolId());
    if (!pool) {
        engine::Log::Warning("Releasing used object but no pool found", &pooledObject);
        return;
    }
    releasing_.push_back(id);
    // Matched by stored id, not through the handle, so entries whose clone is gone can be compared
    // too.
    std::erase_if(pool->usedObjets, [id](const UsedClone& used) { return used.instanceId == id; });
    pool->freeObjects.emplace_back(&pooledObject);
    pooledObject.gameObject().SetActive(false);
    pooledObject.transform().SetParent(poolsContainer.get(), false);
    pooledObject.Release();
    std::erase(releasing_, id);
}

void PoolsManager::Clear() {
    auto destroy = [](PooledObject* obj) {
        if (!obj) return;
        // The pool id goes first, because PooledObject::OnDestroy warns about a clone that still
        // has one.
        obj->RemoveFromPool();
        engine::Object::Destroy(&obj->gameObject());
    };
    for (auto& [id, pool] : pools) {
        for (const auto& obj : pool.freeObjects) destroy(obj.get());
        for (const UsedClone& used : pool.usedObjets) destroy(used.clone.get());
        pool.totalObjectsCount = 0;
        pool.freeObjects.clear();
        pool.usedObjets.clear();
    }
}

void PoolsManager::SaveCurrentToPreloading() {
    preloadPrefabs.clear();
    // A clone is made only when none is free, so the total reflects peak demand, preloaded clones
    // included: with 3 preloaded and 5 in use at once, 5 is saved.
    for (const auto& [id, pool] : pools) preloadPrefabs.push_back({pool.prefab, pool.totalObjectsCount});
}

void PoolsManager::AwakeInstance() {
    pools.clear();
    releasing_.reserve(16);  // a release that releases others nests a few deep at most
    for (const PreloadPrefab& entry : preloadPrefabs) {
        if (!entry.prefab) {
            engine::Log::Warning("PoolsManager: a preload entry has no prefab", this);
            continue;
        }
        // Two entries for one template share its pool and add up: counts 2 and 3 give 5 free
        // clones. A count of 0 creates the pool but no clone.
        GrowPool(GetPoolFromPrefab(*entry.prefab), *entry.prefab, entry.preloadCount);
    }
}

}  // namespace toolkit
