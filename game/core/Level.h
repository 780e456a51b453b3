#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

class Zone;

// The chain of zones of one level, in the order the creature passes them.
class Level : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(Level, engine::Behaviour)
public:
    std::vector<engine::Ref<Zone>> zones;

    void Setup() {}
    void AddZone(Zone& zone) { zones.emplace_back(&zone); }
    // The zone after `current`; none after the last, and none (with an error) for a stranger.
    Zone* GetNextZone(const Zone* current) const;

    // A level handed out again starts without the zones of its earlier use.
    void OnReset() override { zones.clear(); }
    // Its zones go back with it.
    void OnRelease() override;
};

}  // namespace game
