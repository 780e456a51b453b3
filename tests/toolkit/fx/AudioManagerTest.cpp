/*
 * These tests cover two jobs of the audio manager: muting mixer buses through exposed parameters,
 * and handing over from one music source to another, at once or by cross-fade. The fixture builds
 * a small mixer and the music sources in code, then reads bus levels, source volumes and playing
 * flags. Fades advance with the world's ticks, and the quarter steps seen over a 0.5 s fade put
 * one exact frame at 0.125 s. Several tests interrupt a running fade, since an older source could
 * then be left playing.
 */
#include "toolkit/fx/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "tests/support/FrameSteps.h"

namespace {

using fxtest::MakeClip;
using fxtest::RunFrames;
using toolkit::AudioManager;


class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.groups = {{"Master", "", 0}, {"Music", "Master", 0}, {"SFX", "Master", 0}};
        mixer.exposedParameters = {{"MusicVolume", "Music"}, {"SFXVolume", "SFX"}};
        // The mixer takes in its groups here, so this call must follow any change to them. The
        // level each group has at this point is the one restored when its bus is enabled.
        mixer.OnLoaded();
        manager = world.CreateGameObject("Audio")->AddComponent<AudioManager>();
        manager->mixer = &mixer;
        manager->sfxVolumeParamName = "SFXVolume";
        manager->musicVolumeParamName = "MusicVolume";
    }

    float Decibels(const char* parameter) const {
        // No test expects 1234, so a lookup that leaves the value untouched can't be mistaken for
        // a real level.
        float value = 1234;
        mixer.GetFloat(parameter, value);
        return value;
    }
    // The menu music playing, a half-second fade to the game music one frame under way; the boss
    // music ready to come next.
    struct Musics {
        engine::AudioSource* menu;
        engine::AudioSource* game;
        engine::AudioSource* boss;
    };
    // Leaves the fade a quarter done: the menu music is at 0.75, the game music at 0.25, and the
    // fade is still running.
    Musics StartFadeFromMenuToGame() {
        const Musics musics{MakeMusic("Menu"), MakeMusic("Game"), MakeMusic("Boss")};
        manager->PlayMusic(musics.menu);
        manager->CrossFadeMusic(musics.game, 0.5f);
        world.Tick(kExactFrame);
        return musics;
    }
    engine::AudioSource* MakeMusic(const char* name) {
        auto* source = world.CreateGameObject(name)->AddComponent<engine::AudioSource>();
        // With automatic play off, a source that is playing can only have been started by the
        // manager.
        source->playOnAwake = false;
        source->loop = true;
        source->clip = loop.get();
        // Starting away from 1 makes it visible that playing a source also resets its volume.
        source->volume = 0.3f;
        return source;
    }

    engine::World world;
    engine::AudioMixer mixer;
    AudioManager* manager = nullptr;
    std::unique_ptr<engine::AudioClip> loop = MakeClip(2.0f, "loop");
};

TEST_F(AudioManagerTest, TheSoundSettingMutesAndRestoresBothBuses) {
    // The first argument is for sound effects and the second for music, as the mixed Setup(true,
    // false) below shows. A disabled bus goes to -100 dB.
    manager->Setup(false, false);
    EXPECT_EQ(Decibels("SFXVolume"), -100);
    EXPECT_EQ(Decibels("MusicVolume"), -100);
    manager->SetSFXEnabled(true);
    manager->SetMusicEnabled(true);
    EXPECT_EQ(Decibels("SFXVolume"), 0);
    EXPECT_EQ(Decibels("MusicVolume"), 0);
    manager->Setup(true, false);
    EXPECT_EQ(Decibels("SFXVolume"), 0);
    EXPECT_EQ(Decibels("MusicVolume"), -100);
}

TEST_F(AudioManagerTest, EnablingABusRestoresTheLevelTheMixerWasAuthoredWith) {
    // The groups are replaced and loaded again with levels other than 0, so enabling a bus by
    // writing a fixed 0 dB would fail here.
    mixer.groups = {{"Master", "", 0}, {"Music", "Master", -6}, {"SFX", "Master", -2.5f}};
    mixer.OnLoaded();
    manager->Setup(false, false);
    manager->Setup(true, true);
    EXPECT_EQ(Decibels("MusicVolume"), -6);
    EXPECT_EQ(Decibels("SFXVolume"), -2.5f);
}

TEST_F(AudioManagerTest, AnUnknownParameterOrAMissingMixerIsReported) {
    engine::LogCapture capture;
    manager->SetGroupEnabled("VoiceVolume", false);
    EXPECT_TRUE(capture.Contains("AudioManager: the mixer has no exposed parameter \"VoiceVolume\""));
    // Only the manager's reference is emptied. The call that follows must log the parameter it
    // couldn't set instead of using a null mixer.
    manager->mixer.Reset();
    manager->SetSFXEnabled(false);
    EXPECT_TRUE(capture.Contains("AudioManager: no mixer to set \"SFXVolume\" on"));
}

