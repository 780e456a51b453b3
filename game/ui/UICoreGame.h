#pragma once
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIConfirmPopup.h"
#include "game/ui/UIMenu.h"
#include "toolkit/ui/UIIncrementableCounter.h"
#include "toolkit/ui/UIIncrementableGauge.h"

namespace game {

class CoreController;

// The screen over a level in play: level, score and completion, the fire button, the counters of
// the final target, and the short popups that answer scores, near misses and perfect zones.
class UICoreGame : public UIMenu {
    GOBBLER_OBJECT(UICoreGame, UIMenu, spawnCont, level, score, chestHitCount, remainingBalls, ballsCountAnim,
                   completionGauge, poppingScorePrefab, poppingScoreMinDelta, poppingScoreScoreDelta, poppingScoreMax,
                   poppingScoreSide, minScoreSpeed, maxScoreSpeed, maxScore, poppingNearMiss, poppingPerfectZone,
                   poppingPerfectFinish, fireModeButton, fireButtonAnim, fireButtonGauge, confirmQuitPopup,
                   quitButton, scoreAnim, fireTintAnim, nearMissFlashAnim)
public:
    engine::Ref<engine::Transform> spawnCont;  // every popup lives under it until the next level
    engine::Ref<toolkit::UIIncrementableCounter> level;
    engine::Ref<toolkit::UIIncrementableCounter> score;
    engine::Ref<toolkit::UIIncrementableCounter> chestHitCount;
    engine::Ref<toolkit::UIIncrementableCounter> remainingBalls;
    engine::Ref<engine::Animator> ballsCountAnim;  // bool "End": the final target phase
    engine::Ref<toolkit::UIIncrementableGauge> completionGauge;
    engine::Ref<toolkit::UIIncrementableCounter> poppingScorePrefab;
    float poppingScoreMinDelta = 0;
    float poppingScoreScoreDelta = 0;
    float poppingScoreMax = 1;
    float poppingScoreSide = 0;  // 0: odd scores go left, even ones right
    float minScoreSpeed = 1;
    float maxScoreSpeed = 1;
    int32_t maxScore = 1;
    engine::Ref<engine::RectTransform> poppingNearMiss;
    engine::Ref<engine::RectTransform> poppingPerfectZone;
    engine::Ref<engine::RectTransform> poppingPerfectFinish;
    engine::Ref<engine::Button> fireModeButton;
    engine::Ref<engine::Animator> fireButtonAnim;  // bools "Ready" and "On"
    engine::Ref<toolkit::UIIncrementableGauge> fireButtonGauge;
    engine::Ref<UIConfirmPopup> confirmQuitPopup;
    engine::Ref<engine::Button> quitButton;  // wired to Quit
    engine::Ref<engine::Animator> scoreAnim;          // trigger "Pop" on every eat
    engine::Ref<engine::Animator> fireTintAnim;       // bool "On": the screen's edges glow in fire mode
    engine::Ref<engine::Animator> nearMissFlashAnim;  // trigger "Flash" on every near miss

    void OnSetup() override;
    void Show() override;
    void Update() override;

    void OnClickFire();
    void OnLevelStarted();
    // Gives every popup back to its pool.
    void Cleanup();
    void OnScore(int32_t points, engine::Transform* obj, bool special);
    void OnPerfectZone() {}
    void OnPerfectZones(int32_t points, int32_t idx);
    void OnNearMiss(int32_t points, int32_t idx);
    void OnPerfectFinish(int32_t points, int32_t idx);
    // The quit button: asks before leaving the level.
    void Quit();

    // A counter popup set to `value`: over `obj`, or on the side line when `xOnly`.
    toolkit::UIIncrementableCounter* PopPrefab(toolkit::UIIncrementableCounter* prefab, int32_t value,
                                               engine::Transform* obj, bool xOnly);

private:
    CoreController* Core() const;
    float PoppingScoreX(int32_t value) const;
    float PoppingScoreSpeed(int32_t value) const;
    void PopLabelled(engine::RectTransform* prefab, int32_t points, int32_t idx);
    void UpdateFinalTargetCounters(CoreController& core);
};

}  // namespace game
