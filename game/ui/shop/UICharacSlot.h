/*
 * Declares the state, price and thumbnail answers of a creature's slot, which UISkinSlot asks for
 * when it sets the slot up and refreshes its animator.
 */
#pragma once
#include "engine/reflect/Reflect.h"
#include "game/meta/ISkinDefinition.h"
#include "game/ui/shop/UISkinSlot.h"

namespace game {

// A creature skin in the characters list.
class UICharacSlot : public UISkinSlot<engine::Ref<ISkinDefinition>> {
    GOBBLER_OBJECT(UICharacSlot, UISkinSlot<engine::Ref<ISkinDefinition>>)
public:
    bool IsCurrent() override;
    bool IsUnlocked() override;
    bool CanPurchase() override;
    int64_t GetPurchaseCost() override;
    engine::Ref<engine::Texture> GetThumb() override;
};

}  // namespace game
