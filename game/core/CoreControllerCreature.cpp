#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "game/target/WeaponDef.h"
#include "toolkit/pooling/PoolsManager.h"

// The controller's calls into the creature, its tongue and the camera: creating the creature at
// warm-up and after a continue, the touches, and what the rest of the game flow asks of them.

namespace game {

void CoreController::CreateEater() {
    auto* prefab = dynamic_cast<Eater*>(eaterPrefab.get());
    if (!prefab || !CurrentZone || !coreDef) {
        engine::Log::Error(prefab ? "CreateEater needs a current zone and a coreDef"
                                  : "CoreController has no creature template to create",
                           this);
        return;
    }
    Eater* eater = toolkit::PoolsManager::InstantiatePrefab(prefab, instanceCont.get());
    if (!eater) return;
    CurrentEater = eater;
    const engine::Transform* spot = CurrentZone->eaterPos ? CurrentZone->eaterPos.get() : &CurrentZone->transform();
    eater->transform().SetPositionAndRotation(spot->position(), spot->rotation());
    eater->gameObject().SetActive(true);
    eater->Setup(*coreDef, dynamic_cast<WeaponDef*>(weaponDef.get()), *CurrentZone);

    eater->onThrowEnd.AddListener(this, [this] { OnThrowEnd(); });
    if (Tongue* tongue = eater->tongue.get()) {
        tongue->onRollingOut.AddListener(this, [this] { OnEatRollingOut(); });
        tongue->onRolledIn.AddListener(this, [this] { OnEatEnd(); });
        tongue->onRollingIn.AddListener(this, [this] { OnEatRollingIn(); });
        if (tongue->nearMiss) tongue->nearMiss->onNearMissed.AddListener(this, [this](Eatable& e) { OnNearMissed(e); });
    }
    eater->OnFireChanged.AddListener(this, [this] { onFireChange.Invoke(); });
    PassRankToCreature();
    if (camController) camController->target = &eater->transform();
}

void CoreController::RemoveDeadEater() {
    if (!CurrentEater) return;
    // Inactive at once: its tongue may still be rolling in this frame, and nothing it brings back
    // belongs to the new creature's game.
    CurrentEater->gameObject().SetActive(false);
    toolkit::PoolsManager::ReleaseAllPooledChildren(CurrentEater->transform());
    toolkit::PoolsManager::ReleaseObject(&CurrentEater->gameObject());
    CurrentEater = nullptr;
}

void CoreController::StartEat(engine::Vector3 point) {
    if (!NextZone || !CurrentEater) return;
    if (NextZone->throwTarget) {
        CurrentEater->StartThrowing();
    } else {
        CurrentEater->StartEat(point);
    }
}

void CoreController::StopEat() {
    if (CurrentEater) CurrentEater->StopEat();
}

bool CoreController::CreatureIdle() const { return CurrentEater && CurrentEater->Idle(); }

void CoreController::UpdateZonesAligned() {
    if (!CurrentLevel || !CurrentEater || !CurrentEater->tongue) return;
    const engine::Vector3 tongueRoot = CurrentEater->tongue->transform().position();
    for (const auto& zone : CurrentLevel->zones) {
        if (zone) zone->UpdateAligned(tongueRoot);
    }
}

void CoreController::KeepCreatureOnFire() {
    if (CurrentEater && !CurrentEater->OnFire) CurrentEater->SetOnFire(true);
}

void CoreController::PassRankToCreature() {
    if (CurrentEater) CurrentEater->SetRank(RankIdx, RankDef, VisualRankIdx);
}

void CoreController::ResetCamera() {
    if (camController) camController->Reset();
}

void CoreController::CameraVictory() {
    if (camController) camController->Victory();
}

void CoreController::JumpCreatureTo(Zone& zone) {
    if (CurrentEater) CurrentEater->JumpTo(zone);
}

void CoreController::PrepareThrowing() {
    if (CurrentEater) CurrentEater->InitThrowing(MaxToEat);
    if (camController) camController->Throwing();
}

float CoreController::FireModeAddLenght() const { return coreDef ? coreDef->tongueDef.fireModeAddLenght : 0.0f; }

}  // namespace game
