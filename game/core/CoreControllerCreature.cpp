/*
 * Puts a pooled creature on the current zone, wires its events to the scoring handlers and
 * forwards touches and game-flow calls to it. CreateLevel must run before CreateEater, because it
 * sets the zone the creature stands on. currentEater_ is the shared link: it is null when no
 * creature is in play, so the forwarding calls test it first and then do nothing.
 */
#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "game/target/WeaponDef.h"
#include "toolkit/pooling/PoolsManager.h"

// The controller's calls into the creature, its tongue and the camera: creating the creature at
// warm-up and after a continue, the touches, and what the rest of the game flow asks of them.

namespace game {

void CoreController::CreateEater() {
    auto* prefab = dynamic_cast<Eater*>(eaterPrefab_.get());
    if (!prefab || !currentZone_ || !coreDef) {
        engine::Log::Error(prefab ? "CreateEater needs a current zone and a coreDef"
                                  : "CoreController has no creature template to create",
                           this);
        return;
    }
    Eater* eater = toolkit::PoolsManager::InstantiatePrefab(prefab, instanceCont.get());
    if (!eater) return;
    currentEater_ = eater;
    // A zone without an eaterPos places the creature at the zone's own transform.
    const engine::Transform* spot = currentZone_->eaterPos ? currentZone_->eaterPos.get() : &currentZone_->transform();
    eater->transform().SetPositionAndRotation(spot->position(), spot->rotation());
    eater->gameObject().SetActive(true);
    // The cast yields null when no weapon is set or it is not a WeaponDef, and Setup then receives
    // that null.
    eater->Setup(*coreDef, dynamic_cast<WeaponDef*>(weaponDef_.get()), *currentZone_);

    eater->onThrowEnd.AddListener(this, [this] { OnThrowEnd(); });
    if (Tongue* tongue = eater->tongue.get()) {
        tongue->onRollingOut.AddListener(this, [this] { OnEatRollingOut(); });
        tongue->onRolledIn.AddListener(this, [this] { OnEatEnd(); });
        tongue->onRollingIn.AddListener(this, [this] { OnEatRollingIn(); });
        if (tongue->nearMiss) tongue->nearMiss->onNearMissed.AddListener(this, [this](Eatable& e) { OnNearMissed(e); });
    }
    eater->OnFireChanged.AddListener(this, [this] { onFireChange.Invoke(); });
    // SetRank may have run before this creature existed, so the stored rank is handed over here.
    PassRankToCreature();
    if (camController) camController->target = &eater->transform();
}

void CoreController::RemoveDeadEater() {
    if (!currentEater_) return;
    // Inactive at once: its tongue may still be rolling in this frame, and nothing it brings back
    // belongs to the new creature's game.
    currentEater_->gameObject().SetActive(false);
    // Carried pooled objects go back first, while they are still children of the creature;
    // released after it, they would enter the pool along with it.
    toolkit::PoolsManager::ReleaseAllPooledChildren(currentEater_->transform());
    toolkit::PoolsManager::ReleaseObject(&currentEater_->gameObject());
    currentEater_ = nullptr;
}

void CoreController::StartEat(engine::Vector3 point) {
    // After the last zone there is no next zone, so touches do nothing.
    if (!nextZone_ || !currentEater_) return;
    if (nextZone_->throwTarget) {
        currentEater_->StartThrowing();
    } else {
        currentEater_->StartEat(point);
    }
}

void CoreController::StopEat() {
    if (currentEater_) currentEater_->StopEat();
}

// Without a creature this is false, which keeps GameUpdate from ending the level.
bool CoreController::CreatureIdle() const { return currentEater_ && currentEater_->Idle(); }

void CoreController::UpdateZonesAligned() {
    if (!currentLevel_ || !currentEater_ || !currentEater_->tongue) return;
    const engine::Vector3 tongueRoot = currentEater_->tongue->transform().position();
    for (const auto& zone : currentLevel_->zones) {
        if (zone) zone->UpdateAligned(tongueRoot);
    }
}

void CoreController::KeepCreatureOnFire() {
    // OnEatEnd puts the fire out when the gauge is not full; the next frame lights it again here.
    if (currentEater_ && !currentEater_->OnFire) currentEater_->SetOnFire(true);
}

void CoreController::PassRankToCreature() {
    if (currentEater_) currentEater_->SetRank(rankIdx_, rankDef_, visualRankIdx_);
}

void CoreController::ResetCamera() {
    if (camController) camController->Reset();
}

void CoreController::CameraVictory() {
    if (camController) camController->Victory();
}

void CoreController::JumpCreatureTo(Zone& zone) {
    if (currentEater_) currentEater_->JumpTo(zone);
}

void CoreController::PrepareThrowing() {
    if (currentEater_) currentEater_->InitThrowing(maxToEat_);
    if (camController) camController->Throwing();
}

// Added whether or not the creature is on fire: zone z 20, tongue 8, this 4 and margin 10 wake
// zones up to z 42.
float CoreController::FireModeAddLenght() const { return coreDef ? coreDef->tongueDef.fireModeAddLenght : 0.0f; }

}  // namespace game
