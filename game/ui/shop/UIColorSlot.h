#pragma once
#include "engine/reflect/Reflect.h"
#include "game/ui/shop/SkinColorVariant.h"
#include "game/ui/shop/UISkinSlot.h"

namespace game {

// A colour variant of the current skin; colours are earned by rank, never bought.
class UIColorSlot : public UISkinSlot<SkinColorVariant> {
    GOBBLER_OBJECT(UIColorSlot, UISkinSlot<SkinColorVariant>)
public:
    bool IsCurrent() override;
    bool IsUnlocked() override;
    bool CanPurchase() override { return false; }
    int64_t GetPurchaseCost() override { return -1; }
    engine::Ref<engine::Texture> GetThumb() override;
};

}  // namespace game
