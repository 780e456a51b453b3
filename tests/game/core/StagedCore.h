#pragma once
#include "game/core/CoreController.h"

namespace coretest {

// The real controller, whose state a test may set to stage a moment of a level for a screen or a
// rule, and read what the controller was handed: a score, a gauge, the creature in play, the zone
// ahead, a state of the game, the selected skin and weapon.
class StagedCore : public game::CoreController {
public:
    using CoreController::currentEater_;
    using CoreController::currentLevelDef_;
    using CoreController::currentLevelStats_;
    using CoreController::currentZoneIdx_;
    using CoreController::eaterPrefab_;
    using CoreController::fireScore_;
    using CoreController::maxToEat_;
    using CoreController::nextZone_;
    using CoreController::remainingToEat_;
    using CoreController::score_;
    using CoreController::weaponDef_;

    void EnterState(GameStateType& state) { gameStateMachine_.SetState(&state); }
};

}  // namespace coretest
