#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Follows the phone's own auto-rotate switch: each time the game comes back to the front, the
// screen may turn to any orientation exactly when the player allows rotation system-wide.
class ScreenAutorotation : public engine::Behaviour {
    GOBBLER_OBJECT(ScreenAutorotation, engine::Behaviour)
public:
    static constexpr const char* kRotationSetting = "accelerometer_rotation";

    // Nothing changes when the setting cannot be read; the bridge logs why.
    void ToggleAutoRotation();
    // False when the setting cannot be read.
    bool DeviceAutoRotationIsOn();

    void OnApplicationFocus(bool focused) override;

private:
    static std::optional<bool> ReadRotationSetting();
};

}  // namespace toolkit
