/*
 * Counts particles frame by frame to pin when a system emits, stops and dies. Each test builds a
 * system through Make, advances it with fixed time steps and compares particleCount with a number
 * worked out by hand. Many steps are 0.125 seconds, which binary floats hold exactly, so burst
 * times and lifetimes fall on frame boundaries without rounding.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "tests/engine/particles/ParticleTestSupport.h"

namespace engine {
namespace {

class ParticleEmissionTest : public ::testing::Test, protected particle_test::ParticleWorld {};

// Long-lived particles, so counts only ever grow with emission.
void LongLived(ParticleSystem& ps) {
    ps.main.startLifetime = 100;
    // This overwrites the rate, so a test that wants steady emission sets its own rate after
    // calling LongLived.
    ps.emission.rateOverTime = 0;
}

TEST_F(ParticleEmissionTest, BurstsFireAtTheirTimeInEveryCycle) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        LongLived(ps);
        ps.main.duration = 1;
        ps.emission.bursts = {{0, 5}, {0.5f, 3}};
    });
    // Frame n covers the time from (n - 1) * 0.125 up to, but not including, n * 0.125. The burst
    // at 0.5 therefore waits for frame 5. Eight frames make a cycle, so frame 9 repeats the first
    // burst, 8 + 5 = 13, and frame 13 the second, 13 + 3 = 16.
    const std::pair<int, int> expected[] = {{1, 5}, {4, 5}, {5, 8}, {8, 8}, {9, 13}, {13, 16}};  // frame, count
    int frame = 0;
    for (auto [untilFrame, count] : expected) {
        Tick(untilFrame - frame, 0.125f);
        frame = untilFrame;
        EXPECT_EQ(ps->particleCount(), count) << "after frame " << frame;
    }
}

TEST_F(ParticleEmissionTest, RateOverTimeEmitsItsCountOverOneSecondWhateverTheFrameRate) {
    struct Case {
        float rate;
        int frames;
        int expected;
    };
    // At 10 per second over 60 frames each frame is due a sixth of a particle, so fractions must
    // carry over between frames. A rate of 7.5 gives 7, as the last half particle is still
    // pending.
    const Case cases[] = {{10, 60, 10}, {10, 10, 10}, {10, 8, 10}, {10, 30, 10}, {7.5f, 60, 7}, {100, 7, 100}};
    for (const Case& c : cases) {
        ParticleSystem* ps = Make([&](ParticleSystem& ps) {
            LongLived(ps);
            ps.emission.rateOverTime = c.rate;
        });
        Tick(c.frames, 1.0f / static_cast<float>(c.frames));
        EXPECT_EQ(ps->particleCount(), c.expected) << c.rate << "/s in " << c.frames << " frames";
        // Removed at once, so that later cases do not keep stepping this system.
        world.DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleEmissionTest, MaxParticlesCapsBurstsAndEmit) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        LongLived(ps);
        ps.main.maxParticles = 5;
        ps.emission.bursts = {{0, 10}};
    });
    world.Tick(0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleEmissionTest, StopEndsEmissionButLetsParticlesLiveOn) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        LongLived(ps);
        ps.emission.rateOverTime = 8;
    });
    Tick(4, 0.125f);
    // A rate of 8 over 0.125 seconds makes one particle per frame.
    ASSERT_EQ(ps->particleCount(), 4);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    Tick(4, 0.125f);
    EXPECT_EQ(ps->particleCount(), 4);

    ps->Emit(3);  // emits while stopped, at once
    EXPECT_EQ(ps->particleCount(), 7);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Tick(2, 0.125f);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleEmissionTest, AOneShotSystemPlaysUntilItsLastParticleDies) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        ps.main.duration = 0.5f;
        ps.main.looping = false;
        ps.main.startLifetime = 1;
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, 4}};
    });
    // Four frames reach the duration of 0.5, which ends emission, but the living particles keep
    // the system playing.
    Tick(4, 0.125f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 4);
    Tick(5, 0.125f);  // born in the first frame, the burst's particles age from the second
    // After nine frames they have aged eight steps, 8 * 0.125 = 1, and reaching the lifetime is
    // enough to die.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();  // plays again from the start
    world.Tick(0.125f);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleEmissionTest, PlayOnAwakeStartsWithTheObjectAndDeactivationClears) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) { ps.emission.rateOverTime = 10; });
    // Already true before the first tick.
    EXPECT_TRUE(ps->isPlaying());
    Tick(5, 0.1f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());

    ParticleSystem* idle = Make([](ParticleSystem& ps) { ps.main.playOnAwake = false; });
    Tick(5, 0.1f);
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(idle->particleCount(), 0);
}

}  // namespace
}  // namespace engine
