/*
 * Joins the skin and weapon definitions on sale with their saved entries, matching them by
 * definition name. Asking for an entry creates it when it is missing, so even a query may change
 * and save the record. The current item is the forced one, else the saved selection, else the
 * default. Selecting updates the record before calling the game hook and the listeners; buying
 * takes the payment before it grants ownership. Weapons follow the same path as skins, without
 * ranks or colours.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/meta/MetaProgression.h"
#include "game/services/Features.h"

namespace game {
namespace {

// Index of the saved entry with `id`, or -1.
template <class Entry>
int64_t FindEntry(const std::vector<Entry>& entries, const std::string& id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // If two entries share an id, the first one is used and the later one is ignored.
        if (entries[i].id == id) return static_cast<int64_t>(i);
    }
    return -1;
}

// The first definition on sale with that name; entries that failed to load are skipped.
template <class Definition>
Definition* FindDefinition(const std::vector<engine::Ref<Definition>>& definitions, const std::string& name) {
    for (const engine::Ref<Definition>& definition : definitions) {
        if (definition && definition->DefinitionName() == name) return definition.get();
    }
    return nullptr;
}

// The first definition on sale is the default one, owned from the start.
template <class Definition>
Definition* DefaultDefinition(const std::vector<engine::Ref<Definition>>& definitions, const char* kind) {
    if (definitions.empty() || !definitions.front()) {
        engine::Log::Error(std::string("MetaDef has no default ") + kind);
        return nullptr;
    }
    return definitions.front().get();
}

}  // namespace

// The reference points into the skinsData vector. Adding an entry for another skin may move the
// elements, so do not hold it across a call that could create one.
SkinData& MetaProgression::GetSkinData(ISkinDefinition& skin) {
    std::vector<SkinData>& entries = Record().skinsData;
    const std::string id = skin.DefinitionName();
    int64_t index = FindEntry(entries, id);
    if (index < 0) {
        index = static_cast<int64_t>(entries.size());
        // A new entry starts locked, at rank 0 and with colour 0, so the -1 case below concerns
        // entries that already existed.
        entries.push_back(SkinData{id, false, 0, 0, 0});
        Save();
    }
    SkinData& entry = entries[index];
    // Must come before the colour is filled in from lastRank. With five ranks in the table, a
    // stored rank of 9 becomes 4, and a colour of -1 then becomes 4 too; in the other order it
    // would first be set to 9.
    KeepRankInTable(entry);
    if (entry.forcedRank == -1) {
        entry.forcedRank = entry.lastRank;
        Save();
    }
    return entry;
}

ISkinDefinition* MetaProgression::GetCurrentSkin() {
    if (ISkinDefinition* forced = ForcedSkin.get()) return forced;
    if (ISkinDefinition* saved = GetSavedSkin()) return saved;
    // Selecting the default calls the game hook and raises onSkinChanged, so a plain query can
    // have these effects. The result is still null when MetaDef has no usable first skin, which
    // callers have to handle.
    SetDefaultSkin();
    return GetSavedSkin();
}

// A saved name that matches no definition on sale gives null, which sends GetCurrentSkin on to the
// default.
ISkinDefinition* MetaProgression::GetSavedSkin() { return FindDefinition(metaDef->skins, Record().currentSkin); }

void MetaProgression::SetDefaultSkin() {
    ISkinDefinition* skin = DefaultDefinition(metaDef->skins, "skin");
    if (!skin) return;
    GetSkinData(*skin).unlocked = true;
    SetCurrentSkin(*skin);
}

void MetaProgression::SetCurrentSkin(ISkinDefinition& skin) {
    // Called for its side effect: the entry exists before the record names this skin as selected.
    // The selection itself asks for no save.
    GetSkinData(skin);
    Record().currentSkin = skin.DefinitionName();
    SetGameSkin(skin);
    onSkinChanged.Invoke();
}

SkinData* MetaProgression::GetCurrentSkinData() {
    ISkinDefinition* skin = GetCurrentSkin();
    return skin ? &GetSkinData(*skin) : nullptr;
}

int32_t MetaProgression::GetCurrentSkinForcedRankIdx() {
    const SkinData* entry = GetCurrentSkinData();
    return entry ? entry->forcedRank : 0;
}

bool MetaProgression::IsCurrentSkinRankUnlocked(int32_t rank) {
    ISkinDefinition* skin = GetCurrentSkin();
    // The skin's own number of ranks limits the choice as well as the progress. With lastRank 4
    // but only 3 ranks in the skin, rank 3 is refused although it has been reached.
    if (!skin || rank < 0 || rank >= skin->RankCount()) return false;
    return rank <= GetSkinData(*skin).lastRank;
}

void MetaProgression::ForceCurrentSkinVisualRank(int32_t rank) {
    // This check also proves that there is a current skin, so the pointer below is not null. It
    // keeps the colour from passing lastRank, the bound KeepRankInTable enforces.
    if (!IsCurrentSkinRankUnlocked(rank)) return;
    GetCurrentSkinData()->forcedRank = rank;
    Save();
    onForcedRankChange.Invoke(rank);
}

int64_t MetaProgression::GetSkinPurchaseCost(const ISkinDefinition& skin) {
    return skin.PurchaseCost(IsFeatureActive(Features::FEAT_ALT_SKINS_COSTS));
}

bool MetaProgression::IsSkinShownOwned(ISkinDefinition& skin) {
    // A free skin is answered from its price alone, without creating an entry in the record.
    return GetSkinPurchaseCost(skin) == 0 || GetSkinData(skin).unlocked;
}

bool MetaProgression::IsCurrentSkinColor(const ISkinDefinition& skin, int32_t rank) {
    // Compares addresses, so the argument must be the definition object held by MetaDef or
    // ForcedSkin, not another one with the same name.
    return GetCurrentSkin() == &skin && GetCurrentSkinForcedRankIdx() == rank;
}

bool MetaProgression::IsCurrentSkinColorUnlocked(const ISkinDefinition& skin, int32_t rank) {
    return GetCurrentSkin() == &skin && IsCurrentSkinRankUnlocked(rank);
}

bool MetaProgression::CanPurchaseSkin(const ISkinDefinition& skin) {
    return CanPay(skin.DefinitionName(), GetSkinPurchaseCost(skin));
}

// Buying does not look at ownership (an owned skin bought again is paid again). The purchase is
// written late in the frame, with the selection the shop makes right after it.
bool MetaProgression::PurchaseSkin(ISkinDefinition& skin) {
    // Payment comes first, so a refusal leaves ownership, the pending save and the events
    // untouched. When the events are raised, listeners find the skin unlocked and the price
    // already taken.
    if (!Pay(skin.DefinitionName(), GetSkinPurchaseCost(skin))) return false;
    GetSkinData(skin).unlocked = true;
    savedDataController->SaveDataOnFrameEnd();
    onSkinPurchased.Invoke(skin);
    onCurrenciesChanged.Invoke();
    return true;
}

WeaponsSavedData& MetaProgression::GetWeaponSavedData(IWeaponDefinition& weapon) {
    std::vector<WeaponsSavedData>& entries = Record().weaponsData;
    const std::string id = weapon.DefinitionName();
    int64_t index = FindEntry(entries, id);
    if (index < 0) {
        index = static_cast<int64_t>(entries.size());
        entries.push_back(WeaponsSavedData{id, false});
        Save();
    }
    // As with skins, the reference holds only until another weapon's entry is added.
    return entries[index];
}

IWeaponDefinition* MetaProgression::GetCurrentWeapon() {
    if (IWeaponDefinition* forced = ForcedWeapon.get()) return forced;
    if (IWeaponDefinition* saved = GetSavedWeapon()) return saved;
    SetDefaultWeapon();
    return GetSavedWeapon();
}

IWeaponDefinition* MetaProgression::GetSavedWeapon() {
    return FindDefinition(metaDef->weapons, Record().currentWeapon);
}

void MetaProgression::SetDefaultWeapon() {
    IWeaponDefinition* weapon = DefaultDefinition(metaDef->weapons, "weapon");
    if (!weapon) return;
    // Ownership is set before the selection, so listeners of onWeaponChanged already find the
    // default weapon unlocked.
    GetWeaponSavedData(*weapon).unlocked = true;
    SetCurrentWeapon(*weapon);
}

void MetaProgression::SetCurrentWeapon(IWeaponDefinition& weapon) {
    GetWeaponSavedData(weapon);
    Record().currentWeapon = weapon.DefinitionName();
    SetGameWeapon(weapon);
    onWeaponChanged.Invoke();
}

bool MetaProgression::IsWeaponShownOwned(IWeaponDefinition& weapon) {
    return weapon.GetPurchaseCost() == 0 || GetWeaponSavedData(weapon).unlocked;
}

bool MetaProgression::CanPurchaseWeapon(const IWeaponDefinition& weapon) {
    return CanPay(weapon.DefinitionName(), weapon.GetPurchaseCost());
}

bool MetaProgression::PurchaseWeapon(IWeaponDefinition& weapon) {
    // Same order as for skins, but the weapon's price does not depend on an A/B feature.
    if (!Pay(weapon.DefinitionName(), weapon.GetPurchaseCost())) return false;
    GetWeaponSavedData(weapon).unlocked = true;
    savedDataController->SaveDataOnFrameEnd();
    onWeaponPurchased.Invoke(weapon);
    onCurrenciesChanged.Invoke();
    return true;
}

}  // namespace game
