#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/creature/CreatureEyes.h"
#include "tests/game/creature/EatableFactory.h"

using namespace engine;

namespace {

// A creature at the origin looking down +z, with one eye whose pupil turns about the eye's centre.
class CreatureEyesTest : public ::testing::Test {
protected:
    CreatureEyesTest() {
        GameObject* creature = world.CreateGameObject("Creature");
        creature->SetActive(false);
        eye = &world.CreateGameObject("Eye", &creature->transform())->transform();
        eye->localPosition = {0.2f, 0.8f, 0.3f};
        eye->localScale = {1, 1.5f, 1};
        pupil = &world.CreateGameObject("Pupil", eye)->transform();
        eyes = creature->AddComponent<game::CreatureEyes>();
        eyes->eyes = {Ref<Transform>(eye)};
        eyes->pupils = {Ref<Transform>(pupil)};
        eyes->blinkInterval = {1, 1};
        creature->SetActive(true);
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) world.Tick(1.0f / 60);
    }
    // Where the pupil looks, in the creature's space.
    Vector3 Gaze() const { return pupil->forward(); }

    World world;
    Transform* eye = nullptr;
    Transform* pupil = nullptr;
    game::CreatureEyes* eyes = nullptr;
};

TEST_F(CreatureEyesTest, PupilsTurnToTheNearestFoodAheadAndNoFurtherThanTheirLimit) {
    game::Eatable* near = gametest::MakeEatable(world, nullptr, game::EatableType::GOOD, "Near");
    near->transform().localPosition = {3, 0.8f, 4};
    game::Eatable* far = gametest::MakeEatable(world, nullptr, game::EatableType::CURRENCY, "Far");
    far->transform().localPosition = {-3, 0.8f, 9};
    gametest::MakeEatable(world, nullptr, game::EatableType::BAD, "Bad")->transform().localPosition = {0, 0.8f, 2};
    gametest::MakeEatable(world, nullptr, game::EatableType::GOOD, "Behind")->transform().localPosition = {0, 0.8f, -1};
    Run(0.5f);
    // Towards the near food (right and ahead): turned right by the full 35 degrees it may.
    EXPECT_GT(Gaze().x, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Gaze()), eyes->maxLookAngle, 1.0f);

    // Caught food is no longer watched: the far coin is.
    near->Catched = true;
    Run(0.5f);
    EXPECT_LT(Gaze().x, -0.2f);
    const Vector3 toFar = (far->transform().position() - pupil->position()).normalized();
    EXPECT_NEAR(Vector3::Angle(toFar, Gaze()), 0, 1.0f);

    // Nothing left: straight ahead again.
    far->destroyed = true;
    Run(0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Gaze()), 0, 0.5f);
}

TEST_F(CreatureEyesTest, EyesCloseBrieflyAndOpenToTheirOwnShape) {
    float lowest = 10;
    for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: the blink due after 1 s
        world.Tick(1.0f / 60);
        lowest = std::min(lowest, eye->localScale.y);
        EXPECT_FLOAT_EQ(eye->localScale.x, 1);
    }
    EXPECT_LT(lowest, 0.3f) << "shut at the middle of the blink";
    EXPECT_FLOAT_EQ(eye->localScale.y, 1.5f) << "open again, as tall as it was made";
}

TEST_F(CreatureEyesTest, TheGamesRandomNumbersAreLeftAlone) {
    Random::InitState(3);
    const Random::State before = Random::GetState();
    Run(3);
    EXPECT_EQ(Random::GetState(), before);
}

}  // namespace
