/*
 * Drives the static screen state and the static rumble sink through edge values. Both outlive a
 * single test, so the first test resets the screen and the second takes its sink away again.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

TEST(ScreenTest, ResolutionIsKeptAtLeastOnePixelAndResetsToThePhoneSize) {
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);

    Screen::SetResolution(1080, 1920);
    Screen::orientation = ScreenOrientation::AutoRotation;
    Screen::autorotateToLandscapeLeft = false;
    Screen::Reset();

    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft);
}

TEST(HapticsTest, RumblesReachTheSinkClampedAndEmptyOnesAreDropped) {
    Haptics::Rumble(1.0f, 100);  // no sink yet: nothing happens

    std::vector<std::pair<float, int>> rumbles;
    Haptics::SetRumbleSink([&](float strength, int milliseconds) { rumbles.emplace_back(strength, milliseconds); });
    Haptics::Rumble(0.5f, 25);
    Haptics::Rumble(2.0f, 300);
    // The duration decides what is dropped: strength -1 is raised to 0 and still delivered for 10
    // ms, while full strength for 0 ms never arrives.
    Haptics::Rumble(-1.0f, 10);
    Haptics::Rumble(1.0f, 0);
    // The sink writes to the local rumbles by reference, so it must go before the test returns.
    Haptics::SetRumbleSink(nullptr);
    Haptics::Rumble(1.0f, 100);

    EXPECT_EQ(rumbles, (std::vector<std::pair<float, int>>{{0.5f, 25}, {1.0f, 300}, {0.0f, 10}}));
}

}  // namespace
}  // namespace engine
