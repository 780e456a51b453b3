#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/creature/Eatable.h"
#include "game/creature/EatableType.h"

namespace game {

class Level;
class Zone;

// One eatable as the bot has watched it: where it was at the latest physics step and how it was
// moving. Items on a turning rail are followed round the rail's centre, everything else in a
// straight line; both are good for the fraction of a second a shot lasts.
struct TrackedEatable {
    engine::Ref<Eatable> eatable;
    int32_t instanceId = 0;  // of the eatable
    engine::Ref<Zone> zone;
    float radius = 0.5f;      // of its catching volume, world units
    EatableType type = EatableType::GOOD;
    bool deadly = false;      // eating it kills the creature
    bool catchable = false;   // it has its collider: the tongue can take it
    float sampleTime = 0;     // game time of the latest sample
    engine::Vector3 position;
    engine::Vector3 velocity;  // world units per game second
    bool turning = false;      // rides a turning rail
    engine::Vector3 centre;    // the rail's centre at the latest sample
    engine::Vector3 centreVelocity;
    float angle = 0;         // radians round the centre, in the horizontal plane
    float angularSpeed = 0;  // radians per game second

    // Where it will be at the given game time if it keeps moving as it did.
    engine::Vector3 PositionAt(float gameTime) const;
};

// Watches every eatable of the level still in place. Rails and bodies move only at physics
// steps, so each item is sampled once per step; speeds measured per frame would read zero on
// frames without a step and far too fast in slow motion.
class EatableTracker {
public:
    EatableTracker();
    // Call once per frame.
    void Update(const Level* level);
    void Clear() { items_.clear(); }
    const std::vector<TrackedEatable>& Items() const { return items_; }
    const TrackedEatable* Find(const Eatable& eatable) const;

private:
    // This frame's and the last frame's items, swapped each frame: their room is kept.
    std::vector<TrackedEatable> items_;
    std::vector<TrackedEatable> previous_;
    float lastStepTime_ = -1;

    // The last frame's sample of the eatable, searched from `cursor` on: the zones list their
    // eatables in the same order every frame, so it is nearly always the one at the cursor.
    const TrackedEatable* Previous(int32_t instanceId, size_t& cursor) const;
    static void Sample(TrackedEatable& item, const TrackedEatable* before);
};

}  // namespace game
