/*
 * Follows a running game on screen in two ways. Gauges, counters and fire animations are read
 * afresh from the controller in every Update, while score events make popups that are taken from
 * the pool and placed under one container. That container is emptied when a level starts. The fire
 * button passes its press to the controller, and the quit button asks for confirmation before
 * leaving through the app controller.
 */
#include "game/ui/UICoreGame.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Saturating.h"
#include "engine/math/Mathf.h"
#include "game/core/AnimatorNames.h"
#include "game/core/CoreController.h"
#include "game/services/FeatureActive.h"
#include "game/services/Features.h"
#include "game/target/ThrowTarget.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

CoreController* UICoreGame::Core() const { return appController ? appController->coreGame.get() : nullptr; }

// Wires the controller's events to the handlers here. The buttons are connected even without a
// controller, because their handlers look up what they need at the time of the click.
void UICoreGame::OnSetup() {
    CoreController* core = Core();
    if (!core) {
        engine::Log::Error("UICoreGame: no coreGame to follow, the in-game screen stays blank", this);
    } else {
        core->onScore.AddListener(this, [this](int32_t points, engine::Transform* obj, bool special) {
            OnScore(points, obj, special);
        });
        core->onLevelStarted.AddListener(this, [this] { OnLevelStarted(); });
        core->onPerfectZone.AddListener(this, [this](Zone*, int32_t) { OnPerfectZone(); });
        core->onPerfectZones.AddListener(this, [this](int32_t points, int32_t idx) { OnPerfectZones(points, idx); });
        core->onNearMissedScore.AddListener(this, [this](int32_t points, int32_t idx) { OnNearMiss(points, idx); });
        core->onPerfectFinish.AddListener(this, [this](int32_t points, int32_t idx) { OnPerfectFinish(points, idx); });
    }
    if (fireModeButton) fireModeButton->onClick.AddListener(this, [this] { OnClickFire(); });
    if (quitButton) quitButton->onClick.AddListener(this, [this] { Quit(); });
}

void UICoreGame::Show() {
    UIMenu::Show();
    // Shown counting from 1; the saturating add keeps the largest level from overflowing.
    if (level && appController) level->SetTargetValue(engine::SaturatingAdd(appController->GetPlayerLevel(), 1));
    if (score) score->Init(0);
    if (remainingBalls) remainingBalls->Init(0);
}

void UICoreGame::Update() {
    CoreController* core = Core();
    if (!core) return;
    if (completionGauge) completionGauge->SetTargetValue(core->CompletionRatio(), 0);
    if (score) score->SetTargetValue(core->Score());
    const int32_t fireMax = core->FireMaxScore();
    // A maximum of zero shows an empty gauge instead of dividing by zero.
    if (fireButtonGauge) fireButtonGauge->SetTargetValue(fireMax > 0 ? core->FireScore() / static_cast<float>(fireMax) : 0, 0);
    const bool onFire = core->CurrentEater() && core->CurrentEater()->OnFire;
    if (fireButtonAnim) {
        fireButtonAnim->SetBool(Anim::FireReady, core->FireReady());
        fireButtonAnim->SetBool(Anim::ButtonOn, onFire);
    }
    if (fireTintAnim) fireTintAnim->SetBool(Anim::ButtonOn, onFire);
    UpdateFinalTargetCounters(*core);
}

// Picks what the counters show from the next zone. With a throw target there, they show hits and
// throws left; with an ordinary zone, the amount eaten so far; with no zone, both are hidden.
void UICoreGame::UpdateFinalTargetCounters(CoreController& core) {
    Zone* next = core.NextZone().get();
    ThrowTarget* target = next ? next->throwTarget.get() : nullptr;
    const auto show = [](toolkit::UIIncrementableCounter* counter, bool visible, int64_t value) {
        if (!counter) return;
        counter->gameObject().SetActive(visible);
        // A hidden counter keeps its last target value, which is replaced when it is shown again.
        if (visible) counter->SetTargetValue(value);
    };
    if (target) {
        const int32_t throwsLeft = core.CurrentEater() ? core.CurrentEater()->RemainingToThrow : 0;
        // Stays hidden until the first hit lands.
        show(chestHitCount.get(), target->HitCount > 0, target->HitCount);
        show(remainingBalls.get(), throwsLeft > 0, throwsLeft);
        if (ballsCountAnim) ballsCountAnim->SetBool(Anim::BallsCountEnd, true);
    } else if (next) {
        show(chestHitCount.get(), false, 0);
        // Counts up, not down: with 20 to eat and 5 remaining it shows 15.
        show(remainingBalls.get(), true, core.MaxToEat() - core.RemainingToEat());
        if (ballsCountAnim) ballsCountAnim->SetBool(Anim::BallsCountEnd, false);
    } else {
        show(chestHitCount.get(), false, 0);
        show(remainingBalls.get(), false, 0);
    }
}

void UICoreGame::OnClickFire() {
    if (CoreController* core = Core()) core->StartFire();
}

void UICoreGame::OnLevelStarted() { Cleanup(); }

// Popups are parented to this container, so releasing its children clears whatever an earlier game
// left on screen.
void UICoreGame::Cleanup() {
    if (spawnCont) toolkit::PoolsManager::ReleaseChildren(*spawnCont);
}

