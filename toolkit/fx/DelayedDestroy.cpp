/*
 * Counts an object's remaining time down each frame and gives it back through PoolsManager once
 * none is left.
 */
#include "toolkit/fx/DelayedDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "toolkit/pooling/PoolsManager.h"

namespace toolkit {

void DelayedDestroy::Update() {
    remainingDelay -= unscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (remainingDelay <= 0) PoolsManager::ReleaseObject(&gameObject());
}

}  // namespace toolkit
