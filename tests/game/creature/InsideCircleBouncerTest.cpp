/*
 * Checks that a bouncer keeps loose items within a circle around its zone. The fixture puts zone
 * and bouncer on one object, and Loose makes an item, assigns it to the zone and wakes it.
 * Single-step tests call FixedUpdate directly, so that nothing else moves the item, while the last
 * test lets the world run the physics.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/core/Zone.h"
#include "game/creature/InsideCircleBouncer.h"
#include "tests/game/creature/EatableFactory.h"
#include "tests/support/ExpectVector.h"

using namespace engine;
using game::Eatable;

namespace {

class InsideCircleBouncerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = world.CreateGameObject("Arena");
        // The centre is away from the world origin, so distances must be measured from the zone:
        // (3, 0, 10) is exactly 3 from it.
        go->transform().SetPosition({0, 0, 10});
        zone = go->AddComponent<game::Zone>();
        bouncer = go->AddComponent<game::InsideCircleBouncer>();
        bouncer->radius = 3;
        bouncer->zone.Reset(zone);
    }

    // A loose item woken at `position` (world) with `velocity`, without gravity so only the rim acts.
    Eatable* Loose(Vector3 position, Vector3 velocity) {
        Eatable* eatable = gametest::MakeEatable(world, &zone->transform());
        eatable->transform().SetPosition(position);
        eatable->initVelocity = velocity;
        zone->Assign(*eatable);
        eatable->SetActive();
        // Can only be set after SetActive, which makes the body.
        eatable->Body->useGravity = false;
        return eatable;
    }

    World world;
    game::Zone* zone = nullptr;
    game::InsideCircleBouncer* bouncer = nullptr;
};

TEST_F(InsideCircleBouncerTest, ItemOnTheRimIsLeftAlone) {
    Eatable* item = Loose({3, 0, 10}, {0, 0, 0});
    bouncer->FixedUpdate();
    ExpectNear(item->Body->position(), {3, 0, 10});
    ExpectNear(item->Body->velocity(), {0, 0, 0});
}

// The offset from the centre is (3.5, 0, 0), so outwards is +x. The item goes back to distance 3,
// its outward speed of 2 becomes -2, and the 1 along the rim stays.
TEST_F(InsideCircleBouncerTest, ItemPastTheRimIsPutBackAndBounces) {
    Eatable* item = Loose({3.5f, 0, 10}, {2, 0, 1});
    bouncer->FixedUpdate();
    ExpectNear(item->Body->position(), {3, 0, 10});
    ExpectNear(item->Body->velocity(), {-2, 0, 1});  // only the outward part turns round
}

TEST_F(InsideCircleBouncerTest, CarriedItemsAreNotBounced) {
    Eatable* item = gametest::MakeEatable(world, &zone->transform());
    // Two units past the rim, so the item staying put is due to its being kinematic and not to its
    // distance.
    item->transform().SetPosition({5, 0, 10});
    item->SetupKinematic();
    zone->Assign(*item);
    item->SetActive();
    bouncer->FixedUpdate();
    ExpectNear(item->transform().position(), {5, 0, 10});
}

TEST_F(InsideCircleBouncerTest, ArenaKeepsRollingItemsInsideOverTime) {
    Eatable* item = Loose({0, 0, 10}, {6, 0, 0});
    for (int i = 0; i < 100; ++i) {
        world.Tick(0.02f);
        // At speed 6 a step of 0.02 s covers 0.12 units, so an item can be that far past the rim
        // before it is put back. The limit of 3.2 leaves room for this.
        EXPECT_LE((item->transform().position() - Vector3{0, 0, 10}).magnitude(), 3.2f);
    }
}

}  // namespace
