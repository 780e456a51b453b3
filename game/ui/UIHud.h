#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Prng.h"
#include "toolkit/random/RandomStreams.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/core/AppController.h"
#include "game/ui/UICurrencyShop.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace game {

// The overlay outside play: the player's coins, the coins flying into them and the button of the
// coin shop. It listens while hidden too, so coins eaten in a level fly in once it shows again.
class UIHud : public engine::Behaviour {
    GOBBLER_OBJECT(UIHud, engine::Behaviour, appController, currency, spawnCont, spawnRandomRange,
                   poppingCurrencyPrefab, shopButton, shop)
public:
    engine::Ref<AppController> appController;
    engine::Ref<toolkit::UIIncrementableCounter> currency;
    engine::Ref<engine::Transform> spawnCont;  // the flying coins start under it
    float spawnRandomRange = 0;                // scatter of coins without a source, local units
    engine::Ref<toolkit::UIIncrementableCounter> poppingCurrencyPrefab;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<UICurrencyShop> shop;

    void Awake() override;

    void UpdateCurrency();
    // One flying coin per unit of `count`, from over `obj` or scattered around the container.
    void OnEatCurrency(int32_t count, engine::Transform* obj, bool special);
    void OnWonRVCurrency(int32_t count);
    void OpenShop();

private:
    engine::Prng random_ = toolkit::RandomStreams::Generator(toolkit::RandomStream::HudCoins);
};

}  // namespace game
