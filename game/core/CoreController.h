#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Prng.h"
#include "engine/math/Saturating.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/core/CoreDef.h"
#include "game/core/CurrentLevelStats.h"
#include "game/core/Level.h"
#include "game/core/LevelDef.h"
#include "game/core/ObstacleDef.h"
#include "game/core/Zone.h"
#include "game/creature/BulletTimeFx.h"
#include "game/creature/CamController.h"
#include "game/creature/Eater.h"
#include "game/meta/EaterRank.h"
#include "game/meta/ISkinDefinition.h"
#include "game/meta/IWeaponDefinition.h"
#include "toolkit/fsm/FiniteStateMachine.h"
#include "toolkit/fsm/StateBase.h"

namespace game {

// Plays one level at a time: builds it at warm-up, runs the per-frame rules and the touches
// through the current game state, decides when the level is won or lost, offers one continue per
// level and raises the events the rest of the game listens to.
class CoreController : public engine::Behaviour {
    GOBBLER_OBJECT(CoreController, engine::Behaviour, camController, coreDef, instanceCont, bgCont, bulletTimeFx,
                   safeZoneActivationDist)
public:
    // A game state: enter, per-frame and leave actions, plus what a touch does in it.
    class GameStateType : public toolkit::StateBase<GameStateType> {
    public:
        std::function<void(engine::Vector3)> inputDownAction;
        std::function<void(engine::Vector3)> inputMoveAction;
        std::function<void()> inputUpAction;
    };
    // (zone, its position among the perfect zones of one check)
    using PerfectZoneEvent = engine::Event<Zone*, int32_t>;
    // (points, source transform or none, special flag)
    using ScoreEvent = engine::Event<int32_t, engine::Transform*, bool>;
    // (points, count)
    using SpecialScoreEvent = engine::Event<int32_t, int32_t>;

    engine::Ref<CamController> camController;  // the game camera's rig
    engine::Ref<CoreDef> coreDef;
    engine::Ref<engine::Transform> instanceCont;  // the level and the creature are built under it
    engine::Ref<engine::Transform> bgCont;        // the background props are built under it
    engine::Ref<BulletTimeFx> bulletTimeFx;       // the look of slow motion
    float safeZoneActivationDist = 10;            // extra reach when waking zones, world units

    engine::Event<> onGameStarted;
    engine::Event<> onGameContinued;
    engine::Event<> onLevelStarted;
    engine::Event<> onGameOver;
    engine::Event<> onGameEnded;
    engine::Event<> onFireChange;
    PerfectZoneEvent onPerfectZone;
    SpecialScoreEvent onPerfectZones;
    ScoreEvent onScore;
    ScoreEvent onEatCurrency;
    SpecialScoreEvent onNearMissedScore;
    SpecialScoreEvent onPerfectFinish;
    GameStateType GS_WARMUP;
    GameStateType GS_STARTED;
    GameStateType GS_LEVEL_ENDED;
    GameStateType GS_GAME_OVER;

    // The level in play, read by everyone and written only here.
    int32_t Score() const { return score_; }
    const engine::Ref<Level>& CurrentLevel() const { return currentLevel_; }  // built at the last warm-up
    const engine::Ref<Eater>& CurrentEater() const { return currentEater_; }  // the creature in play
    int32_t ContinueCount() const { return continueCount_; }
    int32_t MaxToEat() const { return maxToEat_; }
    int32_t RemainingToEat() const { return remainingToEat_; }
    float FireScore() const { return fireScore_; }
    int32_t LevelIdx() const { return levelIdx_; }  // 0 = first level
    const engine::Ref<LevelDef>& CurrentLevelDef() const { return currentLevelDef_; }
    int32_t RankIdx() const { return rankIdx_; }
    const EaterRank& RankDef() const { return rankDef_; }
    int32_t VisualRankIdx() const { return visualRankIdx_; }
    const ::game::CurrentLevelStats& CurrentLevelStats() const { return currentLevelStats_; }
    int32_t CurrentZoneIdx() const { return currentZoneIdx_; }
    const engine::Ref<Zone>& CurrentZone() const { return currentZone_; }  // the zone the creature sits in
    const engine::Ref<Zone>& NextZone() const { return nextZone_; }        // the zone it targets; none after the last
    const engine::Ref<Level>& OverrideLevelPrefab() const { return overrideLevelPrefab_; }
    const engine::Ref<ObstacleDef>& ForceObstacle() const { return forceObstacle_; }
    bool ForceFireModeReady() const { return forceFireModeReady_; }

    void Awake() override;
    void Update() override;

