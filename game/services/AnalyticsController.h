#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"

namespace game {

// Reports the game's progression, the shop and the player's A/B cohort to the analytics
// service, and starts that service at its first frame.
class AnalyticsController : public engine::Behaviour {
    GOBBLER_OBJECT(AnalyticsController, engine::Behaviour, app, analyticsServiceTemplate)
public:
    static constexpr const char* Progression = "game";

    engine::Ref<AppController> app;
    engine::Ref<engine::GameObject> analyticsServiceTemplate;

    void Start() override;

    void OnGameStarted();
    void OnGameOver();
    void OnGameEnded();
    void OnGameContinued() {}
    void OnSkinPurchased(ISkinDefinition& skin);
    void OnSkinRankUp(ISkinDefinition& skin);
    void OnLevelChanged() {}
    void OnCohortChanged();

private:
    bool StartAnalyticsService();
    void InitAbTests();
    int32_t CurrentScore() const;
};

}  // namespace game
