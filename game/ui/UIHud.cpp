/*
 * Keeps the coin counter in step with the player's balance and sends coin icons towards it. Awake
 * subscribes to the core game for eaten coins and to the app controller for balance changes and
 * video rewards. Both kinds of gain end in OnEatCurrency, which spawns the icons from a pool and
 * then refreshes the counter's target.
 */
#include "game/ui/UIHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/random/RandomExtensions.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

void UIHud::Awake() {
    if (!appController) {
        engine::Log::Error("UIHud: no appController set, the coin counter will not follow the player", this);
    } else {
        // Only the eaten coins depend on the core game; the two controller events below are wired
        // even without it.
        if (CoreController* core = appController->coreGame.get()) {
            core->onEatCurrency.AddListener(this, [this](int32_t count, engine::Transform* obj, bool special) {
                OnEatCurrency(count, obj, special);
            });
        } else {
            engine::Log::Error("UIHud: the appController has no coreGame, eaten coins will not fly in", this);
        }
        appController->onCurrenciesChanged.AddListener(this, [this] { UpdateCurrency(); });
        appController->onWonCurrencyWithRV.AddListener(this, [this](int32_t count) { OnWonRVCurrency(count); });
    }
    if (shopButton) shopButton->onClick.AddListener(this, [this] { OpenShop(); });
    // The balance at start is set directly with Init, while later changes go through
    // SetTargetValue as a new target.
    if (currency && appController) currency->Init(appController->GetCurrencies());
}

void UIHud::UpdateCurrency() {
    if (currency && appController) currency->SetTargetValue(appController->GetCurrencies());
}

void UIHud::OnEatCurrency(int32_t count, engine::Transform* obj, bool /*special*/) {
    // A count of 3 makes three passes and up to three icons; zero or less makes none. The counter
    // is refreshed even on a pass where no icon could be made.
    for (int32_t i = 0; i < count; ++i) {
        auto* icon = toolkit::PoolsManager::InstantiatePrefab(poppingCurrencyPrefab.get(), spawnCont.get());
        if (icon) {
            icon->Init(count);
            if (obj) {
                toolkit::UIUtils::AlignToWorldObject(obj, icon->GetComponent<engine::RectTransform>());
            } else {
                const float x = toolkit::RandomExtensions::MinMax(random_, -spawnRandomRange, spawnRandomRange);
                const float y = toolkit::RandomExtensions::MinMax(random_, -spawnRandomRange, spawnRandomRange);
                icon->transform().localPosition = {x, y, 0};
            }
            // Activated last, once its value and position are set, so the icon does not appear at
            // a stale place.
            icon->gameObject().SetActive(true);
        }
        UpdateCurrency();
    }
}

// A video reward has no object in the world, so the null source selects the random scatter.
void UIHud::OnWonRVCurrency(int32_t count) { OnEatCurrency(count, nullptr, false); }

void UIHud::OpenShop() {
    if (shop) shop->Show();
    else engine::Log::Warning("UIHud: no coin shop set, the shop button does nothing", this);
}

}  // namespace game
