/*
 * Checks how three rotating components set their object's heading. Add puts a component on a fresh
 * object in the test's own world, and TenSteps moves that world on, so the first two components
 * are judged by the angle reached after a known time. RandomRotation needs no ticks: it is judged
 * right after its object is switched on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/creature/RandomRotation.h"
#include "game/creature/Rotate.h"
#include "game/creature/RotateCurve.h"

using namespace engine;

namespace {

// The heading of a rotation about the vertical axis, in [0, 360).
float Heading(const Transform& t) { return t.eulerAngles().y; }

class RotatorsTest : public ::testing::Test {
protected:
    template <class T>
    T* Add() {
        return world.CreateGameObject("Spinner")->AddComponent<T>();
    }
    // Ten physics steps, each taking 0.02 s of game time, whatever the time scale.
    void TenSteps() {
        // Dividing by the time scale lengthens the real step to make up for it: at 0.25 a tick
        // lasts 0.08 s. The scale must therefore be set before the call and must not be 0.
        for (int i = 0; i < 10; ++i) world.Tick(Time::fixedDeltaTime / Time::timeScale);
    }

    World world;
};

TEST_F(RotatorsTest, RotateSlowsDownWithTimeUnlessUnscaled) {
    auto* scaled = Add<game::Rotate>();
    auto* unscaled = Add<game::Rotate>();
    scaled->rotationSpeed = unscaled->rotationSpeed = 50;
    unscaled->unscaledTime = true;
    Time::timeScale = 0.25f;
    TenSteps();  // 0.2 s of game time, 0.8 s of real time
    EXPECT_NEAR(scaled->angle, 10, 1e-3f);
    EXPECT_NEAR(unscaled->angle, 40, 1e-3f);
    EXPECT_NEAR(Heading(scaled->transform()), 10, 1e-3f);
}

TEST_F(RotatorsTest, RotateCurveKeepsItsPaceInSlowMotion) {
    auto* swing = Add<game::RotateCurve>();
    swing->curve = AnimationCurve::Linear(0, 0, 1, 1);
    swing->rotationMin = 10;
    swing->rotationMax = 90;
    swing->duration = 2;
    Time::timeScale = 0.25f;
    TenSteps();  // 0.8 s of real time: 40 % of the swing
    EXPECT_NEAR(swing->totalDuration, 0.8f, 1e-4f);
    EXPECT_NEAR(Heading(swing->transform()), 42, 1e-2f);
    // Thirty steps of 0.08 s make 2.4 s, which is 0.4 s into the second swing: 20 % of the way
    // from 10 to 90 is 26.
    for (int i = 0; i < 2; ++i) TenSteps();  // 2.4 s: the swing has started over
    EXPECT_NEAR(Heading(swing->transform()), 26, 1e-2f);
}

TEST_F(RotatorsTest, RandomRotationPicksOneOfItsSteps) {
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        GameObject* go = world.CreateGameObject("Prop");
        // Switched off first, so that stepCount is already 3 when activation picks the heading.
        go->SetActive(false);
        go->transform().SetLocalEulerAngles({20, 0, 10});
        go->AddComponent<game::RandomRotation>()->stepCount = 3;
        go->SetActive(true);
        const Vector3 euler = go->transform().localEulerAngles();
        // Three steps lie 120 degrees apart; rounding to the nearest multiple accepts whichever
        // one was drawn.
        const float step = std::round(euler.y / 120) * 120;
        EXPECT_NEAR(euler.y, step, 1e-3f);
        EXPECT_NEAR(euler.x, 20, 1e-3f);
        EXPECT_NEAR(euler.z, 10, 1e-3f);
    }
}

TEST_F(RotatorsTest, RandomRotationWithoutStepsFacesAhead) {
    GameObject* go = world.CreateGameObject("Prop");
    go->SetActive(false);
    go->transform().SetLocalEulerAngles({0, 45, 0});
    go->AddComponent<game::RandomRotation>();
    go->SetActive(true);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 0, 1e-3f);
}

}  // namespace
