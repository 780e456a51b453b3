/*
 * Emits particles from a system that is moved and turned, then checks the world position, size and
 * alpha that ParticlePacker gives each one, and their order when sorting is asked for. The packer
 * takes the eye position and view direction with each call, and the last argument turns sorting
 * on.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ParticlePacker.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {

class ParticlePackerTest : public ::testing::Test {
protected:
    ParticleSystem* MakeSystem(ParticleSystemSimulationSpace space) {
        GameObject* go = world.CreateGameObject("Sparks");
        // Away from the origin and rotated, so a local position passed on without the transform
        // would not match.
        go->transform().SetPositionAndRotation({3, 1, 8}, Quaternion::Euler(0, 90, 30));
        auto* system = go->AddComponent<ParticleSystem>();
        system->main.simulationSpace = space;
        // Emit below supplies the particles, so their number is known to be 64.
        system->main.playOnAwake = false;
        system->shape.shapeType = ParticleSystemShapeType::Sphere;
        system->shape.radius = 4;
        system->Emit(64);
        return system;
    }

    World world;
    ParticlePacker packer;
};

TEST_F(ParticlePackerTest, ParticlesComeOutInWorldSpaceWithSizeAndColour) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem* system = MakeSystem(space);
        // Unsorted, the output keeps the system's order, which lets both lists be compared index
        // by index.
        const auto& packed = packer.Pack(*system, Vector3::zero(), Vector3::forward(), false);
        ASSERT_EQ(packed.size(), system->particles().size());
        for (size_t i = 0; i < packed.size(); ++i) {
            const Particle& p = system->particles()[i];
            EXPECT_TRUE(Near({packed[i].x, packed[i].y, packed[i].z}, system->WorldPosition(p), 1e-4f));
            EXPECT_FLOAT_EQ(packed[i].size, p.size);
            EXPECT_FLOAT_EQ(packed[i].a, p.color.a);
        }
    }
}

TEST_F(ParticlePackerTest, BlendedParticlesComeFarthestFirst) {
    ParticleSystem* system = MakeSystem(ParticleSystemSimulationSpace::Local);
    const Vector3 eye{0, 5, -10};
    const Vector3 forward = Vector3{0, -0.3f, 1}.normalized();
    const auto& packed = packer.Pack(*system, eye, forward, true);
    ASSERT_EQ(packed.size(), 64u);
    for (size_t i = 1; i < packed.size(); ++i) {
        // Depth is measured along the view direction, not as distance from the eye; equal depths
        // may come in either order.
        const float before = Vector3::Dot(Vector3{packed[i - 1].x, packed[i - 1].y, packed[i - 1].z} - eye, forward);
        const float now = Vector3::Dot(Vector3{packed[i].x, packed[i].y, packed[i].z} - eye, forward);
        EXPECT_GE(before, now);
    }
}

}  // namespace
