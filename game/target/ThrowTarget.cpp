#include "game/target/ThrowTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/AnimatorNames.h"
#include "game/target/Throwed.h"
#include "toolkit/haptics/VibrationManager.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {

void ThrowTarget::Init(int32_t maxHit) { MaxHitCount = maxHit; }

void ThrowTarget::OnHit() {
    for (const auto& system : hitSystems) {
        if (system) system->Emit(hitEmitCount);
    }
}

void ThrowTarget::StartEnd() {
    if (anim) anim->SetTrigger(Anim::TargetEnd);
}

void ThrowTarget::Ended() {
    // A looping end clip calls again: the target breaks, and spills its coins, only once.
    if (Broken) return;
    Broken = true;
    onBreak.Invoke();
    toolkit::VibrationManager::Vibrate(toolkit::VibrationType::MEDIUM);
}

void ThrowTarget::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& thrown = other.gameObject();
    // A throw stopped by an obstacle earlier in the same physics step has already gone back.
    if (!thrown.GetComponent<Throwed>() || !thrown.activeInHierarchy()) return;
    HitCount += 1;
    toolkit::VibrationManager::Vibrate(toolkit::VibrationType::SMALL);
    toolkit::PoolsManager::ReleaseObject(&thrown);
    OnHit();
}

void ThrowTarget::OnAnimationEvent(std::string_view function) {
    if (function == "Ended") Ended();
}

void ThrowTarget::OnReset() {
    onBreak.RemoveAllListeners();
    Broken = false;
    HitCount = 0;
    MaxHitCount = 0;
}

}  // namespace game
