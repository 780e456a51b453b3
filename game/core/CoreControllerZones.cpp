#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "game/core/LevelBuilder.h"
#include "game/creature/Eatable.h"
#include "game/creature/Tongue.h"

// The controller's side of level construction and zone progression: building the level at
// warm-up, waking the zones within reach, and moving on from zone to zone.

namespace game {

void CoreController::CreateLevel() {
    // A build that stops early leaves nothing of the previous level to play against.
    currentLevel_ = nullptr;
    currentZone_ = nullptr;
    nextZone_ = nullptr;
    remainingToEat_ = 0;
    maxToEat_ = 0;
    currentZoneIdx_ = 0;
    if (!coreDef) {
        engine::Log::Error("CoreController has no coreDef: no level to build", this);
        return;
    }
    const BuiltLevel built = LevelBuilder(*this, *coreDef, random_).CreateLevel();
    currentLevelDef_ = built.levelDef;
    currentLevel_ = built.level;
    currentZone_ = built.firstZone;
    nextZone_ = built.nextZone;
    remainingToEat_ = built.toEat;
    maxToEat_ = built.toEat;
    ActivateReachableZones();
}

void CoreController::ActivateReachableZones() {
    if (!currentLevel_ || !currentZone_) return;
    const float reach = currentZone_->transform().position().z + rankDef_.maxTongueLenght + FireModeAddLenght() +
                        safeZoneActivationDist;
    for (const auto& zone : currentLevel_->zones) {
        if (zone && zone->transform().position().z <= reach) zone->Activate();
    }
}

bool CoreController::HasNonSkippableEmptyZoneAfter(const Zone* startZone) const {
    const Zone* zone = startZone;
    while (zone && zone->skipJump) zone = currentLevel_ ? currentLevel_->GetNextZone(zone) : nullptr;
    return zone && zone->CheckEmpty();
}

int32_t CoreController::CountLeftToEat() const {
    int32_t left = 0;
    if (currentLevel_) {
        for (const auto& zone : currentLevel_->zones) {
            if (zone && !zone->optional) left += zone->GoodLeft();
        }
    }
    return left;
}

void CoreController::CheckNextZone() {
    // One call may pass several zones: a skipped zone goes together with the zone after it.
    while (nextZone_ && nextZone_->CheckEmpty() && HasNonSkippableEmptyZoneAfter(nextZone_.get())) {
        currentZoneIdx_ += 1;
        nextZone_->SetCleared();
        currentZone_ = nextZone_;
        nextZone_ = currentLevel_->GetNextZone(currentZone_.get());
        if (nextZone_) {
            nextZone_->SetNext();
            if (nextZone_->throwTarget) {
                nextZone_->throwTarget->Init(maxToEat_);
                PrepareThrowing();
            }
        }
        JumpCreatureTo(*currentZone_);
    }
    ActivateReachableZones();
}

}  // namespace game
