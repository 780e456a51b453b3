/*
 * Checks the flight of a single throw and what it does to the things it touches. Throw takes one
 * from the pool and sends it off from a spawner, and frames are then stepped so that it meets
 * pieces placed in its path. Whether it is still in play, which pieces are smashed and how often
 * OnHitObstacle was heard tell the outcome. An ordinary throw ends at a deadly obstacle, while one
 * on fire smashes final-wall pieces and flies on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "game/target/Throwed.h"
#include "tests/game/target/TargetScene.h"
#include "tests/support/ExpectVector.h"

namespace targettest {
namespace {

using engine::Vector3;

// Smashed pieces linger a moment, then go for good.
bool Smashed(const engine::Ref<game::Eatable>& piece) { return !piece || piece->destroyed; }

using ThrowedTest = TargetScene;

TEST_F(ThrowedTest, LeavesFromTheTurnedOffsetAndFliesStraightAlongTheFacing) {
    coreDef.throwDeltaPos = {0, 1, 2};
    engine::Transform& spawner = Spawner({1, 0, 0});
    spawner.localRotation = engine::Quaternion::Euler(0, 90, 0);
    spawner.localScale = {3, 3, 3};  // the offset is a direction only: no scaling

    game::Throwed* thrown = Throw(spawner);
    // A turn of 90 degrees about y takes the offset {0, 1, 2} to {2, 1, 0}, and the spawner at {1,
    // 0, 0} makes it {3, 1, 0}. Scaled by 3 it would have ended at {7, 3, 0}.
    ExpectNear(thrown->transform().position(), {3, 1, 0});
    ExpectNear(thrown->body->velocity(), {10, 0, 0});

    Frames(30);
    const Vector3 at = thrown->transform().position();
    EXPECT_NEAR(at.y, 1, 1e-3f);  // no gravity
    EXPECT_NEAR(at.z, 0, 1e-3f);
    // 30 frames are 0.5 s, or 5 units; the tolerance is about one and a half frames of flight.
    EXPECT_NEAR(at.x, 3 + 10 * 0.5f, 0.25f);
}

TEST_F(ThrowedTest, AThrowTakenAgainFromThePoolStartsAtRest) {
    game::Throwed* first = Throw(Spawner());
    int heard = 0;
    first->OnHitObstacle.AddListener([&heard] { ++heard; });
    Frames(10);
    toolkit::PoolsManager::ReleaseObject(&first->gameObject());

    engine::Transform& turned = Spawner();
    turned.localRotation = engine::Quaternion::Euler(0, -90, 0);
    game::Throwed* again = Throw(turned);
    ASSERT_EQ(again, first);
    // The first throw went back while flying along z. Any of that speed left over would show here.
    ExpectNear(again->body->velocity(), {-10, 0, 0});
    EXPECT_FALSE(again->OnFire);

    // Something to hit: the throw leaves at x = -0.5 and covers 5 units in 30 frames, so it gets
    // past x = -3.
    WallPiece({-3, 0, 0.5f});
    Frames(30);
    EXPECT_EQ(heard, 0);  // the listener of the earlier throw is gone
    // Being out of play proves that the throw did hit, so the silence above does not come from a
    // miss.
    EXPECT_FALSE(InPlay(*again));
}

// One row of the contact table: deadly and eatable describe the obstacle, onFire the throw, and
// the last two fields what must come of it.
struct ContactCase {
    const char* name;
    bool deadly;
    bool eatable;
    bool onFire;
    bool throwStopped;
    bool pieceDestroyed;
};

TEST_F(ThrowedTest, WhatAThrowDoesToWhatItTouches) {
    // Only a deadly obstacle affects a throw. Fire gets it through if that obstacle is eatable as
    // well; plain scenery stops it either way.
    const std::vector<ContactCase> cases = {
        {"harmless eatable", false, true, false, false, false},
        {"harmless eatable in fire mode", false, true, true, false, false},
        {"deadly scenery", true, false, false, true, false},
        {"deadly scenery in fire mode", true, false, true, true, false},
        {"final-wall piece", true, true, false, true, false},
        {"final-wall piece in fire mode", true, true, true, false, true},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Refs, because the piece may be destroyed while the frames run; the cleanup below tests
        // for that.
        engine::Ref<engine::GameObject> obstacle;
        engine::Ref<game::Eatable> piece;
        if (c.eatable) {
            piece = WallPiece({0, 0, 3}, nullptr, 0, c.deadly);
            obstacle = &piece->gameObject();
        } else {
            obstacle = world.CreateGameObject("Rock", &level->transform());
            obstacle->transform().localPosition = {0, 0, 3};
            obstacle->AddComponent<engine::SphereCollider>()->isTrigger = true;
            obstacle->AddComponent<game::Deadly>();
        }
        game::Throwed* thrown = Throw(Spawner(), c.onFire);
        int heard = 0;
        thrown->OnHitObstacle.AddListener([&heard] { ++heard; });

        Frames(30);  // 5 units: well past the obstacle
        EXPECT_EQ(!InPlay(*thrown), c.throwStopped);
        // Heard for a deadly obstacle whether the throw is stopped or flies on.
        EXPECT_EQ(heard, c.deadly ? 1 : 0);
        if (c.eatable) {
            EXPECT_EQ(Smashed(piece), c.pieceDestroyed);
        }
        if (c.deadly && c.onFire && c.eatable) {
            EXPECT_TRUE(thrown->OnFire);  // it flies on, still on fire
        }
        engine::GameObject* splinters = world.Find("Splinters_0");
        EXPECT_EQ(splinters != nullptr && splinters->activeInHierarchy(), c.throwStopped);
        if (c.throwStopped) {
            EXPECT_EQ(splinters->transform().parent(), &level->transform());
            const float z = splinters->transform().position().z;  // where the throw was stopped
            // The throw starts at 0.5 and the obstacle's centre is at 3; contact comes at the
            // surface, before the centre.
            EXPECT_GT(z, 0.5f);
            EXPECT_LT(z, 3);
        }

        if (obstacle) world.DestroyImmediate(obstacle.get());
        // What is still in use goes back to the pools before they are emptied. Splinters left over
        // from one case would otherwise be found by name in the next.
        toolkit::PoolsManager::ReleaseAllPooledChildren(level->transform());
        pools->Clear();
        Frames(1);
    }
}

TEST_F(ThrowedTest, AFireThrowSmashesTheConnectedGroupAndFliesThroughItsRemains) {
    auto* group = world.CreateGameObject("Wall", &level->transform())->AddComponent<game::EatableGroup>();
    // Slots 0..2 are chained; slot 5 stands apart. Slots 0 and 1 lie in the throw's path.
    const engine::Ref<game::Eatable> front = WallPiece({0, 0, 3}, group, 0);
    const engine::Ref<game::Eatable> behind = WallPiece({0, 0, 3.5f}, group, 1);
    // Out of the throw's path, so only the chain of slots can smash it.
    const engine::Ref<game::Eatable> aside = WallPiece({3, 0, 3}, group, 2);
    const engine::Ref<game::Eatable> apart = WallPiece({-3, 0, 3}, group, 5);

    game::Throwed* thrown = Throw(Spawner(), true);
    int heard = 0;
    thrown->OnHitObstacle.AddListener([&heard] { ++heard; });
    Frames(30);

    EXPECT_TRUE(Smashed(front));
    EXPECT_TRUE(Smashed(behind));
    EXPECT_TRUE(Smashed(aside));
    // Slots 3 and 4 are empty, and that gap keeps slot 5 out of the chain although it belongs to
    // the same group.
    EXPECT_FALSE(Smashed(apart));
    // Once, not twice: the piece behind was smashed along with the front one, and flying through
    // its remains does not count as another obstacle.
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(InPlay(*thrown));
    EXPECT_GT(thrown->transform().position().z, 4);
}

TEST_F(ThrowedTest, AFireThrowKeepsItsFireAndSmashesEveryPieceInItsPath) {
    const engine::Ref<game::Eatable> first = WallPiece({0, 0, 2});
    const engine::Ref<game::Eatable> second = WallPiece({0, 0, 4});
    game::Throwed* thrown = Throw(Spawner(), true);
    int heard = 0;
    thrown->OnHitObstacle.AddListener([&heard] { ++heard; });
    Frames(40);

    EXPECT_TRUE(Smashed(first));
    EXPECT_TRUE(Smashed(second));
    EXPECT_TRUE(InPlay(*thrown));
    EXPECT_TRUE(thrown->OnFire);
    // These pieces belong to no group, so each is struck and heard on its own.
    EXPECT_EQ(heard, 2);
}

TEST_F(ThrowedTest, ASmashedPieceStillStopsAnOrdinaryThrowWhileItLingers) {
    const engine::Ref<game::Eatable> piece = WallPiece({0, 0, 2});
    game::Throwed* fire = Throw(Spawner(), true);
    // 0.3 units at 10 units per second are 0.03 s, about two frames, so the fire throw has smashed
    // the piece before this one arrives.
    game::Throwed* ordinary = Throw(Spawner({0, 0, -0.3f}));  // a moment behind
    Frames(40);

    EXPECT_TRUE(Smashed(piece));
    EXPECT_TRUE(InPlay(*fire));
    EXPECT_FALSE(InPlay(*ordinary));
}

}  // namespace
}  // namespace targettest
