/*
 * Follows a zone that slides to and fro about its starting point, then glides or snaps to the
 * centre when it is cleared or landed in. Clearing and landing go through the zone, and the mover
 * must react to both. Tests step the world by whole physics steps, because the position depends on
 * fixed time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "game/core/Zone.h"
#include "game/creature/Mover.h"
#include "tests/support/ExpectVector.h"

using namespace engine;
using game::Mover;

namespace {

class MoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = world.CreateGameObject("Zone");
        // Kept inactive until the fields are filled, so that the mover wakes with its final
        // settings.
        go->SetActive(false);
        go->transform().SetPosition({0, 0, 10});
        zone = go->AddComponent<game::Zone>();
        mover = go->AddComponent<Mover>();
        mover->delta = {2, 0, 0};
        mover->direction = -1;
        // With a straight curve the eased value equals the time fraction, which lets Expected
        // leave the curve out.
        mover->curve = AnimationCurve::Linear(0, 0, 1, 1);
        mover->pingPongDuration = 2;
        mover->moveToCenterDuration = 0.5f;
        go->SetActive(true);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick(Time::fixedDeltaTime);
    }

    // Where the slide puts the zone at the latest physics step.
    Vector3 Expected() const {
        // Divides by the pingPongDuration of 2 set in SetUp. The added 0.5 starts the slide
        // halfway: at startTime t is 0.5, the centre, and one second later it is 1, which is p2.
        const float t = Mathf::PingPong((Time::fixedTime - mover->startTime) / 2 + 2 * 0.25f, 1);
        return Vector3::Lerp(mover->p1, mover->p2, t);
    }

    World world;
    game::Zone* zone = nullptr;
    Mover* mover = nullptr;
};

TEST_F(MoverTest, SlidesAboutWhereItStarted) {
    Run(1);
    ExpectNear(mover->center, {0, 0, 10});
    ExpectNear(mover->p1, {2, 0, 10});  // direction -1 swaps the ends
    ExpectNear(mover->p2, {-2, 0, 10});
    // The runs add up to 11, 51 and 111 steps, so the last check, after about 2.2 s, comes when
    // the zone has turned at p2 and is on its way back.
    for (int frames : {10, 40, 60}) {
        Run(frames);
        ExpectNear(zone->transform().position(), Expected());
    }
}

TEST_F(MoverTest, ClearedZoneGlidesBackToItsCentre) {
    Run(30);
    const Vector3 start = zone->transform().position();
    // After 0.6 s the zone is about 1.2 units off. If it were near the centre, the glide checked
    // below could not be told from standing still.
    ASSERT_GT((start - mover->center).magnitude(), 0.5f);

    zone->SetCleared();
    EXPECT_FALSE(mover->moving);
    Run(12);  // 0.24 s of a 0.5 s glide
    ExpectNear(zone->transform().position(), Vector3::Lerp(start, mover->center, 0.24f / 0.5f), 0.05f);
    Run(20);
    ExpectNear(zone->transform().position(), mover->center);
}

TEST_F(MoverTest, LandingStopsItAtTheCentre) {
    Run(30);
    zone->SetCleared();
    // Landing comes in the middle of the glide and must place the zone at once, without waiting
    // for the remaining half second.
    zone->SetCurrent();
    ExpectNear(zone->transform().position(), mover->center);
    EXPECT_FALSE(mover->enabled());
    Run(30);
    ExpectNear(zone->transform().position(), mover->center);
}

TEST_F(MoverTest, ReusedZoneSlidesAboutItsNewSpot) {
    Run(30);
    zone->SetCurrent();
    // What a hand-out from the pool does: reset, then placed by level construction.
    mover->OnReset();
    // The order matters: after the reset the mover takes its centre from where the zone stands
    // when it next runs, so the zone has to be placed before that step.
    zone->transform().SetPosition({4, 0, 30});
    mover->direction = 1;
    Run(1);
    EXPECT_TRUE(mover->enabled());
    EXPECT_TRUE(mover->moving);
    ExpectNear(mover->center, {4, 0, 30});
    ExpectNear(mover->p1, {2, 0, 30});
    Run(20);
    ExpectNear(zone->transform().position(), Expected());
}

}  // namespace
