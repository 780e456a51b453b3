#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/core/CoreTestSupport.h"
#include "toolkit/pooling/PoolsManager.h"

namespace hudtest {

// The game's controllers with the in-game screen and the HUD taken from their prefabs, put under
// a canvas the way the scene's UI root holds them.
class HudSceneTest : public coretest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        coreDef.fireDecSpeed = 0;  // the gauge holds what a test puts in it
        toolkit::PoolsManager::Create(world);
        canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        Build();
        Frame();
    }
    void TearDown() override {
        db.Clear();
        GameSceneTest::TearDown();
    }

    // An instance of the prefab, asleep until the test has wired it.
    engine::GameObject* Screen(const std::string& prefab) {
        engine::GameObject* holder = world.CreateGameObject("Holder", &canvas->transform());
        holder->SetActive(false);
        engine::GameObject* original = db.LoadPrefab(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        EXPECT_TRUE(db.errors().empty()) << db.errors().front();
        return original ? world.Instantiate(*original, &holder->transform()) : nullptr;
    }
    static void Wake(engine::GameObject& screen) { screen.transform().parent()->gameObject().SetActive(true); }

    // The objects under `parent` that are switched on, by name.
    static std::vector<std::string> ActiveChildren(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (const engine::Transform* child : parent.children()) {
            if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name);
        }
        return names;
    }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::GameObject* canvas = nullptr;
};

}  // namespace hudtest
