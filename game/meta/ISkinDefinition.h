#pragma once
#include <cstdint>
#include <string>

namespace game {

// What the collection needs of a skin on sale; the creature template provides it.
class ISkinDefinition {
public:
    virtual ~ISkinDefinition() = default;

    // The name its progress is saved under: the definition's object name.
    virtual std::string DefinitionName() const = 0;
    // Number of colour variants, one per rank.
    virtual int32_t RankCount() const = 0;
    // The price, and the price while the "AltSkinsCost" feature is on for the player.
    virtual int64_t StandardCost() const = 0;
    virtual int64_t AlternativeCost() const = 0;

    // The one price rule: the alternative price while "AltSkinsCost" is on.
    int64_t PurchaseCost(bool altSkinsCost) const { return altSkinsCost ? AlternativeCost() : StandardCost(); }
};

}  // namespace game
