#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace game {

// What the collection and the shop need of a skin on sale; the creature template provides it.
class ISkinDefinition {
public:
    virtual ~ISkinDefinition() = default;

    // The name its progress is saved under: the definition's object name.
    virtual std::string DefinitionName() const = 0;
    // Number of colour variants, one per rank.
    virtual int32_t RankCount() const = 0;
    // The thumbnail of colour variant `rank`; none outside 0..RankCount()-1 or for a skin without them.
    virtual engine::Ref<engine::Texture> RankThumb(int32_t rank) const { return {}; }
    // The price, and the price while the "AltSkinsCost" feature is on for the player.
    virtual int64_t StandardCost() const = 0;
    virtual int64_t AlternativeCost() const = 0;

    // The one price rule: the alternative price while "AltSkinsCost" is on.
    int64_t PurchaseCost(bool altSkinsCost) const { return altSkinsCost ? AlternativeCost() : StandardCost(); }
};

}  // namespace game
