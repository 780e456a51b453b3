#pragma once
#include <string>

#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceSpecialBase.h"

namespace game {

// Gives the renderer on its object the theme's special material `id`; being the controller's
// own copy, it follows every later theme by itself.
class AmbianceSpecialColor : public AmbianceSpecialBase {
    GOBBLER_OBJECT(AmbianceSpecialColor, AmbianceSpecialBase, id)
public:
    std::string id;

    void Apply() override;
};

}  // namespace game
