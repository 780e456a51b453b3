/*
 * Pays coins for a rewarded video in two ways: a bonus on the level's tally, and a fixed amount
 * from the shop. Both give the ads controller a reward callback, which pays through WinCurrencies
 * before answering the caller, and a second callback that answers false or 0 and changes no coins.
 * The once-per-level rule is checked in CanDoubleCurrency, so it has to be asked before
 * DoubleCurrency.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Saturating.h"
#include "game/meta/MetaProgression.h"
#include "game/services/VorrelAdsController.h"

namespace game {
namespace {

VorrelAdsController* Ads() {
    VorrelAdsController* ads = VorrelAdsController::Instance();
    if (!ads) engine::Log::Error("No VorrelAdsController in the scene: rewarded video refused");
    return ads;
}

bool RewardedReady() {
    VorrelAdsController* ads = VorrelAdsController::Instance();
    // Asks for the instance directly, since Ads() would log an error at each query. In the editor
    // the answer is true even without a controller.
    return (ads && ads->IsRewaredVideoReady()) || VorrelAdsController::InEditor();
}

// A multiplier below 1 in the data would take coins away for watching a video: the video then
// simply gives nothing extra. The bonus saturates instead of wrapping round.
int32_t MultiplicationBonus(int32_t won, int32_t multiplier) {
    if (multiplier < 1) {
        engine::Log::Warning("endRVMultiplier " + std::to_string(multiplier) + " is below 1: no bonus");
        return 0;
    }
    // Only the extra part is computed: 40 coins with a multiplier of 3 give 40 * 2 = 80, for a
    // total of 120. The product is taken in 64 bits, so it cannot overflow before the clamp.
    const int64_t bonus = static_cast<int64_t>(won) * (multiplier - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(bonus, 0, std::numeric_limits<int32_t>::max()));
}

int32_t ShopAmount(int32_t count) {
    if (count >= 0) return count;
    engine::Log::Warning("currencyRVCount " + std::to_string(count) + " is negative: no coins");
    return 0;
}

}  // namespace

bool MetaProgression::CanDoubleCurrency() { return !wonCurrencyDoubled && RewardedReady(); }

void MetaProgression::DoubleCurrency(std::function<void(bool)> result) {
    auto tell = [result](bool success) {
        if (result) result(success);
    };
    VorrelAdsController* ads = Ads();
    if (!ads) {
        tell(false);
        return;
    }
    ads->DoActionWithRewardedAd(
        [this, tell] {
            // Set before the coins are paid, so a listener of onCurrenciesChanged that asks
            // CanDoubleCurrency already gets false.
            wonCurrencyDoubled = true;
            const int32_t bonus = MultiplicationBonus(WonCurrency, metaDef->endRVMultiplier);
            WinCurrencies(bonus);
            // WinCurrencies touches only the saved balance, so the bonus is added to the tally
            // separately.
            WonCurrency = engine::SaturatingAdd(WonCurrency, bonus);
            tell(true);
        },
        [tell] { tell(false); });
}

bool MetaProgression::CanWinCurrencyWithRV() { return RewardedReady(); }

void MetaProgression::WinCurrencyWithRV(std::function<void(int32_t)> result) {
    auto tell = [result](int32_t amount) {
        if (result) result(amount);
    };
    VorrelAdsController* ads = Ads();
    if (!ads) {
        tell(0);
        return;
    }
    ads->DoActionWithRewardedAd(
        [this, tell] {
            const int32_t amount = ShopAmount(metaDef->currencyRVCount);
            WinCurrencies(amount);
            onWonCurrencyWithRV.Invoke(amount);
            tell(amount);
        },
        [tell] { tell(0); });
}

}  // namespace game
