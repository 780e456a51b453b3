/*
 * Copies the system's auto-rotate setting into the engine's screen flags whenever the application
 * gains focus. One private read serves both the copy and the public query, which treat an
 * unreadable setting differently.
 */
#include "toolkit/screen/ScreenAutorotation.h"

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Screen.h"

namespace toolkit {

std::optional<bool> ScreenAutorotation::ReadRotationSetting() {
    const std::optional<int32_t> value = engine::AndroidBridge::Get().getSystemInt(kRotationSetting);
    // Kept apart from "off": the toggle then leaves the screen flags alone, while
    // DeviceAutoRotationIsOn answers false.
    if (!value) return std::nullopt;
    return *value == 1;
}

bool ScreenAutorotation::DeviceAutoRotationIsOn() { return ReadRotationSetting().value_or(false); }

void ScreenAutorotation::ToggleAutoRotation() {
    const std::optional<bool> allowed = ReadRotationSetting();
    if (!allowed) return;
    engine::Screen::autorotateToPortrait = *allowed;
    engine::Screen::autorotateToPortraitUpsideDown = *allowed;
    engine::Screen::autorotateToLandscapeLeft = *allowed;
    engine::Screen::autorotateToLandscapeRight = *allowed;
    // With every rotation refused, automatic rotation keeps the screen where it is.
    engine::Screen::orientation = engine::ScreenOrientation::AutoRotation;
}

void ScreenAutorotation::OnApplicationFocus(bool focused) {
    if (focused) ToggleAutoRotation();
}

}  // namespace toolkit
