#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/creature/BulletTimeFx.h"
#include "game/creature/PerfectVisu.h"

namespace {

// The look of a shot's slow motion: the effect's systems slow down and come back on real time.
class TongueSlowMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("BulletTime");
        go->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            auto* system = world.CreateGameObject("Dust", &go->transform())->AddComponent<engine::ParticleSystem>();
            system->main.playOnAwake = true;
            systems.push_back(system);
        }
        fx = go->AddComponent<game::BulletTimeFx>();
        fx->systems = {systems[0], systems[1]};
        fx->transitionIn = 1;
        fx->transitionOut = 0.45f;
        fx->slowSpeed = 0.2f;
        go->SetActive(true);
        world.Tick(0.125f);
    }
    // Frames of an exact eighth of a second, in the slow motion of a rolling tongue.
    void Frame() {
        engine::Time::timeScale = 0.25f;
        world.Tick(0.125f);
    }
    float Speed(size_t i) const { return systems[i]->main.simulationSpeed; }

    engine::World world;
    std::vector<engine::ParticleSystem*> systems;
    game::BulletTimeFx* fx = nullptr;
};

TEST_F(TongueSlowMotionTest, TheSystemsWaitStoppedAtNormalSpeed) {
    EXPECT_FLOAT_EQ(fx->currentSpeed, 1);
    for (auto* system : systems) EXPECT_FALSE(system->isPlaying());
}

TEST_F(TongueSlowMotionTest, AShortShotStartsTheSlowDownAndTheWayBackCarriesOnFromTheSpeedReached) {
    fx->StartBulletTime();
    EXPECT_TRUE(systems[0]->isPlaying() && systems[1]->isPlaying());
    EXPECT_FLOAT_EQ(Speed(0), 1);
    Frame();
    EXPECT_FLOAT_EQ(Speed(0), 0.9f);  // real time: an eighth of the way down, whatever the time scale
    Frame();
    EXPECT_FLOAT_EQ(Speed(1), 0.8f);

    // The shot is over before the slow-down: the way back starts from 0.8.
    fx->StopBulletTime();
    const std::vector<float> expected = {0.8f, 0.8f + 0.2f * 0.125f / 0.45f, 0.8f + 0.2f * 0.25f / 0.45f,
                                         0.8f + 0.2f * 0.375f / 0.45f};
    std::vector<float> speeds = {Speed(0)};
    for (int i = 0; i < 3; ++i) {
        Frame();
        speeds.push_back(Speed(0));
    }
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-6f) << "step " << i;
    EXPECT_TRUE(systems[0]->isPlaying());
    Frame();
    // Past the transition: the systems stop where the last step left them, with no snap to 1.
    EXPECT_FALSE(systems[0]->isPlaying() || systems[1]->isPlaying());
    EXPECT_NEAR(fx->currentSpeed, expected.back(), 1e-6f);
    EXPECT_NEAR(Speed(1), expected.back(), 1e-6f);
}

TEST_F(TongueSlowMotionTest, ANewShotTakesOverFromTheWayBack) {
    fx->StartBulletTime();
    Frame();
    fx->StopBulletTime();
    Frame();
    fx->StartBulletTime();
    const float from = fx->currentSpeed;
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_FLOAT_EQ(fx->currentSpeed, 0.2f);  // the whole second, with nothing left to stop it
    EXPECT_GT(from, 0.9f);
    EXPECT_TRUE(systems[0]->isPlaying());
}

TEST(TonguePerfectVisuTest, TheHighlightSwitchesOnlyWhenItsStateChanges) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Perfect");
    go->SetActive(false);
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->main.playOnAwake = true;
    auto* visu = go->AddComponent<game::PerfectVisu>();
    visu->system = system;
    go->SetActive(true);
    world.Tick(0.1f);
    EXPECT_FALSE(system->isPlaying());
    visu->SetOn(true);
    EXPECT_TRUE(system->isPlaying());
    system->Stop();
    visu->SetOn(true);  // already on: left alone
    EXPECT_FALSE(system->isPlaying());
    visu->SetOn(false);
    visu->SetOn(true);
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
