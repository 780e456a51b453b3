// One physics step of a busy zone: 300 kinematic trigger items riding circular rails, 40 dynamic
// items bouncing inside the zone, and a tongue-like trigger volume stretched ten times its length
// sweeping round through them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

constexpr int kRings = 10;
constexpr int kItemsPerRing = 30;
constexpr int kBouncingItems = 40;
constexpr float kZoneRadius = 12;

// Carries its object round a circle about the zone's centre, one physics step at a time.
class CircleRail : public Behaviour {
public:
    float radius = 1;
    float angle = 0;
    float turnRate = 1;  // radians per second

    void FixedUpdate() override { Advance(Time::deltaTime); }
    void Advance(float dt) {
        angle += turnRate * dt;
        transform().localPosition = {radius * std::cos(angle), 0, radius * std::sin(angle)};
    }
};

// Keeps the dynamic items inside the zone by reflecting them off its rim.
class RimBouncer : public Behaviour {
public:
    std::vector<Rigidbody*> bodies;

    void FixedUpdate() override {
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->position();
            if (p.sqrMagnitude() <= kZoneRadius * kZoneRadius) continue;
            const Vector3 n = p.normalized();
            const Vector3 v = body->velocity();
            body->SetVelocity(v - 2 * Vector3::Dot(v, n) * n);
            body->SetPosition(n * kZoneRadius);
        }
    }
};

// Turns the tongue round the zone's centre.
class Sweeper : public Behaviour {
public:
    void FixedUpdate() override { transform().Rotate({0, 90 * Time::deltaTime, 0}); }
};

struct Zone {
    World world;
    std::vector<CircleRail*> rails;
    Sweeper* sweeper = nullptr;
    RimBouncer* bouncer = nullptr;

    Zone() {
        GameObject* floor = world.CreateGameObject("Floor");
        floor->transform().localPosition = {0, -1.5f, 0};
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};

        for (int ring = 0; ring < kRings; ++ring) {
            for (int i = 0; i < kItemsPerRing; ++i) {
                GameObject* item = world.CreateGameObject("RailItem");
                item->AddComponent<Rigidbody>()->isKinematic = true;
                auto* sphere = item->AddComponent<SphereCollider>();
                sphere->radius = 0.3f;
                sphere->isTrigger = true;
                auto* rail = item->AddComponent<CircleRail>();
                rail->radius = 3.0f + ring;
                rail->angle = 2 * Mathf::PI * i / kItemsPerRing;
                rail->turnRate = (ring % 2 ? -1.0f : 1.0f) * (0.5f + 0.1f * ring);
                rail->Advance(0);
                rails.push_back(rail);
            }
        }

        bouncer = world.CreateGameObject("Bouncer")->AddComponent<RimBouncer>();
        uint32_t seed = 12345;
        auto random = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        };
        for (int i = 0; i < kBouncingItems; ++i) {
            GameObject* item = world.CreateGameObject("LooseItem");
            item->transform().localPosition = {random() * 8, 0, random() * 8};
            auto* body = item->AddComponent<Rigidbody>();
            body->useGravity = false;
            body->interpolation = RigidbodyInterpolation::Interpolate;
            body->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
            item->AddComponent<SphereCollider>()->radius = 0.3f;
            body->SetVelocity({random() * 4, 0, random() * 4});
            bouncer->bodies.push_back(body);
        }

        GameObject* mouth = world.CreateGameObject("Mouth");
        mouth->AddComponent<Rigidbody>()->isKinematic = true;
        sweeper = mouth->AddComponent<Sweeper>();
        GameObject* tongue = world.CreateGameObject("Tongue", &mouth->transform());
        tongue->transform().localScale = {1, 1, 10};
        auto* volume = tongue->AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->center = {0, 0, 0.5f};

        for (int i = 0; i < 100; ++i) world.Tick(Time::fixedDeltaTime);  // settle into the steady state
    }
};

// A whole frame with exactly one fixed step: the rails' FixedUpdate plus the physics step.
void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    Log::SetQuiet(true);
    auto zone = std::make_unique<Zone>();
    for (auto _ : state) zone->world.Tick(Time::fixedDeltaTime);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond);

// The physics step alone: the rails are moved by hand, then the physics system steps.
void BM_PhysicsStep(benchmark::State& state) {
    Log::SetQuiet(true);
    auto zone = std::make_unique<Zone>();
    PhysicsWorld& physics = zone->world.System<PhysicsWorld>();
    const float dt = Time::fixedDeltaTime;
    for (auto _ : state) {
        for (CircleRail* rail : zone->rails) rail->Advance(dt);
        zone->sweeper->transform().Rotate({0, 90 * dt, 0});
        physics.OnFixedStep(zone->world, dt);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
