#pragma once
#include <cstdint>
#include <string>

namespace game {

// What the collection needs of a weapon on sale; the weapon definition provides it.
class IWeaponDefinition {
public:
    virtual ~IWeaponDefinition() = default;

    // The name its state is saved under: the definition's object name.
    virtual std::string DefinitionName() const = 0;
    virtual int64_t GetPurchaseCost() const = 0;
};

}  // namespace game
