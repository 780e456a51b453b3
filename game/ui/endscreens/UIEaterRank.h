#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/AppController.h"
#include "game/meta/ISkinDefinition.h"
#include "toolkit/ui/UIIncrementableCounter.h"
#include "toolkit/ui/UIIncrementableGauge.h"

namespace game {

// The rank panel of a skin: rank number, experience gauges, the thumbnails of this rank's colour and
// the next one. The level-end screen animates the experience just won with it and applies the rank-up
// through it; the skins shop shows a skin's rank with it, still. It keeps no state of its own: every
// display starts from the saved data and the pending rank change.
class UIEaterRank : public engine::Behaviour {
    GOBBLER_OBJECT(UIEaterRank, engine::Behaviour, rankNum, xpBefore, xpAfter, xpMask, rankThumb, rankNextThumb,
                   rankMax, xpDelay, applyRankUpDelay, lenghtUp, appController)
public:
    engine::Ref<toolkit::UIIncrementableCounter> rankNum;  // rank index + 1
    engine::Ref<toolkit::UIIncrementableGauge> xpBefore;   // experience before the level
    engine::Ref<toolkit::UIIncrementableGauge> xpAfter;    // experience after the level
    engine::Ref<toolkit::UIIncrementableGauge> xpMask;     // follows xpAfter
    engine::Ref<engine::Image> rankThumb;
    engine::Ref<engine::Image> rankNextThumb;
    engine::Ref<engine::GameObject> rankMax;  // replaces rankNum at the last rank
    float xpDelay = 0.5f;           // seconds before the experience moves
    float applyRankUpDelay = 1.0f;  // seconds before the rank-up is applied
    engine::Ref<engine::GameObject> lenghtUp;  // the new rank changes the tongue's reach
    engine::Ref<AppController> appController;

    void Setup(AppController* app);
    // Thumbnails of the skin at `rank` and of the next one (hidden past the last).
    void SetSkin(ISkinDefinition& skin, int32_t rank);
    // Still display for the shop.
    void InitForSkinSelection(ISkinDefinition& skin);
    // Animated display of the level just won; applies the pending rank change when the rank rises.
    void InitForRankup();

private:
    engine::Routine XpRoutine(MetaProgression::RankChangeData change);
    bool HasApp() const;
    // Whether the level-end screen applied the change while the routine waited.
    bool ChangeAlreadyApplied() const;
    void ShowRankMaxFor(int32_t rank);
    void SetGaugeTargets(float fill, int32_t level);
    static float Fill(int32_t xp, const EaterRank* rank);

    engine::RoutineHandle routine_;
};

}  // namespace game
