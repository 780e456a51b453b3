#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Keeps a flat sign or label turned the way the main camera looks.
class FacingCamera : public engine::Behaviour {
    GOBBLER_OBJECT(FacingCamera, engine::Behaviour)
public:
    // Late, so it follows the camera after the camera has moved this frame.
    void LateUpdate() override;
};

}  // namespace toolkit
