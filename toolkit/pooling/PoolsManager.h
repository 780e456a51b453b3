#pragma once
#include <cstdint>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/singletons/UniqueInstance.h"

namespace toolkit {

namespace detail {

template <class T>
engine::GameObject& ObjectOf(T& obj) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, engine::GameObject>) {
        return const_cast<engine::GameObject&>(obj);
    } else {
        return obj.gameObject();
    }
}

// The component of `clone` that stands where `original` stands on its template.
template <class T>
T* CounterpartOf(const T& original, engine::GameObject& clone) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return &clone;
    } else {
        const auto& from = original.gameObject().components();
        const auto& to = clone.components();
        for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
            if (from[i].get() != &original) continue;
            if (auto* same = dynamic_cast<T*>(to[i].get())) return same;
        }
        return clone.GetComponent<T>();
    }
}

}  // namespace detail

// The one way the game clones templates. Templates carrying a PooledObject are recycled: one pool
// per template, free clones handed out oldest-released first, clones taken back instead of being
// destroyed. Other templates are simply cloned.
class PoolsManager : public UniqueInstance<PoolsManager> {
    GOBBLER_OBJECT(PoolsManager, UniqueInstance<PoolsManager>, poolsContainer, preloadPrefabs)
public:
    struct UsedClone {
        int32_t instanceId;
        engine::Ref<PooledObject> clone;
    };
    struct Pool {
        int32_t id = -1;
        engine::Ref<PooledObject> prefab;
        // Oldest-released first. Lists rather than a deque and a hash map: handing out and taking
        // back then reuse their room instead of allocating a block or a node each time.
        std::vector<engine::Ref<PooledObject>> freeObjects;
        // With the clone's instance id: a handle to a destroyed clone still has one.
        std::vector<UsedClone> usedObjets;
        int32_t totalObjectsCount = 0;
    };

    struct PreloadPrefab {
        GOBBLER_FIELDS(prefab, preloadCount)
        engine::Ref<PooledObject> prefab;
        int32_t preloadCount = 0;
    };

    // Parent of every free clone.
    engine::Ref<engine::Transform> poolsContainer;
    std::vector<PreloadPrefab> preloadPrefabs;
    // Ordered by template id, so pool listings come out the same on every run.
    std::map<int32_t, Pool> pools;

    // A pool manager on a new scene object, with a child holding the free clones: what a scene file
    // sets up, for scenes made in code.
    static PoolsManager* Create(engine::World& world);

    // The clone of the component (or object) template `prefab`, under `parent` at the given local
    // pose, active or not as asked. Null, with an error logged, when there is no template.
    template <class T>
    static T* InstantiatePrefab(T* prefab, engine::Transform* parent, engine::Vector3 position = {},
                                engine::Quaternion rotation = engine::Quaternion::identity(),
                                bool startActive = false) {
        static_assert(std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject>);
        if (!prefab) {
            ReportMissingTemplate();
            return nullptr;
        }
        engine::GameObject* clone =
            InstantiateObject(detail::ObjectOf(*prefab), parent, position, rotation, startActive);
        return clone ? detail::CounterpartOf(*prefab, *clone) : nullptr;
    }
    template <class T>
    static T* InstantiatePrefab(const engine::Ref<T>& prefab, engine::Transform* parent, engine::Vector3 position = {},
                                engine::Quaternion rotation = engine::Quaternion::identity(),
                                bool startActive = false) {
        return InstantiatePrefab(prefab.get(), parent, position, rotation, startActive);
    }

    // Gives an object back: to its pool when it is a managed clone, otherwise it is destroyed.
    static void ReleaseObject(engine::GameObject* obj);
    static void ReleasePooledObject(PooledObject* pooledObject);
    // Waits `delay` seconds of game time, then releases; the caller starts it as its own routine.
    static engine::Routine DelayReleaseObject(engine::Ref<engine::GameObject> go, float delay);
    // Releases every pooled clone in use on `parent` and below, inactive ones included.
    static void ReleaseAllPooledChildren(engine::Transform& parent);
    // Gives back every direct child of `parent`, each to its pool or destroyed.
    static void ReleaseChildren(engine::Transform& parent);
    // Gives `component`, a part of a clone handed out again, its template's values back through its
    // field list, as a new clone has them; its references into the template's tree lead into the
    // clone's own tree again. Returns the template's component, or null when there is nothing to
    // undo: a first hand-out, or no pooled clone around the component.
    static const engine::Component* ResetFieldsFromTemplate(engine::Component& component);
    // The world a new object under `parent` joins: the parent's, else the active one.
    static engine::World* WorldFor(engine::Transform* parent);

    int32_t GetPrefabPoolId(const PooledObject& prefab) const;
    Pool& GetPoolFromPrefab(PooledObject& prefab);
    Pool* GetPoolId(int32_t poolId);

    PooledObject* GetObjectFromPrefab(PooledObject& prefab, engine::Transform* parent, engine::Vector3 position,
                                      engine::Quaternion rotation, bool startActive);
    PooledObject* InstantiateObjectForPool(Pool& pool, PooledObject& prefab, engine::Transform* parent,
                                           bool startActive);
    void GrowPool(Pool& pool, PooledObject& prefab, int32_t num);
    // Safe to re-enter: an object asked back again while it is being given back (its own
    // OnDisable, say, as the pool switches it off) is given back once.
    void ReleaseObject(PooledObject& pooledObject);

    // Destroys every clone of every pool; the pools themselves stay.
    void Clear();
    // Developer action: preload next time as many clones as this run needed.
    void SaveCurrentToPreloading();

    void OnApplicationQuit() override { Clear(); }
    void OnDestroy() override { Clear(); }

protected:
    void AwakeInstance() override;

private:
    static engine::GameObject* InstantiateObject(engine::GameObject& prefab, engine::Transform* parent,
                                                 engine::Vector3 position, engine::Quaternion rotation,
                                                 bool startActive);
    static void ReportMissingTemplate();

    std::vector<int32_t> releasing_;  // instance ids of the objects being given back now
};

}  // namespace toolkit
