/*
 * Tests when the player is asked for a rating, which store page gets opened, and how the vibration
 * and audio switches are applied and saved. The schedule and settings tests work on the saved
 * record of the shared meta fixture and count saves through it, while the store tests replace the
 * URL opener with one that records addresses. Several of the values touched are static, so the
 * fixtures put them back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/AppController.h"
#include "game/services/AppSettings.h"
#include "game/services/RatingManager.h"
#include "tests/game/meta/MetaTestSupport.h"
#include "toolkit/haptics/VibrationManager.h"

namespace metatest {
namespace {

using game::SavedDataTUType;

// Sets the first offer at level 5 and the repeat distance at 10 levels, then drives the
// controller's rating calls directly on the record.
class RatingScheduleTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        meta->askRateMinLevel = 5;
        meta->askRateAgainDeltaLevel = 10;
        // Without a game the app stays disabled, but its progress operations work on the record.
        app = world.CreateGameObject("App")->AddComponent<game::AppController>();
        app->metaDef = meta;
        app->savedDataController = controller;
    }
    void SetPlayerLevel(int64_t level) { record().inventory.SetCount(SavedDataTUType::LEVEL_IDX, level); }

    game::AppController* app = nullptr;
};

TEST_F(RatingScheduleTest, OfferedFirstAtTheMinimumLevelThenEveryDeltaUntilAccepted) {
    struct Step {
        int64_t level;
        bool offered;
    };
    // The player declines each time it is shown, until level 25 where they accept.
    const std::vector<Step> road{{0, false}, {4, false}, {5, true},  {6, false}, {14, false},
                                 {15, true}, {24, false}, {25, true}, {40, false}};
    // Being asked at 5 stores 5, so 14 is too early and 15 is due; being asked at 15 makes 24 too
    // early and 25 due. Level 40 lies beyond 25 + 10, yet offers nothing because the player
    // accepted at 25.
    for (const Step& step : road) {
        SetPlayerLevel(step.level);
        EXPECT_EQ(app->ShouldAskRate(), step.offered) << "level " << step.level;
        if (!step.offered) continue;
        // Zeroed just before RateAsked so that the count of 1 belongs to that call alone and
        // leaves out the save state of earlier steps.
        saves = 0;
        app->RateAsked();
        EXPECT_EQ(record().rateAskedLevel, step.level);
        EXPECT_EQ(saves, 1);
        if (step.level == 25) app->RateAccepted();
    }
    // Acceptance replaces the last asked level with -2, which is how the record remembers not to
    // ask again.
    EXPECT_EQ(record().rateAskedLevel, -2);
}

class RatingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The opener set in SetUp captures this fixture and is held statically, so it must not stay in
    // use after the fixture is gone.
    void TearDown() override { engine::Application::ResetForTests(); }

    engine::World world;
    engine::LogCapture log;
    std::vector<std::string> opened;
};

TEST_F(RatingManagerTest, OpensTheStorePageOfTheRunningPlatform) {
    game::RatingConf conf;
    conf.platformsConf = {{engine::RuntimePlatform::IPhonePlayer, "itms-apps://apps.example/app/1"},
                          {engine::RuntimePlatform::Android, "market://details?id=com.example.gobbler"}};
    auto* manager = world.CreateGameObject("Rating")->AddComponent<game::RatingManager>();
    manager->conf = &conf;
    // The platform is chosen after the manager has its configuration, so the entry is looked up
    // when the rating is opened.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    game::RatingManager::TryOpenRating();
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.gobbler"});

    // A platform with no entry makes OpenRating return false and log, and the list of opened
    // addresses stays at the one from Android.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(manager->OpenRating());
    EXPECT_TRUE(log.Contains("OpenRating called but no conf defined for current platform."));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RatingManagerTest, WithoutAManagerInTheSceneNothingOpens) {
    game::RatingManager::TryOpenRating();
    EXPECT_TRUE(log.Contains("TryOpenRating but there is not RatingManager instance in the scene."));
    EXPECT_TRUE(opened.empty());
}

class AppSettingsTest : public MetaTest {
protected:
    // The vibration values are static and AppSettings changes them, so they are restored here for
    // the tests that follow.
    void TearDown() override {
        toolkit::VibrationManager::Enabled = true;
        toolkit::VibrationManager::MinDelay = 0.1f;
        toolkit::VibrationManager::LogEnabled = true;
        MetaTest::TearDown();
    }
    game::AppSettings* MakeSettings(toolkit::AudioManager* audio) {
        engine::GameObject* object = world.CreateGameObject("Settings");
        // The object stays inactive while its references are assigned; activating it last lets the
        // component start with the record and audio manager already in place.
        object->SetActive(false);
        auto* settings = object->AddComponent<game::AppSettings>();
        settings->savedDataController = controller;
        settings->audioManager = audio;
        object->SetActive(true);
        return settings;
    }
};

TEST_F(AppSettingsTest, TheStoredSwitchesApplyAtCreationAndChangesAreSavedAtOnce) {
    // Both switches go into the record before the settings component exists, because the test is
    // about what it picks up at activation.
    record().vibrationEnabled = false;
    record().audioEnabled = false;
    auto* audio = world.CreateGameObject("Audio")->AddComponent<toolkit::AudioManager>();
    engine::AudioMixer mixer;
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", 0}, {"SFX", "Master", 0}};
    mixer.exposedParameters = {{"MusicVolume", "Music"}, {"SFXVolume", "SFX"}};
    // Called once the groups and exposed parameters are filled in, and before the audio manager
    // uses the mixer.
    mixer.OnLoaded();
    audio->mixer = &mixer;
    audio->sfxVolumeParamName = "SFXVolume";
    audio->musicVolumeParamName = "MusicVolume";
    const auto volume = [&](const char* parameter) {
        float decibels = 1;
        mixer.GetFloat(parameter, decibels);
        return decibels;
    };
    game::AppSettings* settings = MakeSettings(audio);
    EXPECT_FALSE(toolkit::VibrationManager::Enabled);
    EXPECT_FLOAT_EQ(toolkit::VibrationManager::MinDelay, 0.05f);
    EXPECT_FALSE(toolkit::VibrationManager::LogEnabled);
    EXPECT_FLOAT_EQ(volume("SFXVolume"), toolkit::AudioManager::kDisabledDecibels);
    EXPECT_FLOAT_EQ(volume("MusicVolume"), toolkit::AudioManager::kDisabledDecibels);

    // Counting from zero here shows that each of the two setters saves by itself, giving 2 rather
    // than one combined save.
    saves = 0;
    settings->SetVibrationsEnabled(true);
    settings->SetAudioEnabled(true);
    EXPECT_TRUE(toolkit::VibrationManager::Enabled);
    EXPECT_TRUE(settings->VibrationsEnabled());
    EXPECT_TRUE(settings->AudioEnabled());
    EXPECT_EQ(saves, 2);
    EXPECT_FLOAT_EQ(volume("SFXVolume"), toolkit::AudioManager::kEnabledDecibels);
    EXPECT_FLOAT_EQ(volume("MusicVolume"), toolkit::AudioManager::kEnabledDecibels);
    // This matches raw text, so it also depends on the two fields being written side by side, in
    // this order and without spaces.
    EXPECT_NE(SaveFile().find(R"("vibrationEnabled":true,"audioEnabled":true)"), std::string::npos);
}

TEST_F(AppSettingsTest, SwitchingAudioOffWithoutASoundManagerStillStoresIt) {
    // With a null audio manager there is no mixer to change, but the switch must still reach both
    // the record and the save file.
    game::AppSettings* settings = MakeSettings(nullptr);
    settings->SetAudioEnabled(false);
    EXPECT_FALSE(record().audioEnabled);
    EXPECT_NE(SaveFile().find(R"("audioEnabled":false)"), std::string::npos);
}

}  // namespace
}  // namespace metatest
