#include "game/bot/EatableTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/core/Level.h"
#include "game/core/Zone.h"
#include "game/creature/CircularRail.h"
#include "game/creature/Deadly.h"

namespace game {
namespace {

// A sample further than this from the one before is another item (a pooled one handed out
// again) rather than a fast one.
constexpr float kJumpDistance = 2.0f;

float CatchRadius(const Eatable& eatable) {
    if (!eatable.collider) return 0.5f;
    const engine::ColliderShape shape = eatable.collider->WorldShape(eatable.transform().lossyScale());
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        return std::max({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    }
    return shape.radius;
}

float WrapAngle(float radians) {
    const float turn = 2 * engine::Mathf::PI;
    return radians - turn * std::round(radians / turn);
}

}  // namespace

engine::Vector3 TrackedEatable::PositionAt(float gameTime) const {
    const float ahead = gameTime - sampleTime;
    if (!turning) return position + velocity * ahead;
    const engine::Vector3 offset = position - centre;
    const float radius = std::hypot(offset.x, offset.z);
    const float a = angle + angularSpeed * ahead;
    return centre + centreVelocity * ahead + engine::Vector3(radius * std::cos(a), offset.y, radius * std::sin(a));
}

const TrackedEatable* EatableTracker::Find(const Eatable& eatable) const {
    const auto it = index_.find(eatable.GetInstanceID());
    return it != index_.end() ? &items_[it->second] : nullptr;
}

void EatableTracker::Update(const Level* level) {
    if (!level) {
        Clear();
        return;
    }
    const bool stepped = engine::Time::fixedTime != lastStepTime_;
    lastStepTime_ = engine::Time::fixedTime;
    std::vector<TrackedEatable> items;
    std::unordered_map<int32_t, size_t> index;
    for (const auto& zone : level->zones) {
        if (!zone) continue;
        for (const auto& ref : zone->eatables) {
            Eatable* eatable = ref.get();
            if (!eatable || eatable->Catched || eatable->Eaten || eatable->destroyed) continue;
            const auto before = index_.find(eatable->GetInstanceID());
            const TrackedEatable* previous = before != index_.end() ? &items_[before->second] : nullptr;
            TrackedEatable item = previous ? *previous : TrackedEatable{};
            item.eatable = eatable;
            item.zoneName = zone->gameObject().name;
            item.type = eatable->Type;
            item.deadly = eatable->GetComponent<Deadly>() != nullptr;
            item.catchable = eatable->collider && eatable->collider->enabled();
            item.radius = CatchRadius(*eatable);
            if (stepped || !previous) Sample(item, previous);
            index.emplace(eatable->GetInstanceID(), items.size());
            items.push_back(std::move(item));
        }
    }
    items_.swap(items);
    index_.swap(index);
}

void EatableTracker::Sample(TrackedEatable& item, const TrackedEatable* before) {
    const Eatable& eatable = *item.eatable;
    item.sampleTime = engine::Time::fixedTime;
    item.position = eatable.transform().position();
    const auto* rail = dynamic_cast<const CircularRail*>(eatable.group.get());
    item.turning = rail != nullptr;
    const engine::Vector3 centre = rail ? rail->transform().position() : engine::Vector3();
    const engine::Vector3 offset = item.position - centre;
    const float angle = std::atan2(offset.z, offset.x);

    const float dt = before ? item.sampleTime - before->sampleTime : 0.0f;
    const bool sameItem = before && (item.position - before->position).magnitude() < kJumpDistance;
    if (dt > 0 && sameItem) {
        item.velocity = (item.position - before->position) / dt;
        item.centreVelocity = (centre - before->centre) / dt;
        item.angularSpeed = before->turning == item.turning ? WrapAngle(angle - before->angle) / dt : 0.0f;
    } else if (!sameItem) {
        item.velocity = engine::Vector3();
        item.centreVelocity = engine::Vector3();
        item.angularSpeed = 0;
    }
    item.centre = centre;
    item.angle = angle;
}

}  // namespace game
