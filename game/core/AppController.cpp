/*
 * Ties the core game to the saved progress. Awake checks the references, subscribes to the core
 * game's events and settles the cohort; Quit then loads the saved selections and level into the
 * core game and warms it up, and Go starts play. When a level ends, the event handlers book the
 * result in the saved record, which the next Quit reads back.
 */
#include "game/core/AppController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/meta/SavedDataTUType.h"
#include "game/services/AppSettings.h"
#include "game/services/FeatureActive.h"
#include "toolkit/ab/ABFeaturesController.h"

namespace game {

void AppController::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (!coreGame || !savedDataController || !metaDef || !cohortProvider) {
        // Nothing can be prepared without them; stay out of the way instead of failing on first use.
        engine::Log::Error("AppController needs coreGame, savedDataController, metaDef and cohortProvider", this);
        SetEnabled(false);
        return;
    }
    coreGame->onGameStarted.AddListener(this, [this] { OnGameStarted(); });
    coreGame->onGameOver.AddListener(this, [this] { OnGameOver(); });
    coreGame->onGameEnded.AddListener(this, [this] { OnGameEnded(); });
    coreGame->onEatCurrency.AddListener(
        this, [this](int32_t count, engine::Transform* source, bool special) { OnEatCurrency(count, source, special); });
    InitAbTests();
}

// Weapon, skin, rank and level index all go in before Warmup, so the new game is prepared with
// them. Listeners of onGameExited run before the new level index is set.
void AppController::Quit() {
    coreGame->SetWeapon(GetCurrentWeapon());
    if (ISkinDefinition* skin = GetCurrentSkin()) SetCurrentSkin(*skin);
    ApplyRank();
    onGameExited.Invoke();
    // The saved count of completed levels: a lost level is built again, a won one is followed by the next.
    coreGame->SetLevelIdx(GetPlayerLevel());
    coreGame->Warmup();
}

void AppController::Go() { coreGame->Go(); }

// Replays without going through Quit: the selections and level index are not set again here, and
// onGameExited does not fire.
void AppController::Restart() {
    coreGame->Warmup();
    coreGame->Go();
}

// The stores are wiped first, so the settings, the listeners and the cohort draw all work from the
// fresh record. Quit comes last because it prepares a game from that record.
void AppController::ResetData() {
    engine::PlayerPrefs::DeleteAll();
    savedDataController->ResetData();
    // Nothing earned before the reset is carried into the fresh record.
    pendingRankChange.reset();
    // The fresh record's switches, not the ones the player had set, are the ones now in force.
    if (AppSettings* settings = AppSettings::Instance()) settings->ApplySettings();
    onCurrenciesChanged.Invoke();
    onLevelChanged.Invoke();
    InitAbTests();
    Quit();
}

void AppController::OnScore() { BookScore(coreGame->Score()); }

void AppController::OnGameStarted() { ResetWonCurrency(); }

// One save covers the experience, the level count and the score, and listeners are told only after
// it. A saved count of 4 becomes 5 here, but this class passes it to the core game only at the
// next Quit.
void AppController::OnGameEnded() {
    const CurrentLevelStats& stats = coreGame->CurrentLevelStats();
    LevelWinXp(stats.perfectsZoneCount, stats.nearMissCount);
    savedDataController->SavedData().inventory.AddReward(SavedDataTUType::LEVEL_IDX, 1);
    OnScore();
    savedDataController->SaveData();
    onLevelCleared.Invoke();
    onLevelChanged.Invoke();
}

// A loss still books the score, but adds no experience and leaves the level count alone, so Quit
// prepares the same level again.
void AppController::OnGameOver() {
    OnScore();
    savedDataController->SaveData();
}

void AppController::DebugNextLevel() {
    savedDataController->SavedData().inventory.AddReward(SavedDataTUType::LEVEL_IDX, 1);
    savedDataController->SaveData();
    onLevelChanged.Invoke();
    Quit();
}

// Replaces the count of completed levels instead of adding to it; the value is not range-checked
// here.
void AppController::DebugSetLevel(int32_t level) {
    savedDataController->SavedData().inventory.SetCount(SavedDataTUType::LEVEL_IDX, level);
    savedDataController->SaveData();
    onLevelChanged.Invoke();
    Quit();
}

void AppController::InitAbTests() {
    const engine::Ref<AppController> self(this);
    // The callbacks test the reference before using it: once it is empty, a read yields an empty
    // cohort and a write is dropped.
    cohortProvider->Setup([self] { return self ? self->GetSavedCohortDelegate() : std::string(); },
                          [self](const std::string& cohort) {
                              if (self) self->SaveCohortDelegate(cohort);
                          });
    if (toolkit::ABFeaturesController* features = toolkit::ABFeaturesController::Instance()) {
        features->cohortProvider = cohortProvider.get();
    }
    // Must follow Setup, which gives the provider its access to the saved cohort.
    if (cohortProvider->GetPlayerCohort().empty()) cohortProvider->SetPlayerCohort(FallbackCohort);
    engine::Log::Info("Ab cohort is " + cohortProvider->GetPlayerCohort(), this);
    onABCohortChanged.Invoke();
    ClearFeatureCache();
}

std::string AppController::GetSavedCohortDelegate() { return savedDataController->SavedData().abCohort; }

// Saves at once, so the cohort does not wait for a level to end before it is kept.
void AppController::SaveCohortDelegate(const std::string& newCohort) {
    savedDataController->SavedData().abCohort = newCohort;
    savedDataController->SaveData();
}

void AppController::ForceCohort(const std::string& cohort) {
    cohortProvider->SetPlayerCohort(cohort);
    onABCohortChanged.Invoke();
    ClearFeatureCache();
}

// The core game takes pointers, so this and the weapon setter pass on the address of the caller's
// object and make no copy.
void AppController::SetGameSkin(ISkinDefinition& skin) { coreGame->SetEaterPrefab(&skin); }

void AppController::SetGameWeapon(IWeaponDefinition& weapon) { coreGame->SetWeapon(&weapon); }

void AppController::SetGameRank(int32_t rankIdx, const EaterRank* rankDef, int32_t visualRankIdx) {
    coreGame->SetRank(rankIdx, rankDef, visualRankIdx);
}

bool AppController::IsFeatureActive(const std::string& feature) { return FeatureActive(feature.c_str()); }

void AppController::ClearFeatureCache() {
    if (toolkit::ABFeaturesController* features = toolkit::ABFeaturesController::Instance()) features->ClearCache();
}

}  // namespace game
