/*
 * Checks that a spawner shows the decoration the current theme lists under its id, and swaps it
 * when the theme or the fire mode changes. Clones come from pools, so a replaced decoration goes
 * back to its pool and its pointer can still be read. Setup creates the pools before the
 * controller and the spawners, and keeps the templates in a world of their own. The tests switch
 * themes through the controller and identify clones by name or pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ambiance/AmbiancePrefabSpawner.h"
#include "tests/game/ambiance/AmbianceScene.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"

namespace ambiancetest {
namespace {

using toolkit::PoolsManager;

// Themes that dress the decoration "Deco" with pooled templates: a bush, then a bush again, then a rock.
class AmbiancePrefabSpawnerTest : public AmbianceScene {
protected:
    void SetUp() override {
        AmbianceScene::SetUp();
        PoolsManager::Create(world);
        bush = Decoration("Bush");
        rock = Decoration("Rock");
        for (engine::Transform* look : {bush, bush, rock}) {
            game::AmbianceDef* theme = Theme("Theme" + std::to_string(ambiances.ambiances.size()));
            theme->specialPrefabs = {{"Deco", look}};
            ambiances.ambiances.push_back(theme);
        }
        MakeController();
    }

    // Makes a template, not a visible object: it lives in the templates world and carries the
    // PooledObject that its pooled clones need.
    engine::Transform* Decoration(const std::string& name) {
        engine::GameObject* go = templates.CreateGameObject(name);
        go->AddComponent<toolkit::PooledObject>();
        return &go->transform();
    }
    game::AmbiancePrefabSpawner* Spawner(engine::World& in, const std::string& name) {
        engine::GameObject* go = in.CreateGameObject(name);
        // Inactive while it is being filled in, so that the spawner wakes with its id already set.
        // One made in the templates world stays inactive and serves as a prefab.
        go->SetActive(false);
        auto* spawner = go->AddComponent<game::AmbiancePrefabSpawner>();
        spawner->prefabId = "Deco";
        go->SetActive(in.isTemplateWorld() ? false : true);
        return spawner;
    }
    void ShowTheme(int32_t index) {
        SetPlayerLevel(index);
        core->onLevelStarted.Invoke();
    }
    // The name of the clone the spawner shows, "" for none.
    static std::string Shown(const game::AmbiancePrefabSpawner& spawner) {
        return spawner.instance ? spawner.instance->gameObject().name : "";
    }

    engine::World templates{engine::World::Kind::Templates};
    engine::Transform* bush = nullptr;
    engine::Transform* rock = nullptr;
};

TEST_F(AmbiancePrefabSpawnerTest, ShowsTheThemesVariantFromCreation) {
    game::AmbiancePrefabSpawner* spawner = Spawner(world, "Spot");
    EXPECT_EQ(Shown(*spawner), "Bush_0");
    EXPECT_EQ(spawner->instance->parent(), &spawner->transform());
}

TEST_F(AmbiancePrefabSpawnerTest, KeepsItsCloneWhileTheTemplateStaysAndReplacesItWhenItChanges) {
    game::AmbiancePrefabSpawner* spawner = Spawner(world, "Spot");
    // The pointer is kept because two bushes would look alike by name; only the same address shows
    // that no new clone was made.
    engine::Transform* first = spawner->instance.get();
    ShowTheme(1);
    EXPECT_EQ(spawner->instance.get(), first);
    ShowTheme(2);
    EXPECT_EQ(Shown(*spawner), "Rock_0");
    EXPECT_NE(first->parent(), &spawner->transform()) << "the bush went back to its pool";
}

TEST_F(AmbiancePrefabSpawnerTest, FireModeShowsTheFireVariant) {
    game::AmbianceDef* fire = Theme("Fire");
    fire->specialPrefabs = {{"Deco", rock}};
    // Attached after the controller woke; the variant is looked up when the fire event arrives, so
    // it still counts.
    themes[0]->fireAmbiance = fire;
    game::AmbiancePrefabSpawner* spawner = Spawner(world, "Spot");
    SetOnFire(true);
    EXPECT_EQ(Shown(*spawner), "Rock_0");
    SetOnFire(false);
    EXPECT_EQ(Shown(*spawner), "Bush_0");
}

TEST_F(AmbiancePrefabSpawnerTest, AThemeWithoutTheEntryLeavesTheCloneInPlaceAndIsReportedOnce) {
    game::AmbiancePrefabSpawner* spawner = Spawner(world, "Spot");
    game::AmbianceDef* bare = Theme("Bare");
    engine::LogCapture log;
    controller->SetAmbiance(bare, false);
    EXPECT_EQ(Shown(*spawner), "Bush_0");
    ShowTheme(0);
    // The second visit to Bare must stay silent: the log below holds one warning for two misses.
    controller->SetAmbiance(bare, false);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"AmbiancePrefabSpawner found no special prefab Deco in ambiance Bare"});
}

TEST_F(AmbiancePrefabSpawnerTest, AnEntryWithoutATemplateKeepsTheEarlierDecoration) {
    game::AmbiancePrefabSpawner* spawner = Spawner(world, "Spot");
    engine::Transform* first = spawner->instance.get();
    game::AmbianceDef* plain = Theme("Plain");
    // The entry exists but names no template. Like a missing entry, it keeps the clone on show,
    // and the next theme with a real template replaces it.
    plain->specialPrefabs = {{"Deco", nullptr}};
    controller->SetAmbiance(plain, false);
    EXPECT_EQ(spawner->instance.get(), first);
    EXPECT_EQ(first->parent(), &spawner->transform());
    ShowTheme(2);
    EXPECT_EQ(Shown(*spawner), "Rock_0");
}

TEST_F(AmbiancePrefabSpawnerTest, AReusedSpawnerShowsTheThemeOfItsNewHandOut) {
    game::AmbiancePrefabSpawner* prefab = Spawner(templates, "Spot");
    prefab->gameObject().AddComponent<toolkit::PooledObject>();
    auto* spawner = PoolsManager::InstantiatePrefab(prefab, nullptr);
    spawner->gameObject().SetActive(true);
    ASSERT_EQ(Shown(*spawner), "Bush_0");

    PoolsManager::ReleaseObject(&spawner->gameObject());
    // The theme changes while the spawner is in the pool, so it has to look at the current theme
    // again when handed out and not rely on having heard the event.
    ShowTheme(2);
    EXPECT_TRUE(spawner->transform().children().empty()) << "nothing is spawned while it waits in the pool";

    // The pool hands back the same object, which makes this a test of reuse and not of a fresh
    // spawner.
    ASSERT_EQ(PoolsManager::InstantiatePrefab(prefab, nullptr), spawner);
    EXPECT_EQ(Shown(*spawner), "Rock_0");
}

}  // namespace
}  // namespace ambiancetest
