/*
 * Forwards game, skin and A/B cohort events to the analytics service. Start subscribes first, then
 * creates and initialises the service object, and then sets the cohort and the build name.
 * Handlers keep no state of their own: the score, rank and cohort are read from the app at the
 * moment of the event.
 */
#include "game/services/AnalyticsController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/AnalyticsService.h"
#include "game/services/VersionUtils.h"

namespace game {

using Status = AnalyticsService::ProgressionStatus;

void AnalyticsController::Start() {
    if (!app) {
        engine::Log::Error("AnalyticsController has no app: nothing is reported", this);
        return;
    }
    // The core game is optional here: without it the skin and level listeners are still added, and
    // CurrentScore gives 0.
    if (CoreController* core = app->coreGame.get()) {
        core->onGameStarted.AddListener(this, [this] { OnGameStarted(); });
        core->onGameOver.AddListener(this, [this] { OnGameOver(); });
        core->onGameEnded.AddListener(this, [this] { OnGameEnded(); });
        core->onGameContinued.AddListener(this, [this] { OnGameContinued(); });
    }
    app->onSkinPurchased.AddListener(this, [this](ISkinDefinition& skin) { OnSkinPurchased(skin); });
    app->onSkinRankUp.AddListener(this, [this](ISkinDefinition& skin) { OnSkinRankUp(skin); });
    app->onLevelChanged.AddListener(this, [this] { OnLevelChanged(); });
    // A refused start skips the cohort and build set-up, while the listeners added above stay
    // registered.
    if (!StartAnalyticsService()) return;
    InitAbTests();
    AnalyticsService::Get().ConfigureBuild(VersionUtils::GetVersionData().GetVersionName());
}

bool AnalyticsController::StartAnalyticsService() {
    // The publisher SDK manages the service's object; one placed by hand would be a second one.
    // Said loudly and the start stops here, but the game goes on.
    if (world()->FindObjectOfType<AnalyticsServiceObject>()) {
        engine::Log::Error(
            "An analytics service object was placed in the scene by hand: remove it, the publisher SDK Brelk "
            "manages it",
            this);
        return false;
    }
    engine::GameObject* service = nullptr;
    if (analyticsServiceTemplate) {
        service = world()->Instantiate(*analyticsServiceTemplate);
    } else {
        engine::Log::Warning("AnalyticsController has no service template: a bare service object is made", this);
        service = world()->CreateGameObject("AnalyticsService");
    }
    // A template may already carry the component, and adding it again would make a second one; the
    // bare object always needs it.
    if (!service->GetComponent<AnalyticsServiceObject>()) service->AddComponent<AnalyticsServiceObject>();
    // Makes the object active whatever state the template was in, before the service is
    // initialised.
    service->SetActive(true);
    AnalyticsService::Get().Initialize();
    return true;
}

void AnalyticsController::InitAbTests() {
    if (!app->cohortProvider) {
        engine::Log::Warning("AnalyticsController: no cohort provider, the cohort dimension is not set", this);
        return;
    }
    AnalyticsService::Get().ConfigureAvailableCustomDimensions01(app->cohortProvider->GetAvailableCohorts());
    app->onABCohortChanged.AddListener(this, [this] { OnCohortChanged(); });
    // The listener covers later changes only, so the cohort the player already has is reported
    // once by hand. The list of available cohorts has been given before this value is set.
    OnCohortChanged();
}

void AnalyticsController::OnCohortChanged() {
    // Checked again because this also runs from the event, long after InitAbTests looked at the
    // provider.
    if (!app->cohortProvider) return;
    AnalyticsService::Get().SetCustomDimension01(app->cohortProvider->GetPlayerCohort());
}

int32_t AnalyticsController::CurrentScore() const { return app->coreGame ? app->coreGame->Score() : 0; }

void AnalyticsController::OnGameStarted() { AnalyticsService::Get().ProgressionEvent(Status::Start, Progression); }

void AnalyticsController::OnGameOver() {
    // A game over is reported as a failure and OnGameEnded as a completion. Both carry the score
    // at that moment, while the start event carries none.
    AnalyticsService::Get().ProgressionEvent(Status::Fail, Progression, CurrentScore());
}

void AnalyticsController::OnGameEnded() {
    AnalyticsService::Get().ProgressionEvent(Status::Complete, Progression, CurrentScore());
}

void AnalyticsController::OnSkinPurchased(ISkinDefinition& skin) {
    AnalyticsService::Get().DesignEvent("SkinPurchased:" + skin.DefinitionName());
}

void AnalyticsController::OnSkinRankUp(ISkinDefinition& skin) {
    // ApplyRankChange raises the event after the rank is booked, so the entry already holds the
    // new one. A skin named Frog at lastRank 3 gives "SkinRankUp:Frog:3"; ranks count from 0.
    AnalyticsService::Get().DesignEvent("SkinRankUp:" + skin.DefinitionName() + ":" +
                                        std::to_string(app->GetSkinData(skin).lastRank));
}

}  // namespace game
