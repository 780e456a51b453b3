#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Marks another placement of the camera inside the rig; the debug panel lists them by name.
class AltCamPos : public engine::Component {
    GOBBLER_OBJECT(AltCamPos, engine::Component)
};

}  // namespace game
