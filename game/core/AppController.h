#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/CoreController.h"
#include "game/meta/MetaProgression.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace game {

// The application's entry: prepares every game from the saved progress and selections, starts it
// when the main menu asks, and books the result when a level is won or lost. The progress
// operations themselves come from MetaProgression.
class AppController : public engine::Behaviour, public MetaProgression {
    GOBBLER_OBJECT(AppController, engine::Behaviour, coreGame, metaDef, savedDataController, ForcedSkin,
                   ForcedWeapon, cohortProvider)
public:
    // Players whose draw falls outside every cohort's share get this one.
    static constexpr const char* FallbackCohort = "NewEnviro_TreeEnding";

    engine::Ref<CoreController> coreGame;
    engine::Ref<toolkit::ToolkitABCohortProvider> cohortProvider;  // draws and keeps the A/B cohort

    engine::Event<> onGameExited;
    engine::Event<> onLevelChanged;
    engine::Event<> onLevelCleared;
    engine::Event<> onABCohortChanged;

    void Awake() override;
    // The first level is prepared like every later one.
    void Start() override { Quit(); }

    // Prepares the next game from the saved progress (the next level after a win, the same one
    // after a loss) and shows the main menu.
    void Quit();
    void Go();
    void Restart();
    // Back to a fresh record and preferences, a new cohort draw and a new game, as after a first launch.
    void ResetData();

    // Books the level's score as the best one when it beats it strictly; the callers save.
    void OnScore();
    void OnGameStarted();
    void OnGameEnded();
    void OnGameOver();
    void DebugNextLevel();
    void DebugSetLevel(int32_t level);

    // Binds the cohort provider to the saved record and settles the player's cohort.
    void InitAbTests();
    std::string GetSavedCohortDelegate();
    void SaveCohortDelegate(const std::string& newCohort);
    // Debug: puts the player in `cohort` and forgets the cached feature answers.
    void ForceCohort(const std::string& cohort);

    // The store-rating prompt: first offered at the MetaDef's minimum player level, then every
    // few levels after it was last shown, until the player accepts once.
    bool ShouldAskRate();
    void RateAsked();
    void RateAccepted();

protected:
    void SetGameSkin(ISkinDefinition& skin) override;
    void SetGameWeapon(IWeaponDefinition& weapon) override;
    void SetGameRank(int32_t rankIdx, const EaterRank* rankDef, int32_t visualRankIdx) override;
    bool IsFeatureActive(const std::string& feature) override;

private:
    static void ClearFeatureCache();
};

}  // namespace game
