#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceSpecialBase.h"

namespace game {

// Like AmbianceSpecialColor, with the id picked from `ids` by the nearest
// AmbianceSpecialAltArrayIndex on the object or above it (the rail's colour variant of an item).
class AmbianceSpecialColorArray : public AmbianceSpecialBase {
    GOBBLER_OBJECT(AmbianceSpecialColorArray, AmbianceSpecialBase, ids)
public:
    std::vector<std::string> ids;

    void Apply() override;

private:
    // The position in `ids` this object uses: the nearest index, 0 without one, kept inside the list.
    size_t ChosenPosition() const;
};

}  // namespace game
