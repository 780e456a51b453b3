#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PooledObjectListener.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkittest {

// Writes "<object>.reset" / "<object>.release" into a shared trace.
class ResetProbe : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(ResetProbe, engine::Behaviour)
public:
    static inline std::vector<std::string>* trace = nullptr;
    int awakenings = 0;

    void Awake() override { ++awakenings; }
    void OnReset() override { Record("reset"); }
    void OnRelease() override { Record("release"); }

private:
    void Record(const char* what) const {
        if (trace) trace->push_back(gameObject().name + "." + what);
    }
};

// A scene with a pool manager (its free clones under "Free") and a template world, as prefabs
// loaded from assets live in one.
class PoolingTest : public ::testing::Test {
protected:
    PoolingTest() { ResetProbe::trace = &trace; }
    ~PoolingTest() override { ResetProbe::trace = nullptr; }

    toolkit::PoolsManager* MakeManager(std::vector<toolkit::PoolsManager::PreloadPrefab> preload = {}) {
        engine::GameObject* go = world.CreateGameObject("Pools");
        go->SetActive(false);  // fields are set before it wakes, as a scene file does
        auto* manager = go->AddComponent<toolkit::PoolsManager>();
        container = world.CreateGameObject("Free", &go->transform());
        manager->poolsContainer = &container->transform();
        manager->preloadPrefabs = std::move(preload);
        go->SetActive(true);
        return manager;
    }

    // A pooled template: a probe on the root, one on an active child "Stem", one on an inactive child "Bud".
    toolkit::PooledObject* MakeTemplate(const std::string& name) {
        engine::GameObject* go = templates.CreateGameObject(name);
        auto* pooled = go->AddComponent<toolkit::PooledObject>();
        go->AddComponent<ResetProbe>();
        templates.CreateGameObject("Stem", &go->transform())->AddComponent<ResetProbe>();
        engine::GameObject* bud = templates.CreateGameObject("Bud", &go->transform());
        bud->AddComponent<ResetProbe>();
        bud->SetActive(false);
        return pooled;
    }

    toolkit::PooledObject* Take(toolkit::PooledObject* prefab, engine::Transform* parent = nullptr) {
        return toolkit::PoolsManager::InstantiatePrefab(prefab, parent ? parent : &level->transform());
    }

    static std::vector<std::string> Names(const std::vector<engine::Ref<toolkit::PooledObject>>& objects) {
        std::vector<std::string> names;
        for (const auto& obj : objects) names.push_back(obj ? obj->gameObject().name : "<destroyed>");
        return names;
    }

    engine::World templates{engine::World::Kind::Templates};
    engine::World world;
    engine::GameObject* level = world.CreateGameObject("Level");
    engine::GameObject* container = nullptr;
    std::vector<std::string> trace;
};

}  // namespace toolkittest