// Spreads score popups sideways by their value. A nonzero poppingScoreSide fixes the side;
// otherwise even values go right and odd ones left. With a period of 5, a minimum offset of 100
// and 10 per step, the value 7 bounces back to step 3, giving 130, and being odd lands at -130.
float UICoreGame::PoppingScoreX(int32_t value) const {
    const float side = poppingScoreSide != 0 ? poppingScoreSide : (value % 2 == 0 ? 1.0f : -1.0f);
    // A zero period would divide by zero: no back-and-forth then.
    const float step = poppingScoreMax > 0 ? engine::Mathf::PingPong(static_cast<float>(value), poppingScoreMax) : 0;
    return side * (poppingScoreMinDelta + step * poppingScoreScoreDelta);
}

// Makes a counter popup from the pool, with two ways to place it: xOnly uses the value alone and
// ignores obj; otherwise the popup is aligned to obj, or left where it was created if obj is null.
// Returns null when no popup could be made.
toolkit::UIIncrementableCounter* UICoreGame::PopPrefab(toolkit::UIIncrementableCounter* prefab, int32_t value,
                                                       engine::Transform* obj, bool xOnly) {
    auto* popup = toolkit::PoolsManager::InstantiatePrefab(prefab, spawnCont.get());
    if (!popup) return nullptr;
    popup->Init(value);
    if (!xOnly && obj) toolkit::UIUtils::AlignToWorldObject(obj, popup->GetComponent<engine::RectTransform>());
    if (xOnly) popup->transform().localPosition = {PoppingScoreX(value), 0, 0};
    // Activated last, once its value and place are set.
    popup->gameObject().SetActive(true);
    return popup;
}

float UICoreGame::PoppingScoreSpeed(int32_t value) const {
    CoreController* core = Core();
    const float levelFactor = core ? static_cast<float>(core->LevelIdx()) + 1 : 1;
    const int32_t eatScore = core && core->coreDef ? core->coreDef->eatScore : 1;
    // Finds where the points lie between an ordinary bite and the maximum, both scaled by the
    // level. With eatScore 1, maxScore 11 and a level factor of 2 the range is 2 to 22, so 12
    // points lie halfway and get the speed midway between the two limits.
    const float t = engine::Mathf::InverseLerp(static_cast<float>(eatScore) * levelFactor,
                                               static_cast<float>(maxScore) * levelFactor, static_cast<float>(value));
    return engine::Mathf::Lerp(minScoreSpeed, maxScoreSpeed, t);
}

void UICoreGame::OnScore(int32_t points, engine::Transform* obj, bool special) {
    // Bonus scores have popups of their own.
    if (special) return;
    if (scoreAnim) scoreAnim->SetTrigger(Anim::ScorePop);
    // Placed by value alone, so the eaten object's position plays no part.
    toolkit::UIIncrementableCounter* popup = PopPrefab(poppingScorePrefab.get(), points, obj, true);
    if (!popup) return;
    if (auto* anim = popup->GetComponent<engine::Animator>()) anim->speed = PoppingScoreSpeed(points);
}

void UICoreGame::PopLabelled(engine::RectTransform* prefab, int32_t points, int32_t idx) {
    if (!prefab) {
        engine::Log::Warning("UICoreGame: no popup template set, the bonus of " + std::to_string(points) +
                                 " shows no popup",
                             this);
        return;
    }
    // The template decides where its popup sits.
    const engine::Transform& placement = prefab->transform();
    auto* popup = toolkit::PoolsManager::InstantiatePrefab(prefab, spawnCont.get(), placement.localPosition,
                                                           placement.localRotation);
    if (!popup) return;
    for (auto* counter : popup->gameObject().GetComponentsInChildren<toolkit::UIIncrementableCounter>(true)) {
        // The child object's name decides which number it gets: "Lbl" takes the index and "Score"
        // the points. Renaming either in the template leaves that counter without its number, and
        // counters with other names are not touched.
        const std::string& name = counter->gameObject().name;
        if (name == "Lbl") counter->Init(idx);
        else if (name == "Score") counter->Init(points);
    }
    popup->gameObject().SetActive(true);
}

void UICoreGame::OnPerfectZones(int32_t points, int32_t idx) { PopLabelled(poppingPerfectZone.get(), points, idx); }

void UICoreGame::OnNearMiss(int32_t points, int32_t idx) {
    if (nearMissFlashAnim) nearMissFlashAnim->SetTrigger(Anim::EdgeFlash);
    PopLabelled(poppingNearMiss.get(), points, idx);
}

void UICoreGame::OnPerfectFinish(int32_t points, int32_t idx) {
    // The tree ending celebrates the finish its own way.
    if (FeatureActive(Features::FEAT_TREE_ENDING)) return;
    PopLabelled(poppingPerfectFinish.get(), points, idx);
}

void UICoreGame::Quit() {
    if (!confirmQuitPopup) {
        engine::Log::Warning("UICoreGame: no quit confirmation set, the quit button does nothing", this);
        return;
    }
    // The callback holds its own reference to the app controller instead of this screen, and
    // checks it again when the answer comes.
    engine::Ref<AppController> app = appController;
    // Cancelling needs no action here, since the popup hides itself after either answer.
    confirmQuitPopup->Show([app] {
        if (app) app->Quit();
    }, [] {});
}

}  // namespace game
