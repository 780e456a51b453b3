/*
 * Runs particle systems in a test world and checks what becomes of their particles: lifetime,
 * speed of time, colour, size, gravity, space, shape and random start values. Each test configures
 * a system through Make, emits a known number of particles by hand, ticks the world by fixed
 * amounts and reads the particles back. Tests that loop over cases destroy the system at the end
 * of each one, so that it is not ticked along with the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/particles/ParticleTestSupport.h"

namespace engine {
namespace {

class ParticleSimulationTest : public ::testing::Test, protected particle_test::ParticleWorld {};

// Stopped, so only Emit makes particles.
void EmitOnly(ParticleSystem& ps) { ps.main.playOnAwake = false; }

TEST_F(ParticleSimulationTest, ParticlesDieWhenTheirLifetimeRunsOut) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        EmitOnly(ps);
        ps.main.startLifetime = 0.5f;
    });
    ps->Emit(4);
    // 0.25 and 0.5 are exact in binary, so two ticks use up the lifetime without rounding. A
    // particle whose remaining time reaches exactly 0 must be gone in that same tick.
    world.Tick(0.25f);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_FLOAT_EQ(ps->particles()[0].remainingLifetime, 0.25f);
    world.Tick(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSimulationTest, SimulationSpeedScalesGameTime) {
    struct Case {
        float simulationSpeed;
        float timeScale;
        int frames;  // of 0.125 s until particles of 1 s die
    };
    // A frame ages particles by 0.125 * speed * time scale. Speed 2 at time scale 0.5 gives 0.125
    // again, so 8 frames make up 1 s; speed 0.5 gives 0.0625 and takes 16. All factors are powers
    // of two, so the sums reach 1 exactly.
    for (const Case& c : {Case{1, 1, 8}, Case{2, 1, 4}, Case{0.5f, 1, 16}, Case{2, 0.5f, 8}}) {
        Time::timeScale = c.timeScale;
        ParticleSystem* ps = Make([&](ParticleSystem& ps) {
            EmitOnly(ps);
            ps.main.startLifetime = 1;
            ps.main.simulationSpeed = c.simulationSpeed;
        });
        ps->Emit(2);
        // Stops one frame short of the end; the single tick after it must kill both particles,
        // which pins their death to an exact frame.
        Tick(c.frames - 1, 0.125f);
        EXPECT_EQ(ps->particleCount(), 2) << "speed " << c.simulationSpeed << " time scale " << c.timeScale;
        world.Tick(0.125f);
        EXPECT_EQ(ps->particleCount(), 0) << "speed " << c.simulationSpeed << " time scale " << c.timeScale;
        world.DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleSimulationTest, ColourAndSizeFollowTheLifetimeModules) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        EmitOnly(ps);
        ps.main.startLifetime = 1;
        ps.main.startSize = 2;
        ps.main.startColor = Color(1, 1, 1, 0.5f);
        ps.colorOverLifetime.enabled = true;
        // Colour keys pair a value with a point in the lifetime from 0 to 1; the alpha keys below
        // fade from 1 at birth to 0 at death.
        ps.colorOverLifetime.color.colorKeys = {{Color::red(), 0}, {Color::blue(), 1}};
        ps.colorOverLifetime.color.alphaKeys = {{1, 0}, {0, 1}};
        ps.sizeOverLifetime.enabled = true;
        ps.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    });
    ps->Emit(1);
    const Particle& born = ps->particles()[0];
    // The modules already apply at emission, before any tick: white times red, and alpha 0.5 * 1.
    EXPECT_TRUE(Near(born.color, Color(1, 0, 0, 0.5f)));
    EXPECT_FLOAT_EQ(born.size, 2);
    Tick(2, 0.25f);
    // Half of the 1 s lifetime has passed. The curve is at 0.5, so size is 2 * 0.5 = 1, and alpha
    // is the start's 0.5 times the gradient's 0.5.
    const Particle& half = ps->particles()[0];
    EXPECT_TRUE(Near(half.color, Color(0.5f, 0, 0.5f, 0.25f)));  // start colour times the gradient
    EXPECT_FLOAT_EQ(half.size, 1);
    // The start colour must stay as it was at birth, because it is the base the gradient is
    // multiplied with.
    EXPECT_EQ(half.startColor, Color(1, 1, 1, 0.5f));
}

TEST_F(ParticleSimulationTest, GravityPullsParticlesDown) {
    ParticleSystem* ps = Make([](ParticleSystem& ps) {
        EmitOnly(ps);
        ps.main.startSpeed = 0;
        ps.main.gravityModifier = 2;
        ps.main.startLifetime = 10;
    });
    // A quarter turn about z makes local down point along world +x, so gravity applied along the
    // wrong axes would show up as sideways motion.
    ps->transform().SetLocalEulerAngles({0, 0, 90});  // gravity stays world-down in local space too
    ps->Emit(1);
    Tick(4, 0.25f);
    const Particle& p = ps->particles()[0];
    // The velocity is stored in the system's local space and is rotated into the world first.
    // After 4 * 0.25 = 1 s from rest, speed equals the acceleration, 2 * 9.81.
    EXPECT_TRUE(Near(ps->transform().rotation() * p.velocity, Vector3(0, -2 * 9.81f, 0), 1e-4f));
    EXPECT_LT(ps->WorldPosition(p).y, 0);
}

TEST_F(ParticleSimulationTest, LocalParticlesMoveWithTheirObjectAndWorldOnesStay) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem* ps = Make([&](ParticleSystem& ps) {
            EmitOnly(ps);
            ps.main.simulationSpace = space;
            ps.main.startSpeed = 0;
            // Without a shape or start speed the particle is born at the object's origin and does
            // not move by itself, so its world x can only be where the object was at emission (1)
            // or where it is now (5).
            ps.shape.enabled = false;
        });
        ps->transform().localPosition = {1, 0, 0};
        ps->Emit(1);
        ps->transform().localPosition = {5, 0, 0};
        world.Tick(0.1f);
        const float expectedX = space == ParticleSystemSimulationSpace::Local ? 5 : 1;
        EXPECT_FLOAT_EQ(ps->WorldPosition(ps->particles()[0]).x, expectedX) << static_cast<int>(space);
        world.DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleSimulationTest, ShapesPlaceAndAimTheirParticles) {
    struct Case {
        ParticleSystemShapeType shape;
        const char* label;
    };
    for (const Case& c : {Case{ParticleSystemShapeType::Sphere, "sphere"}, Case{ParticleSystemShapeType::Cone, "cone"},
                          Case{ParticleSystemShapeType::Box, "box"}}) {
        ParticleSystem* ps = Make([&](ParticleSystem& ps) {
            EmitOnly(ps);
            ps.main.startSpeed = 1;
            ps.shape.shapeType = c.shape;
            ps.shape.radius = 2;
            ps.shape.angle = 30;
            // The box size is its full extent, hence the limits of 1, 2 and 3 on each side of the
            // centre further down.
            ps.shape.boxSize = {2, 4, 6};
        });
        // Enough draws that one lands near the rim of the cone; the fixed seed of ParticleWorld
        // keeps the outcome the same in every run.
        ps->Emit(300);
        float widestConeAngle = 0;
        for (const Particle& p : ps->particles()) {
            const Vector3 at = p.position;
            const Vector3 dir = p.velocity;
            // With a start speed of 1 the velocity has unit length, so the checks below can treat
            // it as a direction.
            ASSERT_NEAR(dir.magnitude(), 1, 1e-4f) << c.label;
            switch (c.shape) {
                case ParticleSystemShapeType::Sphere:
                    ASSERT_LE(at.magnitude(), 2 + 1e-4f);
                    ASSERT_NEAR(Vector3::Angle(at, dir), 0, 0.1f);  // straight out from the centre
                    break;
                case ParticleSystemShapeType::Cone:
                    // The cone emits from a flat disc of radius 2 in its z = 0 plane; only the
                    // directions spread.
                    ASSERT_EQ(at.z, 0);
                    ASSERT_LE(at.xy().magnitude(), 2 + 1e-4f);
                    widestConeAngle = std::max(widestConeAngle, Vector3::Angle(Vector3::forward(), dir));
                    break;
                case ParticleSystemShapeType::Box:
                    ASSERT_TRUE(std::fabs(at.x) <= 1 && std::fabs(at.y) <= 2 && std::fabs(at.z) <= 3);
                    ASSERT_EQ(dir, Vector3::forward());
                    break;
            }
        }
        if (c.shape == ParticleSystemShapeType::Cone) {
            EXPECT_LE(widestConeAngle, 30 + 1e-3f);
            EXPECT_GT(widestConeAngle, 25);  // the spread does reach out towards the rim
        }
        world.DestroyImmediate(&ps->gameObject());
    }
}

TEST_F(ParticleSimulationTest, RandomStartValuesStayInTheirRangesAndRepeatWithTheSeed) {
    auto draw = [this] {
        // Seeding again inside the lambda starts both draws from the same random state, whatever
        // was drawn before.
        Random::InitState(42);
        ParticleSystem* ps = Make([](ParticleSystem& ps) {
            EmitOnly(ps);
            ps.main.startLifetime = {1, 2};
            ps.main.startSize = {0.5f, 0.75f};
        });
        ps->Emit(50);
        // Has to be a copy, because the system that owns the particles is destroyed before the
        // lambda returns.
        std::vector<Particle> drawn = ps->particles();
        world.DestroyImmediate(&ps->gameObject());
        return drawn;
    };
    const std::vector<Particle> first = draw();
    const std::vector<Particle> second = draw();
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_TRUE(first[i].startLifetime >= 1 && first[i].startLifetime <= 2);
        ASSERT_TRUE(first[i].startSize >= 0.5f && first[i].startSize <= 0.75f);
        ASSERT_EQ(first[i].position, second[i].position);
        ASSERT_EQ(first[i].startLifetime, second[i].startLifetime);
    }
}

}  // namespace
}  // namespace engine
