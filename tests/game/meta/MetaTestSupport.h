/*
 * Gives the meta tests a small world with the real saved data controller and progression, running
 * on fixture assets and a temporary data folder. The skin and weapon definitions are simple assets
 * that return their own fields. TestProgression takes the place of the game side and stores what
 * the progression hands over, so tests can inspect it. MetaTest connects these parts in SetUp, and
 * its helpers read or replace the save file and give access to the live record.
 */
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/meta/MetaProgression.h"
#include "game/meta/SavedDataController.h"

namespace metatest {

// A skin on sale, loaded from a fixture like the creature templates are.
class TestSkinDef : public engine::Asset, public game::ISkinDefinition {
    GOBBLER_OBJECT(TestSkinDef, engine::Asset, rankCount, purchaseCost, purchaseCostAlt)
public:
    int32_t rankCount = 1;
    int64_t purchaseCost = 0;
    int64_t purchaseCostAlt = 0;

    // `name` comes from the asset, so it is also the id under which a skin such as "Cat" is stored
    // in the record.
    std::string DefinitionName() const override { return name; }
    int32_t RankCount() const override { return rankCount; }
    int64_t StandardCost() const override { return purchaseCost; }
    int64_t AlternativeCost() const override { return purchaseCostAlt; }
};

class TestWeaponDef : public engine::Asset, public game::IWeaponDefinition {
    GOBBLER_OBJECT(TestWeaponDef, engine::Asset, purchaseCost)
public:
    int64_t purchaseCost = 0;

    std::string DefinitionName() const override { return name; }
    int64_t GetPurchaseCost() const override { return purchaseCost; }
};

// The progression with a game side that records what it is handed.
class TestProgression : public game::MetaProgression {
public:
    // rankDef is kept as a pointer, so tests can check that it is the very entry of the rank
    // table; it is valid only while that table is not rebuilt.
    struct RankCall {
        int32_t rankIdx;
        const game::EaterRank* rankDef;
        int32_t visualRankIdx;
    };

    // Not owned, and null until the progression hands over a skin; a later skin replaces it.
    // rankCalls, by contrast, keeps the whole sequence.
    game::ISkinDefinition* gameSkin = nullptr;
    game::IWeaponDefinition* gameWeapon = nullptr;
    std::vector<RankCall> rankCalls;
    // A feature is off unless a test adds its name here.
    std::set<std::string> activeFeatures;

protected:
    void SetGameSkin(game::ISkinDefinition& skin) override { gameSkin = &skin; }
    void SetGameWeapon(game::IWeaponDefinition& weapon) override { gameWeapon = &weapon; }
    void SetGameRank(int32_t rankIdx, const game::EaterRank* rankDef, int32_t visualRankIdx) override {
        rankCalls.push_back({rankIdx, rankDef, visualRankIdx});
    }
    bool IsFeatureActive(const std::string& feature) override { return activeFeatures.contains(feature); }
};

// A scene with the saved data controller and the progression over the fixture MetaDef, saving
// into a fresh data folder. `saves` counts the saves asked of the controller.
class MetaTest : public ::testing::Test {
protected:
    // The data path and asset root are set before anything loads. The progression gets its
    // definition and controller last, so derived fixtures must call this before they use it.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path().string());
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/meta");
        db.Clear();
        controller = world.CreateGameObject("SavedData")->AddComponent<game::SavedDataController>();
        controller->dataPath = "save.json";
        controller->onStoredPlayerDataUpdated.AddListener([this] { ++saves; });
        meta = db.Load<game::MetaDef>("MetaDef");
        ASSERT_NE(meta, nullptr);
        progression.metaDef = meta;
        progression.savedDataController = controller;
    }
    // The asset database and the application settings are shared by the whole process, so they are
    // reset here; the world and the folder go with the fixture.
    void TearDown() override {
        db.Clear();
        engine::Application::ResetForTests();
    }

    std::string SaveFile() const { return platform_test::ReadSavedFile(dir.path() / "save.json"); }
    // Call this before the first record(), or load again afterwards: a record already in memory
    // does not change with the file.
    void UseSaveFile(const std::string& text) const { platform_test::PutSavedFile(dir.path() / "save.json", text); }
    void UseSaveFixture(const std::string& fixture) const {
        UseSaveFile(platform_test::ReadFile(std::string(GOBBLER_FIXTURES_DIR) + "/meta/saves/" + fixture));
    }
    // A reference to the live record, so changes through it count at once but reach the file only
    // with a save. The first call loads the file, or creates it if there is none.
    game::SavedData& record() { return controller->SavedData(); }
    // The name must exist under the fixture's skins folder, because the result is dereferenced
    // without a check.
    TestSkinDef& skin(const std::string& name) { return *db.Load<TestSkinDef>("skins/" + name); }
    TestWeaponDef& weapon(const std::string& name) { return *db.Load<TestWeaponDef>("weapons/" + name); }

    // Declared first and so destroyed last, after the world and the progression that work with
    // files in it.
    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    engine::LogCapture log;
    game::SavedDataController* controller = nullptr;
    game::MetaDef* meta = nullptr;
    TestProgression progression;
    int saves = 0;
};

}  // namespace metatest
