/*
 * Loads a particle prefab from the fixture folder and checks it in two stages. The first test
 * reads the settings of the loaded component, and the second instantiates the prefab in a world,
 * plays it and looks at the particles it emits. Both go through the shared asset database, which
 * the fixture clears before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

class ParticleAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/animation");
        db.Clear();
        // A fixed seed makes draws from Random repeat on every run.
        Random::InitState(3);
    }
    void TearDown() override { db.Clear(); }

    AssetDatabase& db = AssetDatabase::Get();
};

TEST_F(ParticleAssetTest, APrefabDescribesEveryModule) {
    GameObject* prefab = db.LoadPrefab("prefabs/Sparks");
    ASSERT_NE(prefab, nullptr);
    // The message is evaluated only on failure, when the error list has a first element.
    ASSERT_TRUE(db.errors().empty()) << db.errors().front();
    const auto* ps = prefab->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->main.duration, 2);
    EXPECT_FALSE(ps->main.looping);
    EXPECT_EQ(ps->main.startLifetime.min, 0.5f);
    EXPECT_EQ(ps->main.startLifetime.max, 1);
    EXPECT_EQ(ps->main.startSpeed.max, 3);
    EXPECT_TRUE(Near(ps->main.startColor, Color(1, 0.8f, 0)));
    EXPECT_EQ(ps->main.simulationSpace, ParticleSystemSimulationSpace::World);
    EXPECT_EQ(ps->main.maxParticles, 50);
    ASSERT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->emission.bursts[0].count, 20);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystemShapeType::Sphere);
    EXPECT_TRUE(ps->colorOverLifetime.enabled);
    EXPECT_FLOAT_EQ(ps->sizeOverLifetime.size.Evaluate(0.25f), 0.75f);
}

TEST_F(ParticleAssetTest, AnInstanceOfThePrefabBurstsWhenPlayed) {
    GameObject* prefab = db.LoadPrefab("prefabs/Sparks");
    ASSERT_NE(prefab, nullptr);
    World world;
    GameObject* sparks = world.Instantiate(*prefab);
    // Placed before Play, so the particles, which live in world space, are born around this point.
    sparks->transform().localPosition = {0, 3, 0};
    auto* ps = sparks->GetComponent<ParticleSystem>();
    world.Tick(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);  // not played on awake
    ps->Play();
    world.Tick(0.1f);
    ASSERT_EQ(ps->particleCount(), 20);
    for (const Particle& p : ps->particles()) {
        // A full step at the top start speed of 3 would cover 0.3, so the tight bound expects
        // particles that have not yet moved.
        EXPECT_LE(Vector3::Distance(ps->WorldPosition(p), {0, 3, 0}), 0.1f + 1e-5f);
        EXPECT_EQ(p.color.a, 1);  // just born: the alpha fade has not begun
    }
}

}  // namespace
}  // namespace engine
