/*
 * Checks how the music follows the themes: a theme with another loop cross-fades to it, and a
 * theme with the same loop leaves the playing source alone. The fixture adds an audio manager with
 * two sources and an AmbianceMusic to the staged scene, after the controller has already chosen
 * its first theme. Time moves only when a test runs frames, so volumes can be checked in the
 * middle of a fade.
 */
#include "game/ambiance/AmbianceMusic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "tests/game/ambiance/AmbianceScene.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "toolkit/fx/AudioManager.h"
#include "tests/support/FrameSteps.h"

namespace ambiancetest {
namespace {


// Three themes, the first two of one family (one loop), the third of another.
class AmbianceMusicTest : public AmbianceScene {
protected:
    void SetUp() override {
        AmbianceScene::SetUp();
        for (engine::AudioClip* loop : {day.get(), day.get(), night.get()}) {
            game::AmbianceDef* theme = Theme("Theme" + std::to_string(ambiances.ambiances.size()));
            theme->music = loop;
            ambiances.ambiances.push_back(theme);
        }
        MakeController();
        engine::GameObject* audio = world.CreateGameObject("Audio");
        manager = audio->AddComponent<toolkit::AudioManager>();
        for (const char* name : {"Music", "Music2"}) {
            auto* source = world.CreateGameObject(name, &audio->transform())->AddComponent<engine::AudioSource>();
            // Keeps the sources silent until the music component starts one, so a playing source
            // is evidence of its work.
            source->playOnAwake = false;
            sources.emplace_back(source);
        }
        manager->currentMusicSource = sources[0];
        music = audio->AddComponent<game::AmbianceMusic>();
        music->audioManager = manager;
        music->sources = sources;
        music->crossFadeDuration = 0.5f;
        // Gives the new components their first frame; the tests expect the first loop to be
        // playing from here on.
        world.Tick(kExactFrame);
    }
    void ShowTheme(int32_t index) {
        SetPlayerLevel(index);
        core->onLevelStarted.Invoke();
    }
    // The manager's current source changes with a cross-fade, so it is looked up on each call;
    // tests keep the old pointer to compare.
    engine::AudioSource* Current() const { return manager->currentMusicSource.get(); }

    std::unique_ptr<engine::AudioClip> day = fxtest::MakeClip(4, "day");
    std::unique_ptr<engine::AudioClip> night = fxtest::MakeClip(4, "night");
    toolkit::AudioManager* manager = nullptr;
    game::AmbianceMusic* music = nullptr;
    std::vector<engine::Ref<engine::AudioSource>> sources;
};

TEST_F(AmbianceMusicTest, TheFirstThemesLoopFadesInOnTheFreeSource) {
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->clip.get(), day.get());
    EXPECT_TRUE(Current()->isPlaying());
    EXPECT_TRUE(Current()->loop);
    fxtest::RunFrames(world, 8, kExactFrame);
    EXPECT_FLOAT_EQ(Current()->volume, 1);
}

TEST_F(AmbianceMusicTest, AThemeOfTheSameFamilyKeepsTheMusicGoing) {
    engine::AudioSource* before = Current();
    // Lets the opening fade finish, so that a full volume later means the music was not started
    // again.
    fxtest::RunFrames(world, 8, kExactFrame);
    ShowTheme(1);
    fxtest::RunFrames(world, 2, kExactFrame);
    EXPECT_EQ(Current(), before);
    EXPECT_FLOAT_EQ(Current()->volume, 1);
}

TEST_F(AmbianceMusicTest, AnotherFamilyCrossFadesToItsLoop) {
    engine::AudioSource* before = Current();
    fxtest::RunFrames(world, 8, kExactFrame);
    ShowTheme(2);
    // The new source becomes current as soon as the event is raised, while the old one is still
    // fading out.
    ASSERT_NE(Current(), before);
    EXPECT_EQ(Current()->clip.get(), night.get());
    fxtest::RunFrames(world, 2, kExactFrame);
    EXPECT_GT(before->volume, 0);
    EXPECT_LT(before->volume, 1);
    // Two frames leave the 0.5 second fade unfinished; six in all must complete it, with the old
    // source stopped.
    fxtest::RunFrames(world, 4, kExactFrame);
    EXPECT_FALSE(before->isPlaying());
    EXPECT_FLOAT_EQ(Current()->volume, 1);
}

}  // namespace
}  // namespace ambiancetest
