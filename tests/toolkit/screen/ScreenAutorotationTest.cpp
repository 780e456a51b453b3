/*
 * Checks how regaining application focus turns the Android rotation setting into the four
 * autorotation permissions and the screen orientation. The fixture installs a recording bridge
 * that answers from a settings map, the tests send focus events through the world, and the results
 * are read from the static Screen state. Both the bridge and Screen are global, so they are put
 * back after each test.
 */
#include "toolkit/screen/ScreenAutorotation.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "support/RecordingAndroidBridge.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

class ScreenAutorotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::AndroidBridge::Install(&bridge);
        rotation = world.CreateGameObject("Rotation")->AddComponent<toolkit::ScreenAutorotation>();
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture and would dangle once the
        // fixture is destroyed.
        engine::AndroidBridge::Install(nullptr);
        engine::Screen::Reset();
    }

    static std::vector<bool> Permissions() {
        return {Screen::autorotateToPortrait, Screen::autorotateToPortraitUpsideDown, Screen::autorotateToLandscapeLeft,
                Screen::autorotateToLandscapeRight};
    }

    RecordingAndroidBridge bridge;
    engine::World world;
    toolkit::ScreenAutorotation* rotation = nullptr;
};

TEST_F(ScreenAutorotationTest, RegainingFocusFollowsTheSystemRotationSwitch) {
    struct Case {
        int32_t setting;
        bool allowed;
    };
    // Only 1 allows rotation; 2 counts as off just like 0. The final 1 shows that permissions
    // taken away come back.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        bridge.systemSettings["accelerometer_rotation"] = c.setting;
        // Set back each round, so that AutoRotation below can only come from this round's focus
        // event.
        Screen::orientation = ScreenOrientation::Portrait;
        world.SendApplicationFocus(true);
        EXPECT_EQ(Permissions(), std::vector<bool>(4, c.allowed));
        EXPECT_EQ(Screen::orientation, ScreenOrientation::AutoRotation);
        EXPECT_EQ(rotation->DeviceAutoRotationIsOn(), c.allowed);
    }
    EXPECT_EQ(bridge.calls.front(), "getInt accelerometer_rotation");
}

TEST_F(ScreenAutorotationTest, LosingFocusAsksNothing) {
    // Had this 0 been read and applied, the four permissions below would be false.
    bridge.systemSettings["accelerometer_rotation"] = 0;
    world.SendApplicationFocus(false);
    EXPECT_TRUE(bridge.calls.empty());
    EXPECT_EQ(Permissions(), std::vector<bool>(4, true));
}

TEST_F(ScreenAutorotationTest, AnUnreadableSettingChangesNothingAndIsLogged) {
    engine::LogCapture capture;
    // With one permission off and three on, writing either value to all four would be noticed.
    Screen::autorotateToLandscapeLeft = false;
    world.SendApplicationFocus(true);
    EXPECT_TRUE(capture.Contains("Settings$System.getInt(accelerometer_rotation) failed: setting not found"));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Permissions(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Screen::orientation, ScreenOrientation::Portrait);
    EXPECT_FALSE(rotation->DeviceAutoRotationIsOn());
}

}  // namespace
