#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkit {

namespace detail {
// Spawns the PrefabSpawner of `root`, then walks down the fresh tree so each spawner below spawns
// once, after the spawners above it made their children.
void RecursiveSpawn(engine::GameObject& root);
}  // namespace detail

// Keeps one clone of `prefab` as its child: made at creation and whenever its own pooled object is
// handed out again, given back whenever that object is released. `T` is the template's component.
template <class T>
class GenericPrefabSpawner : public engine::Behaviour, public PooledObjectListener {
    GOBBLER_OBJECT(GenericPrefabSpawner, engine::Behaviour, prefab, instance)
public:
    engine::Ref<T> prefab;
    engine::Ref<T> instance;

    // A fresh clone inside a pooled object hears both its creation and its first hand-out; it
    // spawns at whichever comes first.
    void Awake() override { SpawnOnce(); }

    void Spawn() {
        if (!prefab) return;
        Clean();
        instance.Reset(PoolsManager::InstantiatePrefab(prefab, &transform()));
        T* spawned = instance.get();
        if (!spawned) return;
        spawned_ = true;
        engine::GameObject& go = detail::ObjectOf(*spawned);
        go.transform().localPosition = engine::Vector3::zero();
        go.transform().localRotation = engine::Quaternion::identity();
        go.transform().localScale = engine::Vector3::one();
        go.SetActive(true);
        OnSpawned();
    }

    void Clean() {
        spawned_ = false;
        if (T* spawned = instance.get()) {
            engine::GameObject& go = detail::ObjectOf(*spawned);
            if (go.transform().parent() == &transform()) {
                PoolsManager::ReleaseObject(&go);
                instance.Reset();
            }
        }
        // Releasing moves pooled children away; walk a copy of the list.
        const std::vector<engine::Transform*> children = transform().children();
        for (engine::Transform* child : children) PoolsManager::ReleaseObject(&child->gameObject());
    }

    // Developer action: respawn this spawner and every spawner below it.
    void RecursiveSpawn() { RecursiveSpawn(gameObject()); }
    static void RecursiveSpawn(engine::GameObject& root) { detail::RecursiveSpawn(root); }

    void OnRelease() override { Clean(); }
    void OnReset() override { SpawnOnce(); }

protected:
    // Hook for spawners that dress up their fresh clone.
    virtual void OnSpawned() {}

private:
    void SpawnOnce() {
        if (!spawned_) Spawn();
    }

    bool spawned_ = false;  // holds its clone of this hand-out; cleared by Clean
};

}  // namespace toolkit
