/*
 * Holds the drawing surface's size and density in one static state, which has the headless values
 * until others are set. Width and height never fall below 1, while the density is stored as given.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int32_t width = Screen::headlessWidth;
    int32_t height = Screen::headlessHeight;
    float dpi = Screen::headlessDpi;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int32_t Screen::width() { return State().width; }
int32_t Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int32_t width, int32_t height) {
    // A minimised window reports 0; one pixel keeps aspect ratios and divisions finite.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::Reset() {
    State() = ScreenState{};
    // The orientation fields are statics of Screen and not part of ScreenState, so they are set
    // back one by one.
    orientation = ScreenOrientation::Portrait;
    autorotateToPortrait = autorotateToPortraitUpsideDown = true;
    autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
}

}  // namespace engine
