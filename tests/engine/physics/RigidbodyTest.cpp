/*
 * Simulates rigid bodies and checks their poses, velocities and contact events against values
 * worked out by hand. The tests build scenes with the helpers of PhysicsTest and read events from
 * ContactLog components. They advance with Frames where bodies only need time to settle, and with
 * Steps where the exact number of physics steps matters. Several set the shared gravity to zero to
 * get plain straight motion; TearDown puts it back.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace enginetest {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, ADroppedSphereComesToRestOnAStaticFloor) {
    GameObject* floor = MakeFloor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* ball = Make("Ball", {0, 2.5f, 0});
    Rigidbody* body = AddBody(ball, false);
    AddSphere(ball, 0.5f);
    auto* ballLog = ball->AddComponent<ContactLog>();

    // The fall of 2 units takes about 0.64 s; the rest of the 5 s lets the ball settle and fall
    // asleep.
    Frames(300);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->transform().position().x, 0, 1e-3f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_TRUE(body->IsSleeping());
    // A single line after seconds of lying there: a lasting contact is reported once, to both
    // sides.
    EXPECT_EQ(ballLog->lines, Lines{"collision enter Floor"});
    EXPECT_EQ(floorLog->lines, Lines{"collision enter Ball"});

    // What the ball learnt on impact: the floor pushes up, and the floor met it at falling speed.
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& hit = ballLog->collisions[0];
    EXPECT_EQ(hit.collider, floor->GetComponent<BoxCollider>());
    // The floor has a collider but no body, so the ball gets null here, while the floor is told of
    // the ball's body below.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The normal points towards the object that gets the callback: up for the ball, down for the
    // floor.
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    // The relative velocity is the other's minus one's own. The ball lands at about 6.3 downwards,
    // so the resting floor seems to come up at +6.3.
    EXPECT_GT(hit.relativeVelocity.y, 5);
    EXPECT_NEAR(floorLog->collisions[0].normal.y, -1, 1e-3f);
    EXPECT_EQ(floorLog->collisions[0].rigidbody, body);

    // Asleep or not, it falls again once its floor goes.
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    // Half a second of falling covers about 1.2 units, enough to get from 0.5 to below 0.
    Frames(30);
    EXPECT_LT(ball->transform().position().y, 0);
    EXPECT_EQ(ballLog->lines, (Lines{"collision enter Floor", "collision exit Floor"}));
}

TEST_F(PhysicsTest, DynamicBodiesReportContactsWithEachOtherAndTheirParting) {
    Physics::gravity = Vector3::zero();
    GameObject* left = Make("Left", {-2, 0, 0});
    Rigidbody* leftBody = AddBody(left, false);
    AddSphere(left, 0.5f);
    auto* leftLog = left->AddComponent<ContactLog>();
    GameObject* right = Make("Right", {2, 0, 0});
    Rigidbody* rightBody = AddBody(right, false);
    AddSphere(right, 0.5f);
    auto* rightLog = right->AddComponent<ContactLog>();
    leftBody->SetVelocity({3, 0, 0});
    rightBody->SetVelocity({-3, 0, 0});

    // They meet half a second in (25 steps); the push that undoes their overlap drives them apart.
    Steps(24);
    // The surfaces start 3 units apart and close by 6 * 0.02 = 0.12 per step. After 24 steps that
    // is 2.88, so nothing may have been reported yet.
    EXPECT_TRUE(leftLog->lines.empty());
    Steps(100);
    EXPECT_EQ(leftLog->lines, (Lines{"collision enter Right", "collision exit Right"}));
    EXPECT_EQ(rightLog->lines, (Lines{"collision enter Left", "collision exit Left"}));
    EXPECT_LT(leftBody->velocity().x, 0);
    EXPECT_GT(rightBody->velocity().x, 0);
    ASSERT_EQ(leftLog->collisions.size(), 1u);
    EXPECT_EQ(leftLog->collisions[0].rigidbody, rightBody);
    // Seen from the left sphere, the normal points away from the right one, and the relative
    // velocity is -3 - 3 = -6, taken before the impact changed either speed.
    EXPECT_NEAR(leftLog->collisions[0].normal.x, -1, 1e-3f);
    EXPECT_NEAR(leftLog->collisions[0].relativeVelocity.x, -6, 0.1f);
    EXPECT_NEAR(rightLog->collisions[0].relativeVelocity.x, 6, 0.1f);
}

TEST_F(PhysicsTest, CollidersBelongToTheNearestBodyAbove) {
    MakeFloor();
    GameObject* cart = Make("Cart", {0, 3, 0});
    Rigidbody* body = AddBody(cart, false);
    auto* cartLog = cart->AddComponent<ContactLog>();
    // The wheels carry colliders but no body, so they count as parts of the cart's body above
    // them.
    GameObject* leftWheel = Make("LeftWheel", {-1, 0, 0}, cart);
    GameObject* rightWheel = Make("RightWheel", {1, 0, 0}, cart);
    Collider* left = AddSphere(leftWheel, 0.5f);
    Collider* right = AddSphere(rightWheel, 0.5f);
    GameObject* rock = Make("Rock", {5, 0.5f, 0});
    Collider* rockCollider = AddBox(rock, {1, 1, 1});

    Frames(240);
    EXPECT_EQ(left->attachedRigidbody(), body);
    EXPECT_EQ(right->attachedRigidbody(), body);
    EXPECT_EQ(rockCollider->attachedRigidbody(), nullptr);
    // The cart rests on its two wheels, level.
    EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(leftWheel->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rightWheel->transform().position().y, 0.5f, 0.02f);
    // Contacts of the wheels reach the body's object, each wheel once.
    EXPECT_EQ(cartLog->lines, (Lines{"collision enter Floor", "collision enter Floor"}));

    // A body added above a floating static collider takes it along, down to the floor.
    rock->transform().localPosition.y = 3;
    Rigidbody* rockBody = AddBody(Make("RockHolder", {5, 4, 0}), false);
    // The rock is at y = 3 and its new parent at y = 4. Parenting has to keep that offset of 1,
    // which is why they end at 0.5 and 1.5.
    rock->transform().SetParent(&rockBody->transform());
    // Two frames last 0.033 s, so at least one physics step of 0.02 s falls within them.
    Frames(2);
    EXPECT_EQ(rockCollider->attachedRigidbody(), rockBody);
    Frames(60);
    EXPECT_NEAR(rock->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rockBody->transform().position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndReportsThatMotion) {
    GameObject* pusher = Make("Pusher", {0, 0, 0});
    Rigidbody* body = AddBody(pusher, true);
    AddBox(pusher, {1, 1, 1});
    body->SetVelocity({0, 100, 0});  // ignored: the transform drives it
    for (int i = 0; i < 5; ++i) {
        pusher->transform().localPosition.x += 0.1f;
        Steps(1);
    }
    EXPECT_NEAR(body->position().x, 0.5f, 1e-5f);
    // The body's velocity comes from how far the transform moved in the step: 0.1 / 0.02 = 5.
    EXPECT_NEAR(body->velocity().x, 0.1f / Time::fixedDeltaTime, 1e-2f);
    EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
    EXPECT_NEAR(pusher->transform().position().y, 0, 1e-6f);  // no gravity on a kinematic body

    // It shoves a resting dynamic box out of its way.
    Physics::gravity = Vector3::zero();
    // The crate starts at x = 1.1, just clear of the pusher's face at 1.0. Ten more moves bring
    // that face to 2.0, so a crate that was pushed ahead has its centre near 2.5.
    GameObject* crate = Make("Crate", {1.6f, 0, 0});
    Rigidbody* crateBody = AddBody(crate, false);
    AddBox(crate, {1, 1, 1});
    for (int i = 0; i < 10; ++i) {
        pusher->transform().localPosition.x += 0.1f;
        Steps(1);
    }
    EXPECT_GT(crateBody->position().x, 2.0f);
}

// Holds the velocity expected right after AddForce, before any step, and the one expected after
// the next step.
struct ForceCase {
    const char* name;
    ForceMode mode;
    Vector3 amount;
    Vector3 velocityAtOnce;
    Vector3 velocityAfterAStep;
};

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnRules) {
    const float dt = Time::fixedDeltaTime;
    const std::vector<ForceCase> cases = {
        {"velocity change ignores mass", ForceMode::VelocityChange, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}},
        {"impulse divides by mass", ForceMode::Impulse, {1, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}},
        {"force acts over the step", ForceMode::Force, {0, 0, 10}, {}, {0, 0, 5 * dt}},
        {"acceleration ignores mass", ForceMode::Acceleration, {0, 0, 10}, {}, {0, 0, 10 * dt}},
    };
    // With mass 2 and a step of 0.02 s, an impulse of 1 gives 0.5 at once, a force of 10 gives 10
    // / 2 * 0.02 = 0.1 after the step, and an acceleration of 10 gives 0.2.
    Physics::gravity = Vector3::zero();
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ball = Make(c.name, {0, 0, 0});
        Rigidbody* body = AddBody(ball, false);
        body->mass = 2;
        AddSphere(ball, 0.5f);
        Steps(1);  // the mass reaches the simulation
        body->AddForce(c.amount, c.mode);
        // Velocity changes and impulses show at once; force and acceleration must still read zero
        // here.
        EXPECT_NEAR(Vector3::Distance(body->velocity(), c.velocityAtOnce), 0, 1e-5f);
        Steps(1);
        EXPECT_NEAR(Vector3::Distance(body->velocity(), c.velocityAfterAStep), 0, 1e-5f);
        world.DestroyImmediate(ball);
    }
}

struct DetectionCase {
    CollisionDetectionMode mode;
    bool stopsAtTheWall;
};

TEST_F(PhysicsTest, ContinuousDetectionStopsFastBodiesAtThinWalls) {
    const std::vector<DetectionCase> cases = {
        {CollisionDetectionMode::Discrete, false},
        {CollisionDetectionMode::Continuous, true},
        {CollisionDetectionMode::ContinuousDynamic, true},
        {CollisionDetectionMode::ContinuousSpeculative, true},
    };
    Physics::gravity = Vector3::zero();
    GameObject* wall = Make("Wall", {5, 0, 0});
    // The wall reaches from 4.9 to 5.1, thinner than the bullet's 6 units per step. With discrete
    // detection the bullet is at 0, then at 6, and never overlaps the wall at the end of a step.
    AddBox(wall, {0.2f, 10, 10});
    for (const DetectionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* bullet = Make("Bullet", {0, 0, 0});
        Rigidbody* body = AddBody(bullet, false);
        body->collisionDetectionMode = c.mode;
        AddSphere(bullet, 0.1f);
        body->SetVelocity({300, 0, 0});  // 6 units per step
        Steps(4);
        // Left alone, the bullet would be at x = 24 by now, so which side of the wall it is on
        // tells whether it was stopped.
        EXPECT_EQ(bullet->transform().position().x < 5, c.stopsAtTheWall) << bullet->transform().position().x;
        world.DestroyImmediate(bullet);
    }
}

struct InterpolationCase {
    // The bounds count in steps of motion, here 3 * 0.02 = 0.06 units. Interpolation may trail the
    // body by up to one step, extrapolation may run ahead by up to one.
    RigidbodyInterpolation mode;
    float minLead;  // transform x minus body x, in steps of motion
    float maxLead;
};

TEST_F(PhysicsTest, InterpolationSmoothsTheTransformWithoutChangingTheMotion) {
    const float speed = 3;
    const float stepMotion = speed * Time::fixedDeltaTime;
    const std::vector<InterpolationCase> cases = {
        {RigidbodyInterpolation::None, 0, 0},
        {RigidbodyInterpolation::Interpolate, -1, 0},
        {RigidbodyInterpolation::Extrapolate, 0, 1},
    };
    for (const InterpolationCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The last check takes Time::fixedTime as the whole time the body has been moving, so
        // every case gets a new World.
        World scene;
        GameObject* ball = scene.CreateGameObject("Ball");
        Rigidbody* body = AddBody(ball, false, false);
        body->interpolation = c.mode;
        AddSphere(ball, 0.5f);
        body->SetVelocity({speed, 0, 0});
        bool sawLeadOrLag = false;
        for (int frame = 0; frame < 30; ++frame) {
            // Frames of 1/60 s do not line up with steps of 0.02 s, so most frames show a moment
            // between two steps, where smoothing has something to do.
            scene.Tick(1 / 60.f);
            const float lead = ball->transform().position().x - body->position().x;
            EXPECT_GE(lead, c.minLead * stepMotion - 1e-4f) << "frame " << frame;
            EXPECT_LE(lead, c.maxLead * stepMotion + 1e-4f) << "frame " << frame;
            sawLeadOrLag |= std::fabs(lead) > 1e-3f;
        }
        // A lead of zero satisfies the bounds of all modes, so this proves that the smoothing
        // modes really shift the transform.
        EXPECT_EQ(sawLeadOrLag, c.mode != RigidbodyInterpolation::None);
        EXPECT_NEAR(body->position().x, speed * Time::fixedTime, 1e-3f);
    }
}

TEST_F(PhysicsTest, SettingABodysPoseMovesItAtOnceAndKeepsItsVelocity) {
    Physics::gravity = Vector3::zero();
    GameObject* parent = Make("Parent", {10, 0, 0});
    // Offset and scale make local and world coordinates differ: world (3, 4, 5) is local (-3.5, 2,
    // 2.5) under this parent.
    parent->transform().localScale = {2, 2, 2};
    GameObject* ball = Make("Ball", {0, 0, 0}, parent);
    Rigidbody* body = AddBody(ball, false);
    AddSphere(ball, 0.25f);
    body->SetVelocity({0, 0, 1});
    Steps(1);
    body->SetPosition({3, 4, 5});
    EXPECT_NEAR(Vector3::Distance(ball->transform().position(), {3, 4, 5}), 0, 1e-4f);
    Steps(1);
    // The velocity of 1 along z outlives the jump and adds one step's worth, 0.02.
    EXPECT_NEAR(Vector3::Distance(body->position(), {3, 4, 5 + Time::fixedDeltaTime}), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(ball->transform().position(), body->position()), 0, 1e-4f);

    // Moving the transform of a dynamic body is a jump too.
    ball->transform().SetPosition({-3, 0, 0});
    Steps(1);
    // Only the old velocity adds to the new place. Unlike with a kinematic body, the distance
    // jumped does not turn into speed.
    EXPECT_NEAR(Vector3::Distance(body->position(), {-3, 0, Time::fixedDeltaTime}), 0, 1e-4f);
}

TEST_F(PhysicsTest, BodiesSwitchBetweenKinematicAndDynamicAndGravityFollowsItsSwitch) {
    MakeFloor();
    GameObject* item = Make("Item", {0, 3, 0});
    Rigidbody* body = AddBody(item, true);
    AddSphere(item, 0.5f);
    Frames(30);
    EXPECT_NEAR(item->transform().position().y, 3, 1e-5f);

    body->isKinematic = false;
    body->useGravity = false;
    body->AddForce({0, -2, 0}, ForceMode::VelocityChange);
    // Half a second at speed 2 takes the item from 3 to about 2, well above the floor, so no
    // contact disturbs the velocity.
    Frames(30);
    EXPECT_NEAR(body->velocity().y, -2, 1e-3f);  // no gravity: a straight, steady line

    body->useGravity = true;
    // Three seconds are enough to fall the rest of the way and settle at the sphere's radius above
    // the floor.
    Frames(180);
    EXPECT_NEAR(item->transform().position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace enginetest
