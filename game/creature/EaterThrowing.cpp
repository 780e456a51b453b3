#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/AnimatorNames.h"
#include "game/core/CoreDef.h"
#include "game/creature/Eater.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"
#include "game/target/Throwed.h"
#include "toolkit/pooling/PoolsManager.h"

// The creature's side of the final target: a held finger throws the weapon again and again, once
// per throw granted, and the creature shrinks back through its size states as the throws run out.

namespace game {

void Eater::InitThrowing(int32_t count) {
    totalToThrow = count;
    RemainingToThrow = count;
    startThrowStateIdx = CurrentStateIndex;
}

void Eater::StartThrowing() {
    if (!Idle()) return;
    SetTongueOut(true);
    if (RemainingToThrow <= 0) return;
    // Worked out once per creature: a run that is paused and resumed keeps its pace.
    if (autoThrowDelay < 0 && coreDef) autoThrowDelay = coreDef->throwDuration / static_cast<float>(RemainingToThrow);
    isThrowing = true;
    nextThrowTime = engine::Time::time;
}

void Eater::StopThrowing() {
    if (!isThrowing) return;
    SetTongueOut(false);
    isThrowing = false;
}

void Eater::UpdateThrowing() {
    // A long frame can let several throws leave at once.
    while (isThrowing && engine::Time::time >= nextThrowTime) {
        Throw();
        nextThrowTime += std::max(autoThrowDelay, 0.0f);
        if (RemainingToThrow > 0) continue;
        isThrowing = false;
        onThrowEnd.Invoke();
        SetTongueOut(false);
    }
}

void Eater::Throw() {
    SetTrigger(Anim::Eat);
    const int32_t stateBefore = CurrentStateIndex;
    if (coreDef) {
        const bool newEnviro = FeatureActive(Features::FEAT_NEW_ENVIRO);
        const auto& prefab = newEnviro ? coreDef->throwedPrefabNew : coreDef->throwedPrefab;
        if (Throwed* throwed = toolkit::PoolsManager::InstantiatePrefab(prefab, transform().parent())) {
            throwed->gameObject().SetActive(true);
            throwed->Setup(*coreDef, transform(), OnFire);
            throwed->OnHitObstacle.AddListener(this, [this] {
                if (OnFire) SetOnFire(false);
            });
        }
    }
    RemainingToThrow -= 1;
    if (stateBefore <= 0) return;
    const int32_t stateCount = coreDef ? static_cast<int32_t>(coreDef->eaterStates.size()) : 0;
    const int32_t step = std::max(1, totalToThrow / (startThrowStateIdx + 1));
    const int32_t target = std::clamp(RemainingToThrow / step - 1, 0, std::max(stateCount - 1, 0));
    if (target == CurrentStateIndex) return;
    // Set first, so SetState sees no change and shrinks smoothly, without a state-up effect.
    CurrentStateIndex = target;
    SetState(target);
}

}  // namespace game
