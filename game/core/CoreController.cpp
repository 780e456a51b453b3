#include "game/core/CoreController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Saturating.h"
#include "engine/physics/Physics.h"
#include "toolkit/random/RandomStreams.h"
#include "toolkit/haptics/VibrationManager.h"
#include "toolkit/pooling/PoolsManager.h"

namespace game {
namespace {

// Pooled clones go back to their pools; whatever else is left directly under the container goes.
void ClearContainer(engine::Transform* container) {
    if (!container) return;
    toolkit::PoolsManager::ReleaseAllPooledChildren(*container);
    engine::World* world = container->world();
    const std::vector<engine::Transform*> children = container->children();
    for (engine::Transform* child : children) world->Destroy(&child->gameObject());
}

}  // namespace

engine::Prng CoreController::MakeLevelRandom() {
    // --seed replays a level sequence; otherwise every run builds different levels.
    return toolkit::RandomStreams::Generator(toolkit::RandomStream::Level);
}

void CoreController::Awake() {
    // Level construction moves many objects in one frame; they reach physics together at its next step.
    engine::Physics::autoSyncTransforms = false;
    BuildStates();
}

void CoreController::BuildStates() {
    GS_WARMUP.startAction = [this] { EnterWarmup(); };
    GS_STARTED.startAction = [] {};
    GS_STARTED.updateAction = [this] { GameUpdate(); };
    GS_STARTED.inputDownAction = [this](engine::Vector3 point) { StartEat(point); };
    GS_STARTED.inputUpAction = [this] { StopEat(); };
    GS_LEVEL_ENDED.startAction = [this] { OnLevelEnded(); };
    GS_GAME_OVER.startAction = [this] { OnGameOver(); };
}

void CoreController::Update() { gameStateMachine_.Update(); }

void CoreController::Warmup() { gameStateMachine_.SetState(&GS_WARMUP); }

void CoreController::Go() {
    onGameStarted.Invoke();
    gameStateMachine_.SetState(&GS_STARTED);
}

void CoreController::Restart() {
    Warmup();
    Go();
}

void CoreController::Quit() { Warmup(); }

void CoreController::Continue() {
    // Counted again from the zones: food the dead creature caught has left its zone, and whether
    // it was swallowed after the death (when eating no longer counts) or goes with the dead
    // creature, a count kept through the death would keep the level from ever ending.
    RemoveDeadEater();
    remainingToEat_ = CountLeftToEat();
    CreateEater();
    gameStateMachine_.SetState(&GS_STARTED);
    onGameContinued.Invoke();
    continueCount_ += 1;
    CheckNextZone();
}

void CoreController::StartNextLevel() {
    levelIdx_ = engine::SaturatingAdd(levelIdx_, 1);
    gameStateMachine_.SetState(&GS_WARMUP);
}

void CoreController::SetRank(int32_t idx, const EaterRank* rankDef, int32_t visualRankIdx) {
    rankIdx_ = idx;
    // A rank beyond the table gives no reach rather than a dangling entry.
    rankDef_ = rankDef ? *rankDef : EaterRank{};
    visualRankIdx_ = visualRankIdx;
    PassRankToCreature();
}

void CoreController::SetLevelPrefabOverride(Level* level) {
    overrideLevelPrefab_ = level;
    Warmup();
    Go();
}

void CoreController::InputDown(engine::Vector3 point) {
    GameStateType* state = CurrentState();
    if (state && state->inputDownAction) state->inputDownAction(point);
}

void CoreController::InputMove(engine::Vector3 dir) {
    GameStateType* state = CurrentState();
    if (state && state->inputMoveAction) state->inputMoveAction(dir);
}

void CoreController::InputUp() {
    GameStateType* state = CurrentState();
    if (state && state->inputUpAction) state->inputUpAction();
}

float CoreController::CompletionRatio() const {
    if (!currentLevelDef_) return 0;
    // The first and the closing zones are not counted as progress. Short levels would divide by
    // one, zero or less: at least one zone is counted, and the ratio never passes the whole level.
    const int32_t counted = std::max(currentLevelDef_->zoneCount - 2, 1);
    return engine::Mathf::Clamp01(static_cast<float>(currentZoneIdx_) / static_cast<float>(counted));
}

void CoreController::EnterWarmup() {
    engine::Log::Info("Warm-up of level index " + std::to_string(levelIdx_), this);
    // Definitions edited on disk in development mode take effect here, for a whole new level.
    engine::AssetDatabase::Get().ApplyPendingReloads();
    engine::Time::timeScale = 1;
    Cleanup();
    continueCount_ = 0;
    score_ = 0;
    currentLevelStats_ = {};
    fireScore_ = 0;
    CreateLevel();
    CreateEater();
    onLevelStarted.Invoke();
    ResetCamera();
}

void CoreController::Cleanup() {
    ClearContainer(instanceCont.get());
    ClearContainer(bgCont.get());
    StopAllRoutines();
}

void CoreController::GameUpdate() {
    // The creature must have landed and pulled its tongue back: the last jump or shot may still be running.
    if (CreatureIdle() && remainingToEat_ <= 0 && !nextZone_) {
        gameStateMachine_.SetState(&GS_LEVEL_ENDED);
        CameraVictory();
    }
    UpdateZonesAligned();
    DecayFireGauge();
    if (forceFireModeReady_) KeepCreatureOnFire();
}

void CoreController::DecayFireGauge() {
    if (!coreDef) return;
    const auto full = static_cast<float>(coreDef->fireMaxScore);
    if (fireScore_ < full) fireScore_ = std::max(fireScore_ - coreDef->fireDecSpeed * engine::Time::deltaTime, 0.0f);
}

void CoreController::OnLevelEnded() {
    onGameEnded.Invoke();
    toolkit::VibrationManager::Vibrate(toolkit::VibrationType::BIG);
}

void CoreController::OnGameOver() { onGameOver.Invoke(); }

}  // namespace game
