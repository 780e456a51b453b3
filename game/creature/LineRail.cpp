#include "game/creature/LineRail.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

float LineRail::X(float v) const {
    if (lenght == 0) return 0;
    const float w = engine::Mathf::PingPong(v, lenght);
    return speed > 0 ? w : lenght - w;
}

engine::Vector3 LineRail::PointAt(float x) const {
    const float along = lenght != 0 ? x / lenght : 0;
    return transform().TransformPoint(engine::Vector3(x, yCurve.Evaluate(along), 0));
}

void LineRail::FixedUpdate() {
    currentState += speed * engine::Time::deltaTime;
    Layout();
}

void LineRail::Layout() {
    for (const auto& eatable : content) {
        if (!eatable || !eatable->railElem) continue;
        const float v = initDelta + currentState + elemDeltaX * static_cast<float>(eatable->railElem->railIndex);
        engine::Transform& t = eatable->transform();
        const engine::Vector3 position = PointAt(X(v));
        t.SetPosition(position);
        if (eatable->alignToRail) {
            const engine::Vector3 d = PointAt(X(v + kSlopeProbe)) - position;
            const engine::Vector3 forward = engine::Vector3::forward();
            t.SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::Cross(forward, d)));
        }
    }
}

}  // namespace game
