#pragma once
#include <cstdint>

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The drawing surface in pixels. The window reports its size here; headless runs keep a portrait
// phone size so layouts and pointer positions stay meaningful.
class Screen {
public:
    static constexpr int32_t headlessWidth = 540;
    static constexpr int32_t headlessHeight = 960;
    // Android's baseline density, so sizes derived from dpi behave as on a phone.
    static constexpr float headlessDpi = 160.0f;

    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float dpi);

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    // Which orientations AutoRotation may turn to.
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    // Back to the headless size, portrait and all rotations allowed.
    static void Reset();
};

}  // namespace engine
