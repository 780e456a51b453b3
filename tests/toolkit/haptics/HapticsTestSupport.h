/*
 * Gives the haptics tests a common fixture that routes platform calls into recorders and shields
 * tests from each other's static state. The recorders are members, so each test starts with empty
 * records. A derived fixture that overrides SetUp has to call this one before it changes a
 * setting, because the values to restore are read here.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "support/RecordingAndroidBridge.h"
#include "toolkit/haptics/AndroidVibrationManager.h"
#include "toolkit/haptics/DesktopTapticPlugin.h"
#include "toolkit/haptics/TapticPlugin.h"
#include "toolkit/haptics/VibrationManager.h"

namespace toolkittest {

// Recording phone stand-ins installed for one test, and the vibration manager's static settings
// put back afterwards.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AndroidBridge::Install(&bridge);
        toolkit::TapticPlugin::Install(&taptic);
        // Comes after the bridge is installed, so answers remembered from an earlier test are
        // asked again of this one.
        toolkit::AndroidVibrationManager::ResetForTests();
        saved = Settings::Read();
    }
    void TearDown() override {
        saved.Write();
        // A sink may capture locals of the test body, which are gone by now.
        engine::Haptics::SetRumbleSink(nullptr);
        toolkit::AndroidVibrationManager::ResetForTests();
        toolkit::TapticPlugin::Install(nullptr);
        // The bridge and the plugin die with the fixture, so the global pointers to them must be
        // cleared first.
        engine::AndroidBridge::Install(nullptr);
        // Tests that switch the platform rely on this to put it back.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    }

    engine::World world;
    RecordingAndroidBridge bridge;
    toolkit::DesktopTapticPlugin taptic;

private:
    struct Settings {
        using M = toolkit::VibrationManager;
        bool enabled, logEnabled;
        float minDelay, lastTime;
        toolkit::VibrationType lastType;
        static Settings Read() {
            // The values are matched to the fields by position, so this order must follow the
            // declarations above.
            return {M::Enabled, M::LogEnabled, M::MinDelay, M::lastVibrationFrameTime, M::lastVibrationType};
        }
        void Write() const {
            M::Enabled = enabled;
            M::LogEnabled = logEnabled;
            M::MinDelay = minDelay;
            M::lastVibrationFrameTime = lastTime;
            M::lastVibrationType = lastType;
        }
    };
    Settings saved;
};

}  // namespace toolkittest
