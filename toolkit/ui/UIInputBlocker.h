#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Marks a UI graphic whose touches must not reach the game, though it is no button (a panel's
// backdrop).
class UIInputBlocker : public engine::Component {
    GOBBLER_OBJECT(UIInputBlocker, engine::Component)
};

}  // namespace toolkit
