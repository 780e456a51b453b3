#include "game/core/ReleaseFromLevel.h"

#include "engine/core/Transform.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void ReleaseFromLevel(engine::GameObject& go) {
    auto* pooled = go.GetComponent<toolkit::PooledObject>();
    const bool managed = pooled && pooled->PoolId() != toolkit::PooledObject::kNoPool && toolkit::PoolsManager::Instance();
    if (managed) {
        if (pooled->Used()) toolkit::PoolsManager::ReleaseObject(&go);
        return;
    }
    // Destruction waits for the end of the frame; the level may be built again before then.
    go.SetActive(false);
    go.transform().SetParent(nullptr, false);
    engine::Object::Destroy(&go);
}

}  // namespace game
