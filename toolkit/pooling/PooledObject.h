#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

class PooledObjectListener;

// Marks a template as recycled by the PoolsManager, and tells a clone which pool it belongs to.
class PooledObject : public engine::Behaviour {
    GOBBLER_OBJECT(PooledObject, engine::Behaviour, poolId, used)
public:
    static constexpr int32_t kNoPool = -1;

    int32_t PoolId() const { return poolId; }
    bool Used() const { return used; }
    // Whether the current hand-out is not the clone's first: a first one is the template as it is.
    bool HandedOutBefore() const { return handOuts_ > 1; }

    // Hand-out and give-back: the flag, then every listener of the object's tree.
    void Use();
    void Release();
    void AddToPool(int32_t id) { poolId = id; }
    void RemoveFromPool() { poolId = kNoPool; }

    void OnDestroy() override;

private:
    void TellListeners(void (PooledObjectListener::*call)());

    int32_t poolId = kNoPool;
    bool used = true;
    int32_t handOuts_ = 0;
};

}  // namespace toolkit
