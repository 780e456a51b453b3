#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/CoreDef.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eatable.h"
#include "game/creature/EatableGroup.h"
#include "game/creature/RailElem.h"
#include "game/target/Throwed.h"
#include "toolkit/haptics/VibrationManager.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"

namespace targettest {

// A scene with a pool manager and the templates of tests/fixtures/target: a pooled throw that
// flies at 10 units per second, a pooled coin, the chest and the tree.
class TargetScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        toolkit::VibrationManager::lastVibrationFrameTime = -1;
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/target");
        db.Clear();
        pools = toolkit::PoolsManager::Create(world);

        coreDef.throwedPrefab.Reset(db.Load<game::Throwed>("prefabs/Throw"));
        coreDef.eatableCurrencyPrefab.Reset(db.Load<game::Eatable>("prefabs/Coin"));
        coreDef.throwingSpeed = 10;
        coreDef.throwDeltaPos = {0, 0, 0.5f};
        level = world.CreateGameObject("Level");
        ASSERT_TRUE(db.errors().empty()) << db.errors().front();
    }
    void TearDown() override { db.Clear(); }

    void Frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.Tick(dt);
    }

    // A copy of a fixture template, placed in the level.
    template <class T>
    T* Place(std::string_view prefab, engine::Vector3 position = {}) {
        engine::GameObject* copy = world.Instantiate(*db.LoadPrefab(prefab), &level->transform());
        copy->transform().localPosition = position;
        return copy->GetComponent<T>();
    }

    // A copy of a fixture template inside a pooled spot, taken from the pool the way a zone is
    // taken with the target it holds.
    template <class T>
    T* TakeInPooledSpot(std::string_view prefab, engine::Vector3 position = {}) {
        engine::GameObject*& spot = spots_[std::string(prefab)];
        if (!spot) {
            spot = world.CreateGameObject("Spot");
            spot->SetActive(false);
            spot->AddComponent<toolkit::PooledObject>();
            world.Instantiate(*db.LoadPrefab(prefab), &spot->transform());
        }
        engine::GameObject* copy = toolkit::PoolsManager::InstantiatePrefab(spot, &level->transform(), position,
                                                                            engine::Quaternion::identity(), true);
        return copy->GetComponentInChildren<T>();
    }
    static void ReleaseSpotOf(engine::Component& c) {
        toolkit::PoolsManager::ReleaseObject(&c.transform().parent()->gameObject());
    }

    // A throw from the pool, sent off by `spawner` the way the creature sends each one.
    game::Throwed* Throw(const engine::Transform& spawner, bool onFire = false) {
        auto* prefab = coreDef.throwedPrefab.get();
        auto* thrown = toolkit::PoolsManager::InstantiatePrefab(prefab, &level->transform(), {},
                                                                engine::Quaternion::identity(), true);
        thrown->Setup(coreDef, spawner, onFire);
        return thrown;
    }

    engine::Transform& Spawner(engine::Vector3 position = {}) {
        engine::GameObject* go = world.CreateGameObject("Spawner", &level->transform());
        go->transform().localPosition = position;
        return go->transform();
    }

    // A final-wall piece in place and awake, as its zone leaves it once the creature can reach it;
    // on `slot` of `group` when one is given.
    game::Eatable* WallPiece(engine::Vector3 position, game::EatableGroup* group = nullptr, int32_t slot = 0,
                             bool deadly = true) {
        engine::GameObject* go = world.CreateGameObject("Piece", &level->transform());
        go->SetActive(false);
        go->transform().localPosition = position;
        auto* collider = go->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        auto* eatable = go->AddComponent<game::Eatable>();
        eatable->collider.Reset(collider);
        if (deadly) go->AddComponent<game::Deadly>();
        go->SetActive(true);
        eatable->Setup(game::EatableType::FINAL_WALL);
        eatable->SetupKinematic();
        if (group) {
            eatable->catchGroup = true;
            auto* elem = go->AddComponent<game::RailElem>();
            elem->railIndex = slot;
            eatable->railElem.Reset(elem);
            group->AddObject(*eatable);
        }
        eatable->SetActive();
        return eatable;
    }

    static bool InPlay(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

    // A trigger set on an animator and not consumed yet.
    static bool TriggerPending(const engine::Animator& animator, std::string_view name) {
        for (const auto& p : animator.parameters()) {
            if (p.name == name) return p.boolValue;
        }
        return false;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    toolkit::PoolsManager* pools = nullptr;
    game::CoreDef coreDef;
    engine::GameObject* level = nullptr;

private:
    std::map<std::string, engine::GameObject*> spots_;
};

}  // namespace targettest
