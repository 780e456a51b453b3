/*
 * Shows a skin's rank either still or animated. InitForSkinSelection draws the saved data
 * directly. InitForRankup draws the state before the level and starts XpRoutine, which moves the
 * gauges and, on a rank-up, applies the pending change and redraws the panel for the new rank.
 * Both stop a routine already under way, and both need an app controller with a metaDef.
 */
#include "game/ui/endscreens/UIEaterRank.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void UIEaterRank::Setup(AppController* app) { appController.Reset(app); }

void UIEaterRank::SetSkin(ISkinDefinition& skin, int32_t rank) {
    if (!HasApp()) return;
    const int32_t count = skin.RankCount();
    // A rank outside the skin's list keeps the thumbnail already shown.
    if (rank < 0 || rank >= count) {
        engine::Log::Warning("UIEaterRank: skin " + skin.DefinitionName() + " has no colour variant for rank " +
                                 std::to_string(rank),
                             this);
    } else if (rankThumb) {
        rankThumb->sprite = skin.RankThumb(rank);
    }
    // With 5 variants, rank 3 shows variant 4 as next, while rank 4 has none. The test for rank >=
    // 0 keeps -1 from presenting variant 0 as the next one.
    const bool hasNext = rank >= 0 && rank + 1 < count;
    if (rankNextThumb) {
        if (hasNext) rankNextThumb->sprite = skin.RankThumb(rank + 1);
        rankNextThumb->gameObject().SetActive(hasNext);
    }
}

void UIEaterRank::InitForSkinSelection(ISkinDefinition& skin) {
    if (!HasApp()) return;
    // A routine left running would wake later and move the gauges away from this still display.
    if (routine_) StopRoutine(routine_);
    const SkinData& data = appController->GetSkinData(skin);
    SetSkin(skin, data.lastRank);
    const float fill = Fill(data.totalXp, appController->metaDef->GetRank(data.lastRank));
    if (rankNum) rankNum->Init(data.lastRank + 1);
    if (xpBefore) xpBefore->QuickResetToLevel(data.lastRank, fill);
    if (xpMask) xpMask->QuickResetToLevel(data.lastRank, fill);
    if (xpAfter) xpAfter->gameObject().SetActive(false);
    if (lenghtUp) lenghtUp->SetActive(false);
    ShowRankMaxFor(data.lastRank);
}

void UIEaterRank::InitForRankup() {
    if (!HasApp()) return;
    ISkinDefinition* skin = appController->GetCurrentSkin();
    if (!skin) {
        engine::Log::Warning("UIEaterRank: no current skin, nothing to show", this);
        return;
    }
    if (!appController->pendingRankChange) {
        // Nothing was won that the panel could animate (the change was applied already, or the
        // level earned nothing): show where the skin stands. Nothing to warn about.
        InitForSkinSelection(*skin);
        return;
    }
    // A copy is taken because applying the change ends its pending state, while the routine needs
    // the old and new values to the end.
    const MetaProgression::RankChangeData change = *appController->pendingRankChange;
    // The entry holds the new rank already; the panel shows the old one until the rank-up plays.
    SetSkin(*skin, change.prevRankIdx);
    if (rankNum) rankNum->Init(change.prevRankIdx + 1);
    const float before = Fill(change.prevXp, change.prevRankDef);
    if (xpBefore) xpBefore->QuickResetToLevel(change.prevRankIdx, before);
    if (xpAfter) {
        xpAfter->gameObject().SetActive(true);
        xpAfter->QuickResetToLevel(change.prevRankIdx, before);
    }
    if (xpMask) xpMask->QuickResetToLevel(change.prevRankIdx, before);
    if (lenghtUp) lenghtUp->SetActive(false);
    ShowRankMaxFor(change.prevRankIdx);
    // Stopping the earlier routine keeps two of them from driving the same gauges.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(XpRoutine(change));
}

// The change is passed by value so that it lives in the coroutine across its waits. After each
// wait the pending change is checked again, since it may have been applied meanwhile.
engine::Routine UIEaterRank::XpRoutine(MetaProgression::RankChangeData change) {
    co_await engine::Seconds(xpDelay);
    if (ChangeAlreadyApplied()) co_return;
    const float after = Fill(change.newXp, change.newRankDef);
    if (change.RankUp()) {
        // A rank-up plays in two steps: the old rank's gauge first fills to 1, and after the
        // second wait the gauges head for the new rank's fill.
        SetGaugeTargets(1, change.prevRankIdx);
    } else {
        SetGaugeTargets(after, change.newRankIdx);
    }
    co_await engine::Seconds(applyRankUpDelay);
    // Without a rank-up the routine stops here and leaves the pending change for others to apply.
    if (!change.RankUp() || ChangeAlreadyApplied()) co_return;

    SetGaugeTargets(after, change.newRankIdx);
    // The experience from before the level belongs to the old rank, so its gauge is emptied.
    if (xpBefore) xpBefore->QuickResetToLevel(change.prevRankIdx, 0);
    if (lenghtUp) {
        const float prevLength = change.prevRankDef ? change.prevRankDef->maxTongueLenght : 0;
        const float newLength = change.newRankDef ? change.newRankDef->maxTongueLenght : 0;
        lenghtUp->SetActive(newLength != prevLength);
    }
    if (rankNum) rankNum->SetTargetValue(change.newRankIdx + 1);
    // No wait lies between the last check and this call, so the controller tested there is still
    // set.
    appController->ApplyRankChange();
    if (ISkinDefinition* skin = appController->GetCurrentSkin()) SetSkin(*skin, change.newRankIdx);
    ShowRankMaxFor(change.newRankIdx);
}

bool UIEaterRank::HasApp() const {
    if (appController && appController->metaDef) return true;
    engine::Log::Error("UIEaterRank: no appController with a metaDef, the rank is not shown", this);
    return false;
}

// A missing controller counts as applied, which makes the routine end instead of using it.
bool UIEaterRank::ChangeAlreadyApplied() const { return !appController || !appController->pendingRankChange; }

void UIEaterRank::ShowRankMaxFor(int32_t rank) {
    // The last rank is the one whose successor is not in the table: with ranks 0 to 4, rank 4 asks
    // for 5 and gets null.
    const bool atMax = appController->metaDef->GetRank(rank + 1) == nullptr;
    if (rankMax) rankMax->SetActive(atMax);
    if (rankNum) rankNum->gameObject().SetActive(!atMax);
}

void UIEaterRank::SetGaugeTargets(float fill, int32_t level) {
    if (xpAfter) xpAfter->SetTargetValue(fill, level);
    if (xpMask) xpMask->SetTargetValue(fill, level);
}

float UIEaterRank::Fill(int32_t xp, const EaterRank* rank) {
    // A rank without a threshold (or missing from the table) reads as full rather than dividing by zero.
    if (!rank || rank->xpToNext <= 0) return 1;
    // Both sides are cast because integer division would drop the fraction: 30 of 120 gives 0.25,
    // not 0.
    return static_cast<float>(xp) / static_cast<float>(rank->xpToNext);
}

}  // namespace game
