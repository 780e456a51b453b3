/*
 * Drives the app controller through the game's flow and checks what it books, saves and announces.
 * The shared fixture supplies a scripted core, so a test sets the score, the counters or the idle
 * flag by hand and then calls the app or runs a frame. Results are read back from three sides: the
 * saved inventory, the app's own events and the core's state. Several tests push words into one
 * list from different events, as the order of the events is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/meta/SavedDataTUType.h"
#include "game/services/AppSettings.h"
#include "toolkit/fx/AudioManager.h"
#include "toolkit/haptics/VibrationManager.h"
#include "tests/game/core/CoreTestSupport.h"

namespace {

using game::SavedDataTUType;

class AppControllerTest : public coretest::GameSceneTest {
protected:
    // The app prepares its first game during this frame, so each test begins in warm-up at level
    // index 0 with one level already built.
    void SetUp() override {
        GameSceneTest::SetUp();
        Build();
        Frame();
    }
    int64_t Count(const SavedDataTUType& key) { return saved->SavedData().inventory.GetCount(key); }
    void SetBest(int64_t best) { saved->SavedData().inventory.SetCount(SavedDataTUType::BEST_SCORE_DEFAULT, best); }
};

TEST_F(AppControllerTest, CreationAimsAtSixtyFramesPerSecond) {
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(AppControllerTest, PreparingAGameHandsTheSelectionsAndTheSavedLevelToTheGame) {
    // This changes only the saved record. The core still holds index 0 until Quit prepares the
    // next game from that record.
    saved->SavedData().inventory.SetCount(SavedDataTUType::LEVEL_IDX, 3);
    std::vector<std::string> order;
    // The listener reads the level while the event is being raised, which tells the moment of the
    // event apart from the end of Quit.
    app->onGameExited.AddListener([&] { order.push_back("exited at " + std::to_string(core->LevelIdx())); });
    app->Quit();
    EXPECT_EQ(order, (std::vector<std::string>{"exited at 0"}));  // the menu shows before the level is set
    EXPECT_EQ(core->LevelIdx(), 3);
    EXPECT_EQ(State(), &core->GS_WARMUP);
    EXPECT_EQ(core->weaponDef_.get(), &weapon);
    EXPECT_EQ(core->eaterPrefab_.get(), &skin);
    // The reach of 10 comes from the first row of the fixture's eaterRanks, {100, 10}.
    EXPECT_FLOAT_EQ(core->RankDef().maxTongueLenght, 10);
}

TEST_F(AppControllerTest, AForcedWeaponWinsOverTheSavedOne) {
    coretest::CoreTestWeapon spoon;
    spoon.name = "Spoon";
    // The fixture's meta.weapons holds only the Fork, so the core can have got the Spoon only
    // through ForcedWeapon.
    app->ForcedWeapon = &spoon;
    app->Quit();
    EXPECT_EQ(core->weaponDef_.get(), &spoon);
}

TEST_F(AppControllerTest, OnlyAScoreAboveTheBestIsBooked) {
    int changes = 0;
    app->onBestScoreChanged.AddListener([&] { ++changes; });
    // Each row writes its own best first, so no row depends on the one before. An equal score (10
    // against 10) is not booked, and only the 11 raises the event, hence one change in total.
    const struct {
        int32_t score;
        int64_t best;
        int64_t booked;
    } cases[] = {{10, 10, 10}, {9, 10, 10}, {11, 10, 11}};
    for (const auto& c : cases) {
        SetBest(c.best);
        core->score_ = c.score;
        app->OnScore();
        EXPECT_EQ(Count(SavedDataTUType::BEST_SCORE_DEFAULT), c.booked) << c.score << " vs " << c.best;
    }
    EXPECT_EQ(changes, 1);
}

TEST_F(AppControllerTest, AWonLevelRaisesTheCounterBooksTheScoreSavesAndAnnouncesIt) {
    std::vector<std::string> order;
    app->onLevelCleared.AddListener([&] { order.push_back("cleared"); });
    app->onLevelChanged.AddListener([&] { order.push_back("changed"); });
    saved->onStoredPlayerDataUpdated.AddListener([&] { order.push_back("saved"); });
    meta.xpPerfectZones = 7;
    meta.xpNearMiss = 3;
    app->Go();
    core->score_ = 42;
    core->currentLevelStats_ = {.perfectsZoneCount = 2, .nearMissCount = 1};
    // The scripted level leaves nothing to eat and no next zone, so an idle creature is enough to
    // end the level in the next frame.
    core->idle = true;
    Frame();

    // The experience award saves its pending change, then the level end saves the whole result.
    EXPECT_EQ(order, (std::vector<std::string>{"saved", "saved", "cleared", "changed"}));
    EXPECT_EQ(Count(SavedDataTUType::LEVEL_IDX), 1);
    EXPECT_EQ(Count(SavedDataTUType::BEST_SCORE_DEFAULT), 42);
    ASSERT_TRUE(app->pendingRankChange.has_value());
    // With the fixture's 50 for a finished level this gives 50 + 14 + 3 = 67. The two rates
    // differ, so mixing up the counters would change the sum.
    EXPECT_EQ(app->pendingRankChange->newXp, 50 + 2 * 7 + 1 * 3);  // the level, two perfect zones, one near miss

    app->Quit();  // the next level
    EXPECT_EQ(core->LevelIdx(), 1);
}

TEST_F(AppControllerTest, ALostLevelBooksTheScoreButBuildsTheSameLevelAgain) {
    int saves = 0;
    saved->onStoredPlayerDataUpdated.AddListener([&] { ++saves; });
    app->Go();
    core->score_ = 7;
    core->EnterState(core->GS_GAME_OVER);
    // A lost level saves once, where a won one saves twice: no experience award comes before it.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Count(SavedDataTUType::BEST_SCORE_DEFAULT), 7);
    EXPECT_EQ(Count(SavedDataTUType::LEVEL_IDX), 0);
    app->Quit();
    EXPECT_EQ(core->LevelIdx(), 0);
}

TEST_F(AppControllerTest, AGameStartForgetsTheCoinsOfThePreviousLevel) {
    app->WonCurrency = 12;
    app->wonCurrencyDoubled = true;
    app->Go();
    EXPECT_EQ(app->WonCurrency, 0);
    EXPECT_FALSE(app->wonCurrencyDoubled);
}

TEST_F(AppControllerTest, EatenCoinsAreBankedAndCountedForTheLevel) {
    app->Go();
    // The eat event is raised by hand, without a creature or an item. Two coins of 1 must reach
    // both the saved inventory and the level's own counter.
    core->onEatCurrency.Invoke(1, nullptr, false);
    core->onEatCurrency.Invoke(1, nullptr, false);
    EXPECT_EQ(Count(SavedDataTUType::CURRENCY), 2);
    EXPECT_EQ(app->WonCurrency, 2);
}

TEST_F(AppControllerTest, DebugLevelJumpsSaveAndPrepareThatLevel) {
    int changed = 0;
    app->onLevelChanged.AddListener([&] { ++changed; });
    app->DebugSetLevel(8);
    EXPECT_EQ(core->LevelIdx(), 8);
    app->DebugNextLevel();
    EXPECT_EQ(core->LevelIdx(), 9);
    EXPECT_EQ(changed, 2);
    // The list in the file holds the single value 9, so the second jump has replaced the stored 8
    // instead of adding an entry beside it.
    EXPECT_NE(platform_test::ReadSavedFile(dir.path() / "save.json").find(R"("values":[9])"), std::string::npos);
}

TEST_F(AppControllerTest, RestartBuildsTheLevelAgainAndStartsIt) {
    app->Go();
    // The launch has already built a level, so the count is taken here and only the difference
    // made by Restart is checked.
    const int built = core->levelsBuilt;
    app->Restart();
    EXPECT_EQ(core->levelsBuilt, built + 1);
    EXPECT_EQ(State(), &core->GS_STARTED);
}

TEST_F(AppControllerTest, ResettingTheDataPutsTheFreshRecordsSwitchesInForce) {
    engine::AudioMixer mixer;
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", -6}, {"SFX", "Master", 0}};
    mixer.exposedParameters = {{"MusicVolume", "Music"}, {"SFXVolume", "SFX"}};
    mixer.OnLoaded();
    engine::GameObject* services = world.CreateGameObject("Services");
    // The object sleeps while the components get their references, so they wake with the mixer,
    // the parameter names and the saved data in place.
    services->SetActive(false);
    auto* audio = services->AddComponent<toolkit::AudioManager>();
    audio->mixer = &mixer;
    audio->sfxVolumeParamName = "SFXVolume";
    audio->musicVolumeParamName = "MusicVolume";
    auto* settings = services->AddComponent<game::AppSettings>();
    settings->savedDataController = saved;
    settings->audioManager = audio;
    services->SetActive(true);
    // Both switches go off first, so finding them on afterwards can only be the work of ResetData.
    settings->SetVibrationsEnabled(false);
    settings->SetAudioEnabled(false);

    app->ResetData();
    EXPECT_TRUE(toolkit::VibrationManager::Enabled);
    // The start value differs from the Music group's -6, so a lookup that writes nothing fails the
    // check below.
    float music = 0;
    mixer.GetFloat("MusicVolume", music);
    EXPECT_EQ(music, -6);
    // These fields are static and outlive the fixture, so they are set by hand for the tests that
    // follow.
    toolkit::VibrationManager::Enabled = true;
    toolkit::VibrationManager::MinDelay = 0.1f;
    toolkit::VibrationManager::LogEnabled = true;
}

TEST(AppControllerWiringTest, WithoutItsSceneReferencesItReportsAndStaysIdle) {
    engine::World world;
    // The capture opens before the component is added, so it hears the report whether it comes on
    // waking or in the first frame.
    engine::LogCapture capture;
    engine::GameObject* appObject = world.CreateGameObject("App");
    auto* app = appObject->AddComponent<game::AppController>();
    world.Tick(1.0f / 60.0f);
    EXPECT_FALSE(app->enabled());
    EXPECT_TRUE(capture.Contains("AppController needs coreGame, savedDataController, metaDef and cohortProvider"));
}

}  // namespace
