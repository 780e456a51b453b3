/*
 * Writes theme files as JSON into a temporary folder, loads them through the asset database and
 * checks the values, the references between files and the lookups by id. The database is a single
 * shared object, so SetUp points it at the folder and empties it, and TearDown empties it again to
 * keep these assets from reaching other tests. References starting with "@" name a path under that
 * root without its extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/ambiance/AmbianceDef.h"
#include "game/ambiance/AmbiancesDef.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace ambiancetest {
namespace {

// Theme files written the way content writes them, loaded through the asset database.
class AmbianceDefTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("shaders/Lit", R"({"type": "Shader", "name": "Lit", "properties": [{"name": "_Color", "type": "Color"}]})");
        Write("materials/Rock", R"({"type": "Material", "name": "Rock", "shader": "@shaders/Lit"})");
        Write("props/Bush", R"({"name": "Bush", "components": [{"type": "PooledObject"}]})");
        Write("ambiances/DayFire", R"({"type": "AmbianceDef", "name": "DayFire", "waterY": -2})");
        // The tests rely on what this file leaves out or repeats: it gives no waterY, so the
        // default applies, and it lists Rock twice, green first and then white.
        Write("ambiances/Day", R"({
            "type": "AmbianceDef", "name": "Day",
            "skyColor1": "#ff0000", "skyColor2": "#00ff00", "skyColor3": "#0000ff", "middle": 0.25,
            "fogColor": "#ffd9c2", "bloom": true,
            "specialColors": [
                {"id": "Rock", "color": "#00ff00", "colorAdd": [0.1, 0, 0, 0], "colorEmission": [2, 2, 2, 1]},
                {"id": "Rock", "color": "#ffffff"}
            ],
            "specialPrefabs": [{"id": "Deco", "prefab": "@props/Bush"}],
            "fireAmbiance": "@ambiances/DayFire"
        })");
        Write("defs/Ambiances", R"({
            "type": "AmbiancesDef", "name": "Ambiances",
            "ambiances": ["@ambiances/Day"], "ambiancesNew": [],
            "specialsMatRef": [{"id": "Rock", "materialRef": "@materials/Rock"}]
        })");
        db.SetRoot(dir.path().string());
        db.Clear();
    }
    void TearDown() override { db.Clear(); }

    void Write(const std::string& path, const std::string& json) const {
        // Adds the extension that the references omit: "ambiances/Day" becomes ambiances/Day.json
        // under the temporary folder.
        const std::filesystem::path file = dir.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        platform_test::WriteFile(file, json);
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
};

TEST_F(AmbianceDefTest, ThemesLoadFromTheirFiles) {
    const auto* all = db.Load<game::AmbiancesDef>("defs/Ambiances");
    ASSERT_NE(all, nullptr);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    ASSERT_EQ(all->ambiances.size(), 1u);
    ASSERT_EQ(all->specialsMatRef.size(), 1u);
    EXPECT_EQ(all->specialsMatRef[0].materialRef->name, "Rock");

    const game::AmbianceDef& day = *all->ambiances[0];
    EXPECT_EQ(day.skyColor1, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(day.middle, 0.25f);
    EXPECT_FLOAT_EQ(day.waterY, -5) << "the default when the file does not say";
    EXPECT_TRUE(day.bloom);
    ASSERT_TRUE(day.fireAmbiance);
    EXPECT_EQ(day.fireAmbiance->name, "DayFire");
    // The fire variant was loaded by following the reference in Day, and it keeps its own height
    // instead of the default.
    EXPECT_FLOAT_EQ(day.fireAmbiance->waterY, -2);
}

TEST_F(AmbianceDefTest, SpecialEntriesAreFoundByTheirExactIdFirstOneFirst) {
    const auto* day = db.Load<game::AmbianceDef>("ambiances/Day");
    ASSERT_NE(day, nullptr);
    const game::SpecialColorDef* rock = day->GetSpecialColor("Rock");
    ASSERT_NE(rock, nullptr);
    // Green is the first of the two Rock entries; the white one after it is never returned by this
    // lookup.
    EXPECT_EQ(rock->color, engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(rock->colorEmission.r, 2);
    // Ids are compared with their case.
    EXPECT_EQ(day->GetSpecialColor("rock"), nullptr);

    const game::SpecialPrefabDef* deco = day->GetSpecialPrefab("Deco");
    ASSERT_TRUE(deco && deco->prefab);
    EXPECT_EQ(deco->prefab->gameObject().name, "Bush");
    // Colours and prefabs are looked up in separate lists, so an id known only as a colour gives
    // null here.
    EXPECT_EQ(day->GetSpecialPrefab("Rock"), nullptr);
}

}  // namespace
}  // namespace ambiancetest
