/*
 * Checks that IosTapticManager passes its operations to the installed TapticPlugin on iPhone and
 * leaves the plugin untouched on the other platforms tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/haptics/HapticsTestSupport.h"
#include "toolkit/haptics/IosTapticManager.h"

using namespace toolkit;
using engine::Application;
using engine::RuntimePlatform;
using toolkittest::HapticsTest;

namespace {

void AskEverything() {
    IosTapticManager::Notification(NotificationFeedback::Warning);
    IosTapticManager::Impact(ImpactFeedback::Heavy);
    IosTapticManager::Selection();
}

TEST_F(HapticsTest, OnIosEveryOperationReachesThePlugin) {
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    AskEverything();
    EXPECT_TRUE(IosTapticManager::IsSupport());
    taptic.supported = false;
    EXPECT_FALSE(IosTapticManager::IsSupport());
    // Warning arrives as 1 and Heavy as 2. "isSupport" is recorded twice because the answer is not
    // remembered, which is why changing the flag midway takes effect.
    EXPECT_EQ(taptic.calls,
              (std::vector<std::string>{"notification 1", "impact 2", "selection", "isSupport", "isSupport"}));
}

TEST_F(HapticsTest, ElsewhereTheTapticOperationsDoNothing) {
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        Application::SetPlatform(platform);
        AskEverything();
        EXPECT_FALSE(IosTapticManager::IsSupport());
    }
    // The record stays empty even for IsSupport, so its false comes from the platform check and
    // not from the plugin.
    EXPECT_TRUE(taptic.calls.empty());
}

}  // namespace
