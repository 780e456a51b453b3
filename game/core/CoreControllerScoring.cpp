#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Saturating.h"
#include "game/core/CoreController.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eatable.h"
#include "toolkit/haptics/VibrationManager.h"

// Eating, scoring and fire mode: what every eaten item is worth, the bonuses paid at the end of a
// shot, the fire gauge and the end of the final target.

namespace game {
namespace {

using toolkit::VibrationManager;
using toolkit::VibrationType;

}  // namespace

int32_t CoreController::FireMaxScore() const { return coreDef ? coreDef->fireMaxScore : 0; }

bool CoreController::FireReady() const { return fireScore_ >= static_cast<float>(FireMaxScore()); }

int32_t CoreController::IncScore(int32_t inc, engine::Transform* obj, bool special) {
    const int32_t points = engine::SaturatingMul(inc, engine::SaturatingAdd(levelIdx_, 1));
    score_ = engine::SaturatingAdd(score_, points);
    // Fire mode earns no fire: the gauge stays below full, so the fire ends with the shot.
    if (!currentEater_ || !currentEater_->OnFire) fireScore_ += static_cast<float>(inc);
    onScore.Invoke(points, obj, special);
    return points;
}

void CoreController::OnEat(Eatable& eatable) {
    // Whatever falls into the mouth once the level is over changes nothing.
    if (CurrentState() != &GS_STARTED) return;
    const bool onFire = currentEater_ && currentEater_->OnFire;
    if (eatable.GetComponent<Deadly>()) {
        if (!onFire) {
            if (currentEater_) currentEater_->Die();
            gameStateMachine_.SetState(&GS_GAME_OVER);
        }
        VibrationManager::Vibrate(VibrationType::BIG);
        return;
    }
    VibrationManager::Vibrate(VibrationType::SMALL);
    if (eatable.Type == EatableType::CURRENCY) {
        onEatCurrency.Invoke(1, &eatable.transform(), false);
    } else if (eatable.Type == EatableType::GOOD && coreDef) {
        if (currentEater_) currentEater_->Score(coreDef->eatScore);
        IncScore(coreDef->eatScore, &eatable.transform(), false);
    }
    // Only the kinds the level counted are counted off.
    if (eatable.IsGood()) remainingToEat_ -= 1;
}

void CoreController::OnEatRollingOut() {
    if (coreDef) engine::Time::timeScale = coreDef->bulletTimeRation;
    pendingNearMiss_ = 0;
    if (bulletTimeFx) bulletTimeFx->StartBulletTime();
    if (!currentLevel_) return;
    for (const auto& zone : currentLevel_->zones) {
        if (zone) zone->InitTurn();
    }
}

void CoreController::OnEatRollingIn() {
    engine::Time::timeScale = 1;
    if (bulletTimeFx) bulletTimeFx->StopBulletTime();
}

void CoreController::OnNearMissed(Eatable&) {
    currentLevelStats_.nearMissCount += 1;
    pendingNearMiss_ += 1;
}

void CoreController::OnEatEnd() {
    if (CurrentState() != &GS_STARTED) return;
    CheckScore();
    CheckNextZone();
    // This is how fire mode ends: the shot is over and the gauge is not full again.
    if (!FireReady() && currentEater_) currentEater_->SetOnFire(false);
}

void CoreController::CheckScore() {
    if (!coreDef) return;
    int32_t count = 0;
    int32_t total = 0;
    int32_t zonePoints = coreDef->perfectZoneScore;
    if (currentLevel_) {
        for (const auto& zone : currentLevel_->zones) {
            if (!zone || !zone->PerfectTurn()) continue;
            zone->SpawnPerfect();
            onPerfectZone.Invoke(zone.get(), count);
            currentLevelStats_.perfectsZoneCount += 1;
            count += 1;
            total += zonePoints;
            zonePoints += coreDef->perfectComboInc;
        }
    }
    if (count > 0) onPerfectZones.Invoke(IncScore(total, nullptr, true), count);
    // Kept until the next shot starts.
    if (pendingNearMiss_ > 0) {
        onNearMissedScore.Invoke(IncScore(pendingNearMiss_ * coreDef->nearMissScore, nullptr, true), pendingNearMiss_);
    }
}

void CoreController::StartFire() {
    if (CurrentState() != &GS_STARTED || !FireReady() || !currentEater_) return;
    currentEater_->SetOnFire(true);
    fireScore_ = 0;
    VibrationManager::Vibrate(VibrationType::BIG);
}

void CoreController::SetFireModeReady() { fireScore_ = static_cast<float>(FireMaxScore()); }

void CoreController::OnThrowEnd() {
    if (!nextZone_ || !nextZone_->throwTarget) return;
    nextZone_->throwTarget->StartEnd();
    if (camController) camController->ThrowEnd();
}

void CoreController::OnBreakChest() {
    Zone* zone = nextZone_.get();
    if (zone && zone->throwTarget && zone->currencySpawner && coreDef) {
        const int32_t hits = zone->throwTarget->HitCount;
        // The burst's coins eat themselves after a moment; they are not part of the level's count.
        zone->currencySpawner->Spawn(*coreDef, hits, [this](Eatable& coin) {
            coin.DelayEat(coreDef->chestCurrencyEatDelay);
            engine::Ref<Eatable> eaten(&coin);
            coin.OnEaten.AddListener(this, [this, eaten] {
                if (eaten) onEatCurrency.Invoke(1, &eaten->transform(), false);
            });
        });
        if (hits == maxToEat_) onPerfectFinish.Invoke(IncScore(coreDef->perfectFinishScore, nullptr, true), 1);
    }
    // The broken target leaves its zone empty: the creature can move in and the level can end.
    CheckNextZone();
}

}  // namespace game
