/*
 * Draws the random start values of new particles. A range yields one number, while a shape yields
 * a local position together with a direction. Both read the shared Random sequence, so an extra
 * draw here shifts every later one.
 */
#include "engine/particles/ParticleSystemModules.h"

#include "engine/math/Random.h"

namespace engine {

float FloatRange::Sample() const { return min == max ? min : Random::Range(min, max); }

void ParticleShapeModule::Sample(Vector3& position, Vector3& direction) const {
    // Box keeps this direction and sets only the position.
    position = Vector3::zero();
    direction = Vector3::forward();
    if (!enabled) return;
    switch (shapeType) {
        case ParticleSystemShapeType::Sphere: {
            const Vector3 p = Random::insideUnitSphere();
            position = p * radius;
            // A point exactly at the centre has no direction to normalize, so a random one stands
            // in.
            direction = p.sqrMagnitude() > 0 ? p.normalized() : Random::onUnitSphere();
            return;
        }
        case ParticleSystemShapeType::Cone: {
            // The tilt grows with the distance from the centre, so the rim flies out at `angle`.
            const Vector2 disc = Random::insideUnitCircle();
            const float a = Mathf::Clamp(angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
            position = Vector3(disc.x * radius, disc.y * radius, 0);
            // At `angle` 30 a rim draw of (1, 0) gives (0.5, 0, 0.87), 30 degrees off +z.
            direction = Vector3(disc.x * Mathf::Sin(a), disc.y * Mathf::Sin(a), Mathf::Cos(a)).normalized();
            return;
        }
        case ParticleSystemShapeType::Box:
            position = Vector3(Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                               Random::Range(-0.5f, 0.5f) * boxSize.z);
            return;
    }
}

}  // namespace engine
