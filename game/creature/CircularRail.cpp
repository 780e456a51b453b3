/*
 * Gives each item a slot on a circle in the rail's local space, then turns the rail's own
 * transform every physics step. Apply sets the slots; FixedUpdate only changes the angle and the
 * rail's rotation.
 */
#include "game/creature/CircularRail.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

void CircularRail::Awake() {
    currentAngleDeg = 0;
    if (deltaAngle > 0) {
        // Rounded down to whole slots: 45 degrees gives 8, and 50 gives 7.
        elemMax = static_cast<int32_t>(360.0f / deltaAngle);
    } else {
        engine::Log::Warning("CircularRail " + gameObject().name + " needs a positive deltaAngle", this);
    }
}

void CircularRail::Apply() {
    for (const auto& eatable : content) {
        if (!eatable || !eatable->railElem) continue;
        // With all offsets 0, deltaAngle 90 and radius 2, index 1 lies at 90 degrees, local (0, 0,
        // 2).
        const float degrees = initDelta + currentAngleDeg + deltaAngle * static_cast<float>(eatable->railElem->railIndex);
        const float a = degrees * engine::Mathf::Deg2Rad;
        const engine::Vector3 local(radius * std::cos(a), 0, radius * std::sin(a));
        engine::Transform& t = eatable->transform();
        t.localPosition = local;
        t.localRotation = engine::Quaternion::LookRotation(local, engine::Vector3::up());
    }
}

void CircularRail::OnReset() {
    Rail::OnReset();
    // The angle is not a reflected field, so it is cleared here by hand.
    currentAngleDeg = 0;
    transform().localRotation = engine::Quaternion::identity();
}

void CircularRail::FixedUpdate() {
    if (followTargetRotation) {
        // Set outright, not added up: a target heading of 30 degrees gives -30.
        currentAngleDeg = -followTargetRotation->eulerAngles().y;
    } else {
        currentAngleDeg += speed * engine::Time::deltaTime;
    }
    transform().localRotation = engine::Quaternion::Euler(0, currentAngleDeg, 0);
}

}  // namespace game