TEST_F(AudioManagerTest, PlayingMusicStopsTheCurrentOneAndStartsTheNewAtFullVolume) {
    engine::AudioSource* menu = MakeMusic("Menu");
    engine::AudioSource* game = MakeMusic("Game");
    manager->PlayMusic(menu);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(menu->volume, 1);
    manager->PlayMusic(game);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(manager->currentMusicSource.get(), game);

    manager->StopCurrentMusic();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_FALSE(manager->currentMusicSource);
}

TEST_F(AudioManagerTest, ACrossFadeTradesVolumesOverItsDurationThenStopsTheOldMusic) {
    engine::AudioSource* menu = MakeMusic("Menu");
    engine::AudioSource* game = MakeMusic("Game");
    manager->PlayMusic(menu);
    manager->CrossFadeMusic(game, 0.5f);
    // The incoming music becomes the current one as soon as the fade begins, not when it ends.
    EXPECT_EQ(manager->currentMusicSource.get(), game);
    EXPECT_TRUE(manager->crossFadeCoroutine);
    EXPECT_TRUE(game->isPlaying());

    const float expectedNew[] = {0.25f, 0.5f, 0.75f};
    for (float volume : expectedNew) {
        world.Tick(kExactFrame);
        EXPECT_NEAR(game->volume, volume, 1e-4f);
        EXPECT_NEAR(menu->volume, 1 - volume, 1e-4f);
        EXPECT_TRUE(menu->isPlaying());
    }
    // The fourth frame completes the 0.5 s. Only now is the old source stopped, and the new one
    // must be at exactly 1.
    world.Tick(kExactFrame);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->volume, 1);
    EXPECT_FALSE(manager->crossFadeCoroutine);
}

TEST_F(AudioManagerTest, AFadeStartedBeforeTheLastEndedSilencesAndStopsEveryEarlierMusic) {
    const auto [menu, game, boss] = StartFadeFromMenuToGame();  // menu at 0.75, game at 0.25
    manager->CrossFadeMusic(boss, 0.5f);
    // The new fade is a quarter done, so each earlier source keeps 0.75 of the volume it had when
    // this fade began: 0.75 becomes 0.5625 and 0.25 becomes 0.1875.
    world.Tick(kExactFrame);
    // Each earlier music goes on down from where it stood, no jump.
    EXPECT_NEAR(menu->volume, 0.75f * 0.75f, 1e-4f);
    EXPECT_NEAR(game->volume, 0.25f * 0.75f, 1e-4f);
    EXPECT_NEAR(boss->volume, 0.25f, 1e-4f);

    // Three more frames would finish the fade; the extra one shows that the end state holds.
    RunFrames(world, 4, kExactFrame);
    for (engine::AudioSource* earlier : {menu, game}) {
        EXPECT_FALSE(earlier->isPlaying()) << earlier->gameObject().name;
        EXPECT_EQ(earlier->volume, 0) << earlier->gameObject().name;
    }
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_EQ(boss->volume, 1);
    EXPECT_FALSE(manager->crossFadeCoroutine);
}

TEST_F(AudioManagerTest, PlayingMusicDuringAFadeStopsTheMusicOnItsWayOutToo) {
    const auto [menu, game, boss] = StartFadeFromMenuToGame();
    manager->PlayMusic(boss);
    // Running past the end of the cancelled fade shows that it no longer changes volumes or stops
    // the new music.
    RunFrames(world, 5, kExactFrame);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(boss->isPlaying());
    EXPECT_EQ(boss->volume, 1);
}

TEST_F(AudioManagerTest, AStoppedCrossFadeLeavesBothSourcesWhereTheyWere) {
    engine::AudioSource* menu = MakeMusic("Menu");
    engine::AudioSource* game = MakeMusic("Game");
    manager->PlayMusic(menu);
    manager->CrossFadeMusic(game, 0.5f);
    world.Tick(kExactFrame);
    // Stopping a fade freezes it. Neither source is stopped or brought to a final volume, so both
    // go on playing at the mix they had reached.
    manager->StopCrossFade();
    EXPECT_FALSE(manager->crossFadeCoroutine);
    RunFrames(world, 5, kExactFrame);
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_NEAR(menu->volume, 0.75f, 1e-4f);
    EXPECT_NEAR(game->volume, 0.25f, 1e-4f);
}

TEST_F(AudioManagerTest, FadingFromNothingOrIntoTheSameMusicKeepsItPlaying) {
    engine::AudioSource* game = MakeMusic("Game");
    manager->CrossFadeMusic(game, 0.2f);
    // The fade lasts 0.2 s, so it is over in the second frame, at 0.25 s.
    RunFrames(world, 3, kExactFrame);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->volume, 1);

    // Old and new music are the same source here, so the step that stops the old one must not
    // apply. With zero duration the fade completes inside the call and leaves no coroutine behind.
    manager->CrossFadeMusic(game, 0);
    EXPECT_FALSE(manager->crossFadeCoroutine);
    RunFrames(world, 2, kExactFrame);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->volume, 1);
}

}  // namespace
