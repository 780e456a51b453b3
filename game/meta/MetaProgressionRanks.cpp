#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Saturating.h"
#include "game/meta/MetaProgression.h"

namespace game {

void MetaProgression::LevelWinXp(int32_t perfectsZoneCount, int32_t nearMissCount) {
    const MetaDef& meta = *metaDef;
    using engine::SaturatingAdd;
    using engine::SaturatingMul;
    AddXp(SaturatingAdd(meta.xpLevelComplete, SaturatingAdd(SaturatingMul(meta.xpPerfectZones, perfectsZoneCount),
                                                            SaturatingMul(meta.xpNearMiss, nearMissCount))));
}

void MetaProgression::AddXp(int32_t xp) {
    SkinData* entry = GetCurrentSkinData();
    if (!entry) return;
    const EaterRank* rank = metaDef->GetRank(entry->lastRank);
    if (!rank) {
        // A rank table shortened below a stored rank: no threshold to measure the experience against.
        engine::Log::Error("Rank " + std::to_string(entry->lastRank) + " of skin " + entry->id +
                           " is not in the rank table");
        return;
    }
    RankChangeData change{entry->lastRank, rank, entry->totalXp, entry->lastRank, rank,
                           engine::SaturatingAdd(entry->totalXp, xp)};
    // Reaching a threshold exactly stays in the rank; one gain may pass several ranks, and the last
    // rank keeps gathering experience without limit.
    while (change.newXp > rank->xpToNext) {
        const EaterRank* next = metaDef->GetRank(change.newRankIdx + 1);
        if (!next) break;
        change.newXp -= rank->xpToNext;
        change.newRankIdx += 1;
        change.newRankDef = next;
        rank = next;
    }
    // Booked at once and saved: closing the game (or a crash) on the level-end screen loses
    // nothing. The change stays pending only as what the screens still have to show.
    entry->totalXp = change.newXp;
    entry->lastRank = change.newRankIdx;
    pendingRankChange = change;
    Save();
}

void MetaProgression::ApplyRankChange() {
    if (!pendingRankChange) return;
    ISkinDefinition* skin = GetCurrentSkin();
    SkinData* entry = GetCurrentSkinData();
    if (!skin || !entry) return;
    // The experience and the rank are in the entry since the level ended; the colour shown
    // follows the rank once the player has seen it reached.
    entry->forcedRank = pendingRankChange->newRankIdx;
    const int32_t rankIdx = entry->lastRank;
    const int32_t forcedRank = entry->forcedRank;
    ApplyRank();
    onRankChange.Invoke(rankIdx);
    onForcedRankChange.Invoke(forcedRank);
    onSkinRankUp.Invoke(*skin);
    pendingRankChange.reset();
    // Saved at once: a player who closes the game on the level-end screen keeps the rank just earned.
    Save();
}

void MetaProgression::KeepRankInTable(SkinData& entry) {
    const int32_t last = static_cast<int32_t>(metaDef->eaterRanks.size()) - 1;
    const bool rankOutside = entry.lastRank < 0 || entry.lastRank > last;
    const bool colourOutside = entry.forcedRank < -1 || entry.forcedRank > std::max(entry.lastRank, 0);
    if (last < 0 || (!rankOutside && !colourOutside)) return;
    const int32_t rank = std::clamp(entry.lastRank, 0, last);
    const int32_t colour = entry.forcedRank == -1 ? -1 : std::clamp(entry.forcedRank, 0, rank);
    engine::Log::Warning("Skin " + entry.id + ": stored rank " + std::to_string(entry.lastRank) + " (colour " +
                         std::to_string(entry.forcedRank) + ") is outside the rank table; using rank " +
                         std::to_string(rank) + " (colour " + std::to_string(colour) + ")");
    entry.lastRank = rank;
    entry.forcedRank = colour;
}

void MetaProgression::ApplyRank() {
    const SkinData* entry = GetCurrentSkinData();
    if (!entry) return;
    const int32_t rankIdx = entry->lastRank;
    const int32_t visualRankIdx = entry->forcedRank;
    SetGameRank(rankIdx, metaDef->GetRank(rankIdx), visualRankIdx);
}

int32_t MetaProgression::GetCurrentRankIdx() {
    const SkinData* entry = GetCurrentSkinData();
    return entry ? entry->lastRank : 0;
}

const EaterRank* MetaProgression::GetCurrentRankDef() {
    const SkinData* entry = GetCurrentSkinData();
    return entry ? metaDef->GetRank(entry->lastRank) : nullptr;
}

bool MetaProgression::IsRankMax(ISkinDefinition& eater) {
    return metaDef->GetRank(GetSkinData(eater).lastRank + 1) == nullptr;
}

bool MetaProgression::IsRankMax() {
    ISkinDefinition* skin = GetCurrentSkin();
    return !skin || IsRankMax(*skin);
}

void MetaProgression::DebugNextRank() {
    if (!IsRankMax()) {
        SkinData& entry = *GetCurrentSkinData();
        const EaterRank* leaving = metaDef->GetRank(entry.lastRank);
        entry.totalXp = leaving ? leaving->xpToNext : 0;
        entry.lastRank += 1;
        const int32_t rankIdx = entry.lastRank;
        ApplyRank();
        onRankChange.Invoke(rankIdx);
    }
    Save();
}

}  // namespace game
