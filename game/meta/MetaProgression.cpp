/*
 * Reads and changes the saved coin, level and best-score counters, and keeps the level's own coin
 * tally beside them. A coin change updates the inventory, asks for a save and then raises
 * onCurrenciesChanged, so listeners already read the new balance. WonCurrency lives outside the
 * record: changing it alone neither saves nor raises an event. The price checks used by skin and
 * weapon purchases sit here as well.
 */
#include "game/meta/MetaProgression.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Saturating.h"

#include "game/meta/SavedDataTU.h"

namespace game {
namespace {

// Counters are 64-bit in the record and 32-bit for the game; a huge count reads as the largest
// 32-bit value instead of wrapping round to a negative one.
int32_t Saturated(int64_t count) { return engine::SaturatingCast<int32_t>(count); }

}  // namespace

SavedData& MetaProgression::Record() { return savedDataController->SavedData(); }

void MetaProgression::Save() { savedDataController->SaveData(); }

bool MetaProgression::CanPay(const std::string& item, int64_t price) {
    if (price < 0) {
        engine::Log::Error(item + " has a negative price (" + std::to_string(price) + "); it cannot be bought");
        return false;
    }
    return Record().inventory.HasCost(SavedDataTU(SavedDataTUType::CURRENCY, price));
}

bool MetaProgression::Pay(const std::string& item, int64_t price) {
    // The payment is tried only once the check has passed, and a refusal by either gives false.
    // Nothing is saved here; the purchase methods ask for that after setting ownership.
    return CanPay(item, price) && Record().inventory.PayCost(SavedDataTU(SavedDataTUType::CURRENCY, price));
}

int32_t MetaProgression::GetPlayerLevel() { return Saturated(Record().inventory.GetCount(SavedDataTUType::LEVEL_IDX)); }

int32_t MetaProgression::GetBestScore() {
    return Saturated(Record().inventory.GetCount(SavedDataTUType::BEST_SCORE_DEFAULT));
}

void MetaProgression::BookScore(int32_t score) {
    SavedDataInventory& inventory = Record().inventory;
    // Compares with the full 64-bit count, not the saturated getter. With 120 stored, a score of
    // 120 returns without an event, while 121 is stored and announced.
    if (score <= inventory.GetCount(SavedDataTUType::BEST_SCORE_DEFAULT)) return;
    inventory.SetCount(SavedDataTUType::BEST_SCORE_DEFAULT, score);
    onBestScoreChanged.Invoke();
}

void MetaProgression::OnEatCurrency(int32_t count, engine::Transform*, bool) {
    WinCurrencies(count);
    WonCurrency = engine::SaturatingAdd(WonCurrency, count);
}

void MetaProgression::WinCurrencies(int32_t count) {
    Record().inventory.AddReward(SavedDataTUType::CURRENCY, count);
    savedDataController->SaveDataOnFrameEnd();
    onCurrenciesChanged.Invoke();
}

// Raises the tally only; the saved balance stays as it is, unlike in OnEatCurrency, which does
// both.
void MetaProgression::OnWinCurrency(int32_t count) { WonCurrency = engine::SaturatingAdd(WonCurrency, count); }

void MetaProgression::ApplyPendingCurrency() {
    WinCurrencies(WonCurrency);
    WonCurrency = 0;
}

void MetaProgression::ResetWonCurrency() {
    WonCurrency = 0;
    wonCurrencyDoubled = false;
}

int32_t MetaProgression::GetCurrencies() { return Saturated(Record().inventory.GetCount(SavedDataTUType::CURRENCY)); }

void MetaProgression::Rich() {
    Record().inventory.AddReward(SavedDataTUType::CURRENCY, 100000);
    // Written at once instead of being gathered with other coin saves late in the frame.
    Save();
    onCurrenciesChanged.Invoke();
}

void MetaProgression::Poor() {
    Record().inventory.SetCount(SavedDataTUType::CURRENCY, 0);
    Save();
    onCurrenciesChanged.Invoke();
}

}  // namespace game
