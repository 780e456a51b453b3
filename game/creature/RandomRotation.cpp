#include "game/creature/RandomRotation.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace game {

void RandomRotation::Awake() {
    // Cosmetic: the engine's shared source, not the level generator, so levels replay the same.
    const int step = stepCount > 0 ? engine::Random::Range(0, stepCount) : 0;
    const float heading = stepCount > 0 ? static_cast<float>((360 / stepCount) * step) : 0.0f;
    engine::Vector3 euler = transform().localEulerAngles();
    euler.y = heading;
    transform().SetLocalEulerAngles(euler);
}

}  // namespace game
