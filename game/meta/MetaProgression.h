#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/meta/EaterRank.h"
#include "game/meta/ISkinDefinition.h"
#include "game/meta/IWeaponDefinition.h"
#include "game/meta/MetaDef.h"
#include "game/meta/SavedData.h"
#include "game/meta/SavedDataController.h"

namespace engine {
class Transform;
}

namespace game {

// The player's progress outside a level: player level and best score, experience and ranks per
// skin, the coins, and the skins and weapons collection. `AppController` derives from it, so these
// fields, events and operations are its own; it hands the choices to the game through the hooks.
// Skins and weapons are told apart by their definition's name in the saved record.
class MetaProgression {
public:
    using SkinEvent = engine::Event<ISkinDefinition&>;
    using WeaponEvent = engine::Event<IWeaponDefinition&>;
    using RankupChangeEvent = engine::Event<int32_t>;

    // The current skin's rank and experience before and after the experience of one level.
    struct RankChangeData {
        int32_t prevRankIdx = 0;
        const EaterRank* prevRankDef = nullptr;
        int32_t prevXp = 0;
        int32_t newRankIdx = 0;
        const EaterRank* newRankDef = nullptr;
        int32_t newXp = 0;

        bool RankUp() const { return prevRankDef != newRankDef; }
    };

    virtual ~MetaProgression() = default;

    // Set in the scene.
    engine::Ref<MetaDef> metaDef;
    engine::Ref<SavedDataController> savedDataController;
    // Developer overrides: when set they win over the saved selection.
    engine::Ref<ISkinDefinition> ForcedSkin;
    engine::Ref<IWeaponDefinition> ForcedWeapon;

    // The experience of the last level, booked into the skin's entry when the level ended and
    // announced (colour, rank events) once the level-end screens have shown it.
    std::optional<RankChangeData> pendingRankChange;
    // Coins the current level brought, bonus included; reset at every game start.
    int32_t WonCurrency = 0;
    bool wonCurrencyDoubled = false;

    engine::Event<> onCurrenciesChanged;
    engine::Event<int32_t> onWonCurrencyWithRV;  // the amount the shop video gave
    engine::Event<> onBestScoreChanged;
    engine::Event<> onSkinChanged;
    engine::Event<> onWeaponChanged;
    SkinEvent onSkinPurchased;
    SkinEvent onSkinRankUp;
    WeaponEvent onWeaponPurchased;
    RankupChangeEvent onRankChange;
    RankupChangeEvent onForcedRankChange;

    // Player level (levels completed) and best score.
    int32_t GetPlayerLevel();
    int32_t GetBestScore();
    // Books `score` as the best score when it beats it strictly; does not save.
    void BookScore(int32_t score);

    // Experience and ranks of the current skin.
    void LevelWinXp(int32_t perfectsZoneCount, int32_t nearMissCount);
    void AddXp(int32_t xp);
    void ApplyRankChange();
    void ApplyRank();
    int32_t GetCurrentRankIdx();
    const EaterRank* GetCurrentRankDef();
    bool IsRankMax(ISkinDefinition& eater);
    bool IsRankMax();
    void DebugNextRank();

    // Coins. Gains are banked at once and written late in the frame.
    void OnEatCurrency(int32_t count, engine::Transform* source, bool special);
    void WinCurrencies(int32_t count);
    void OnWinCurrency(int32_t count);
    void ApplyPendingCurrency();
    void ResetWonCurrency();
    int32_t GetCurrencies();
    void Rich();
    void Poor();
    // Rewarded videos: multiplying the level's coins (once per level) and the shop's free coins.
    bool CanDoubleCurrency();
    void DoubleCurrency(std::function<void(bool)> result);
    bool CanWinCurrencyWithRV();
    void WinCurrencyWithRV(std::function<void(int32_t)> result);

    // Skins. A colour variant is named by its index in the skin's list of ranks; -1 is none.
    SkinData& GetSkinData(ISkinDefinition& skin);
    ISkinDefinition* GetCurrentSkin();
    ISkinDefinition* GetSavedSkin();
    void SetDefaultSkin();
    void SetCurrentSkin(ISkinDefinition& skin);
    SkinData* GetCurrentSkinData();
    int32_t GetCurrentSkinForcedRankIdx();
    bool IsCurrentSkinRankUnlocked(int32_t rank);
    void ForceCurrentSkinVisualRank(int32_t rank);
    int64_t GetSkinPurchaseCost(const ISkinDefinition& skin);
    // Owned as the shop shows it: bought, or free. Equipping still asks for the saved flag.
    bool IsSkinShownOwned(ISkinDefinition& skin);
    // Whether colour variant `rank` of `skin` is the one the current skin shows, or one it has earned;
    // a variant of another skin is neither.
    bool IsCurrentSkinColor(const ISkinDefinition& skin, int32_t rank);
    bool IsCurrentSkinColorUnlocked(const ISkinDefinition& skin, int32_t rank);
    bool CanPurchaseSkin(const ISkinDefinition& skin);
    bool PurchaseSkin(ISkinDefinition& skin);

    // Weapons.
    WeaponsSavedData& GetWeaponSavedData(IWeaponDefinition& weapon);
    IWeaponDefinition* GetCurrentWeapon();
    IWeaponDefinition* GetSavedWeapon();
    void SetDefaultWeapon();
    void SetCurrentWeapon(IWeaponDefinition& weapon);
    // Owned as the shop shows it: bought, or free.
    bool IsWeaponShownOwned(IWeaponDefinition& weapon);
    bool CanPurchaseWeapon(const IWeaponDefinition& weapon);
    bool PurchaseWeapon(IWeaponDefinition& weapon);

protected:
    // The game side. The selected skin becomes the template of the next creature, the selected
    // weapon its weapon, and the rank sets the tongue's reach and the creature's colour.
    virtual void SetGameSkin(ISkinDefinition& skin) = 0;
    virtual void SetGameWeapon(IWeaponDefinition& weapon) = 0;
    virtual void SetGameRank(int32_t rankIdx, const EaterRank* rankDef, int32_t visualRankIdx) = 0;
    // Whether an A/B feature is on for this player (cached answers).
    virtual bool IsFeatureActive(const std::string& feature) = 0;

private:
    SavedData& Record();
    void Save();
    // A stored rank outside the rank table (edited file, shorter table) is brought back into it,
    // and the colour shown with it, so the tongue never loses its reach.
    void KeepRankInTable(SkinData& entry);
    // Prices of the item named `item`; a negative one (broken data) is refused rather than paid out.
    bool CanPay(const std::string& item, int64_t price);
    bool Pay(const std::string& item, int64_t price);
};

}  // namespace game
