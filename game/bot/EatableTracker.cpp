/*
 * Rebuilds the list of live eatables every frame and estimates how each one moves from its last
 * two physics samples. Update swaps the lists, matches each eatable to its former entry by
 * instance id and copies that entry forward, then Sample refreshes the motion if a physics step
 * has passed. PositionAt later extrapolates from that sample, on a line or round a rail's centre.
 */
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
constexpr size_t kItemRoom = 512;

float CatchRadius(const Eatable& eatable) {
    if (!eatable.collider) return 0.5f;
    const engine::ColliderShape shape = eatable.collider->WorldShape(eatable.transform().lossyScale());
    // A box counts as a ball of its longest half side: half extents 0.2, 0.6 and 0.3 give 0.6.
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        return std::max({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    }
    return shape.radius;
}

// Brings a difference of angles to the short way round: from 3.1 to -3.1 is -6.2, which becomes
// about 0.08 instead of nearly a full turn backwards.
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
    // The circle is flat: the radius comes from x and z alone, the height over the centre stays as
    // sampled, and the centre's own drift is added.
    return centre + centreVelocity * ahead + engine::Vector3(radius * std::cos(a), offset.y, radius * std::sin(a));
}

const TrackedEatable* EatableTracker::Find(const Eatable& eatable) const {
    for (const TrackedEatable& item : items_) {
        if (item.instanceId == eatable.GetInstanceID()) return &item;
    }
    return nullptr;
}

const TrackedEatable* EatableTracker::Previous(int32_t instanceId, size_t& cursor) const {
    const size_t count = previous_.size();
    for (size_t k = 0; k < count; ++k) {
        // The search wraps, so a cursor one past the end starts again at the front. With A, B, C
        // last frame and B now eaten, C is found on the second try. An empty list never reaches
        // the modulo.
        const size_t at = (cursor + k) % count;
        if (previous_[at].instanceId != instanceId) continue;
        cursor = at + 1;
        return &previous_[at];
    }
    return nullptr;
}

// A long level's worth from the start, so the lists do not grow during play.
EatableTracker::EatableTracker() {
    items_.reserve(kItemRoom);
    previous_.reserve(kItemRoom);
}

void EatableTracker::Update(const Level* level) {
    if (!level) {
        Clear();
        return;
    }
    const bool stepped = engine::Time::fixedTime != lastStepTime_;
    lastStepTime_ = engine::Time::fixedTime;
    previous_.swap(items_);
    items_.clear();
    size_t cursor = 0;
    for (const auto& zoneRef : level->zones) {
        Zone* zone = zoneRef.get();
        if (!zone) continue;
        for (const auto& ref : zone->eatables) {
            Eatable* eatable = ref.get();
            if (!eatable || eatable->Catched || eatable->Eaten || eatable->destroyed) continue;
            const TrackedEatable* previous = Previous(eatable->GetInstanceID(), cursor);
            // Copying the old entry keeps its sample and speeds on frames without a step.
            // `previous` points into the other list, so growing this one leaves it valid.
            TrackedEatable& item = items_.emplace_back(previous ? *previous : TrackedEatable{});
            item.eatable = eatable;
            item.instanceId = eatable->GetInstanceID();
            item.zone = zone;
            item.type = eatable->Type;
            item.deadly = eatable->GetComponent<Deadly>() != nullptr;
            item.catchable = eatable->collider && eatable->collider->enabled();
            item.radius = CatchRadius(*eatable);
            // A new item is sampled at once, even between steps, so that it has a position; its
            // speeds stay zero until a later step.
            if (stepped || !previous) Sample(item, previous);
        }
    }
}

void EatableTracker::Sample(TrackedEatable& item, const TrackedEatable* before) {
    const Eatable& eatable = *item.eatable;
    item.sampleTime = engine::Time::fixedTime;
    item.position = eatable.transform().position();
    const auto* rail = engine::ComponentAs<CircularRail>(eatable.group.get());
    item.turning = rail != nullptr;
    const engine::Vector3 centre = rail ? rail->transform().position() : engine::Vector3();
    const engine::Vector3 offset = item.position - centre;
    const float angle = std::atan2(offset.z, offset.x);

    const float dt = before ? item.sampleTime - before->sampleTime : 0.0f;
    const bool sameItem = before && (item.position - before->position).magnitude() < kJumpDistance;
    if (dt > 0 && sameItem) {
        item.velocity = (item.position - before->position) / dt;
        item.centreVelocity = (centre - before->centre) / dt;
        // An angle taken round another centre cannot be compared, so getting on or off a rail
        // gives no turning speed for this sample.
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