    void Warmup();
    // onGameStarted is raised before the state changes: its listeners still see GS_WARMUP.
    void Go();
    void Restart();
    void Quit();
    // Brings a lost game back with a new creature in the current zone.
    void Continue();
    bool CanContinue() const { return continueCount_ == 0; }
    void SetLevelIdx(int32_t idx) { levelIdx_ = idx; }
    void NextLevel() { levelIdx_ = engine::SaturatingAdd(levelIdx_, 1); }
    // Levels from now on are built from `seed`, as with --seed.
    void SeedLevels(uint64_t seed) { random_ = engine::Prng(seed); }
    void StartNextLevel();
    // Kept for the next creature and passed on to the one in play.
    void SetRank(int32_t idx, const EaterRank* rankDef, int32_t visualRankIdx);
    void SetWeapon(IWeaponDefinition* weapon) { weaponDef_ = weapon; }
    void SetEaterPrefab(ISkinDefinition* skin) { eaterPrefab_ = skin; }
    // Debug: plays `level` instead of the tuning's level template from now on.
    void SetLevelPrefabOverride(Level* level);
    // Debug: every obstacle rail of the levels built from now on carries `obstacle`; none for the tuning's.
    void SetForcedObstacle(ObstacleDef* obstacle) { forceObstacle_ = obstacle; }
    // Debug: keeps the creature on fire.
    void SetForceFireModeReady(bool on) { forceFireModeReady_ = on; }

    // Touches, passed to the current state's input actions; a state without one ignores them.
    void InputDown(engine::Vector3 point);
    void InputMove(engine::Vector3 dir);
    void InputUp();

    // How far the creature got through the middle zones of the level.
    float CompletionRatio() const;
    GameStateType* CurrentState() const { return gameStateMachine_.CurrentState(); }

    // Wakes every zone the tongue could reach from the current zone (CoreControllerZones.cpp).
    void ActivateReachableZones();
    // Whether the first zone from `startZone` on that is not skipped is empty.
    bool HasNonSkippableEmptyZoneAfter(const Zone* startZone) const;
    // What is really left to eat: the good eatables still in the zones that count.
    int32_t CountLeftToEat() const;
    // Listens to every eatable level construction makes (LevelBuilder).
    virtual void OnEat(Eatable& eatable);
    // Listens to the throw target of every zone that has one (LevelBuilder).
    virtual void OnBreakChest();

    // ---- Eating, scoring and fire mode (CoreControllerScoring.cpp) ----
    // The one place score is added: multiplied by the level number; the gauge gets the base value
    // unless the creature is on fire.
    int32_t IncScore(int32_t inc, engine::Transform* obj, bool special);
    // The tongue's events: a shot starts, turns back, is over.
    void OnEatRollingOut();
    void OnEatRollingIn();
    void OnEatEnd();
    void OnNearMissed(Eatable& eatable);
    // Pays the shot's perfect zones, then its near misses.
    void CheckScore();
    // The fire button: fire mode with a full gauge during play.
    void StartFire();
    // Debug: fills the gauge.
    void SetFireModeReady();
    void OnThrowEnd();
    int32_t FireMaxScore() const;
    bool FireReady() const;
    // ---- end of eating, scoring and fire mode ----

protected:
    // Warm-up steps and the calls into the level, its zones and the creature. The level and its
    // zones are in CoreControllerZones.cpp, the creature and the camera in CoreControllerCreature.cpp.
    virtual void CreateLevel();
    virtual void CreateEater();
    // The dead creature leaves with a continue, with whatever its tongue still carries.
    void RemoveDeadEater();
    virtual void CheckNextZone();
    virtual void StartEat(engine::Vector3 point);
    virtual void StopEat();
    virtual bool CreatureIdle() const;
    virtual void JumpCreatureTo(Zone& zone);
    // The zone ahead holds the throw target: the creature gets its throws, the camera frames it.
    virtual void PrepareThrowing();

    // The controller's own state; a test that scripts the controller sets it from its subclass.
    int32_t score_ = 0;
    engine::Ref<Level> currentLevel_;
    engine::Ref<Eater> currentEater_;
    int32_t continueCount_ = 0;
    int32_t maxToEat_ = 0;
    int32_t remainingToEat_ = 0;
    float fireScore_ = 0;
    engine::Ref<Level> overrideLevelPrefab_;    // debug: built instead of the tuning's level template
    engine::Ref<ObstacleDef> forceObstacle_;    // debug: every obstacle rail carries this one
    engine::Ref<IWeaponDefinition> weaponDef_;  // handed to the next creature
    engine::Ref<ISkinDefinition> eaterPrefab_;  // the selected skin: template of the next creature
    engine::Prng random_ = MakeLevelRandom();   // every level-construction draw uses it
    int32_t levelIdx_ = 0;
    engine::Ref<LevelDef> currentLevelDef_;
    int32_t rankIdx_ = 0;
    EaterRank rankDef_;  // a copy of the rank's entry; its maxTongueLenght is the tongue's reach
    int32_t visualRankIdx_ = 0;
    ::game::CurrentLevelStats currentLevelStats_;
    int32_t currentZoneIdx_ = 0;
    engine::Ref<Zone> currentZone_;
    engine::Ref<Zone> nextZone_;
    bool forceFireModeReady_ = false;
    toolkit::FiniteStateMachine<GameStateType> gameStateMachine_;
    int32_t pendingNearMiss_ = 0;  // near misses of the current tongue shot

private:
    static engine::Prng MakeLevelRandom();

    void UpdateZonesAligned();
    void KeepCreatureOnFire();
    void PassRankToCreature();
    void ResetCamera();
    void CameraVictory();
    // The tongue's extra reach in fire mode, counted when waking zones.
    float FireModeAddLenght() const;

    void BuildStates();
    void EnterWarmup();
    void Cleanup();
    void GameUpdate();
    void DecayFireGauge();
    void OnLevelEnded();
    void OnGameOver();
};

}  // namespace game
