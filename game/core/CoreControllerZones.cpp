#include "game/core/CoreController.h"
#include "game/core/LevelBuilder.h"
#include "game/creature/Eatable.h"
#include "game/creature/Tongue.h"

// The controller's side of level construction and zone progression: building the level at
// warm-up, waking the zones within reach, and moving on from zone to zone.

namespace game {

void CoreController::CreateLevel() { LevelBuilder(*this).CreateLevel(); }

void CoreController::ActivateReachableZones() {
    if (!CurrentLevel || !CurrentZone) return;
    const float reach = CurrentZone->transform().position().z + RankDef.maxTongueLenght + FireModeAddLenght() +
                        safeZoneActivationDist;
    for (const auto& zone : CurrentLevel->zones) {
        if (zone && zone->transform().position().z <= reach) zone->Activate();
    }
}

bool CoreController::HasNonSkippableEmptyZoneAfter(const Zone* startZone) const {
    const Zone* zone = startZone;
    while (zone && zone->skipJump) zone = CurrentLevel ? CurrentLevel->GetNextZone(zone) : nullptr;
    return zone && zone->CheckEmpty();
}

int32_t CoreController::CountLeftToEat() const {
    int32_t left = 0;
    if (CurrentLevel) {
        for (const auto& zone : CurrentLevel->zones) {
            if (zone && !zone->optional) left += zone->GoodLeft();
        }
    }
    return left;
}

void CoreController::CheckNextZone() {
    // One call may pass several zones: a skipped zone goes together with the zone after it.
    while (NextZone && NextZone->CheckEmpty() && HasNonSkippableEmptyZoneAfter(NextZone.get())) {
        currentZoneIdx += 1;
        NextZone->SetCleared();
        CurrentZone = NextZone;
        NextZone = CurrentLevel->GetNextZone(CurrentZone.get());
        if (NextZone) {
            NextZone->SetNext();
            if (NextZone->throwTarget) {
                NextZone->throwTarget->Init(MaxToEat);
                PrepareThrowing();
            }
        }
        JumpCreatureTo(*CurrentZone);
    }
    ActivateReachableZones();
}

}  // namespace game
