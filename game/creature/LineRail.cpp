/*
 * Turns a distance travelled into a place for each item on the line. FixedUpdate advances
 * currentState and calls Layout, which adds each item's slot offset, folds the sum into the line
 * with X and gets the height from PointAt. Positions are computed in world space and then
 * converted to the item's parent frame.
 */
#include "game/creature/LineRail.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

float LineRail::X(float v) const {
    if (lenght == 0) return 0;
    // With lenght 10, v = 13 folds back to 7; a negative speed mirrors that to 3.
    const float w = engine::Mathf::PingPong(v, lenght);
    return speed > 0 ? w : lenght - w;
}

engine::Vector3 LineRail::PointAt(const engine::Matrix4x4& railToWorld, float x) const {
    // The curve runs over 0..1, so x is divided by the length, with 0 standing in for a line of no
    // length.
    const float along = lenght != 0 ? x / lenght : 0;
    return railToWorld.MultiplyPoint3x4(engine::Vector3(x, yCurve.Evaluate(along), 0));
}

void LineRail::FixedUpdate() {
    currentState += speed * engine::Time::deltaTime;
    Layout();
}

void LineRail::Layout() {
    // The rail's frame and its items' parent frame are the same for every item: worked out once
    // per layout (the items sit below the rail, so placing them moves neither).
    const engine::Matrix4x4 railToWorld = transform().localToWorldMatrix();
    const engine::Transform* frame = nullptr;
    engine::Matrix4x4 worldToFrame;
    engine::Quaternion frameRotationInverse;
    for (const auto& eatable : content) {
        if (!eatable || !eatable->railElem) continue;
        // With initDelta 1, 4 units travelled and a spacing of 2, slot 3 gets v = 11.
        const float v = initDelta + currentState + elemDeltaX * static_cast<float>(eatable->railElem->railIndex);
        engine::Transform& t = eatable->transform();
        // Recomputed only when the parent differs from the previous item's; items without a parent
        // take the world values as they are.
        if (t.parent() && t.parent() != frame) {
            frame = t.parent();
            worldToFrame = frame->worldToLocalMatrix();
            frameRotationInverse = engine::Quaternion::Inverse(frame->rotation());
        }
        const engine::Vector3 position = PointAt(railToWorld, X(v));
        t.localPosition = t.parent() ? worldToFrame.MultiplyPoint3x4(position) : position;
        if (eatable->alignToRail) {
            const engine::Vector3 d = PointAt(railToWorld, X(v + kSlopeProbe)) - position;
            const engine::Vector3 forward = engine::Vector3::forward();
            // Keeps z on world forward and sets up at right angles to the slope: for d along +x
            // the cross product gives +y.
            const engine::Quaternion rotation = engine::Quaternion::LookRotation(forward, engine::Vector3::Cross(forward, d));
            t.localRotation = t.parent() ? frameRotationInverse * rotation : rotation;
        }
    }
}

}  // namespace game
