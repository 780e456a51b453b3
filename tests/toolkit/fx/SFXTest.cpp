/*
 * These tests play sound records, each naming an optional template, an optional clip and a mixer
 * group, and follow the instance that comes out. They check how the instance is named, parented
 * and set up, when it removes itself, and how its pitch follows a musical scale. The last test
 * joins sound, effect, pool and delay as a prefab would. Clips are silent but have real lengths,
 * so ticking the world decides when a sound ends.
 */
#include "toolkit/fx/SFX.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "tests/toolkit/fx/FxTestSupport.h"
#include "toolkit/fx/FX.h"
#include "toolkit/fx/DelayedDestroy.h"
#include "toolkit/fx/SFXInstance.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

using fxtest::MakeClip;
using fxtest::RunFrames;
using toolkit::SFX;
using toolkit::SFXInstance;

// The 0.3 s clips last six of these frames, so the tests can stop clearly before or clearly after
// the end.
constexpr float kSfxFrame = 0.05f;

class SFXTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.groups = {{"Master", "", 0}, {"SFX", "Master", 0}};
        mixer.OnLoaded();
        toolkit::PoolsManager::Create(world);
        holder = world.CreateGameObject("Holder");
        // Away from the origin, so a zero local position shows that the sound sits at its parent.
        holder->transform().localPosition = {3, 0, 0};
    }

    // A ready-made sound object in the template world, looping a clip of its own.
    SFXInstance* MakeCustomTemplate(engine::AudioClip* ownClip) {
        engine::GameObject* go = templates.CreateGameObject("Jingle");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = ownClip;
        // Fully spatial, unlike the flat default instance, so a copy that lost its template's
        // settings would be noticed.
        source->spatialBlend = 1;
        auto* instance = go->AddComponent<SFXInstance>();
        instance->audioSource = source;
        return instance;
    }

    engine::World templates{engine::World::Kind::Templates};
    engine::World world;
    engine::AudioMixer mixer;
    engine::GameObject* holder = nullptr;
    std::unique_ptr<engine::AudioClip> pop = MakeClip(0.3f, "pop");
    std::unique_ptr<engine::AudioClip> chime = MakeClip(0.3f, "chime");
};

TEST_F(SFXTest, ARecordWithNeitherTemplateNorClipPlaysNothing) {
    SFX sound;
    // A group alone is not enough to play: without a template or a clip no object is created.
    sound.group = mixer.FindGroup("SFX");
    EXPECT_EQ(sound.Play(&holder->transform()), nullptr);
    EXPECT_EQ(holder->transform().childCount(), 0);
}

TEST_F(SFXTest, ADefaultInstancePlaysFlatUnderItsParentAndRemovesItselfWhenTheClipEnds) {
    SFX sound{nullptr, pop.get(), mixer.FindGroup("SFX")};
    // The instance destroys itself when the clip ends, so the test holds a reference that turns
    // false instead of a raw pointer.
    engine::Ref<SFXInstance> played = sound.Play(&holder->transform());
    ASSERT_TRUE(played);
    engine::AudioSource* source = played->audioSource.get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(played->gameObject().name, "SFX_pop");
    EXPECT_EQ(played->transform().parent(), &holder->transform());
    EXPECT_EQ(played->transform().localPosition, engine::Vector3());
    EXPECT_TRUE(played->autoDestroyOnEnd);
    EXPECT_EQ(source->spatialBlend, 0);
    EXPECT_EQ(source->outputAudioMixerGroup.get(), mixer.FindGroup("SFX"));
    EXPECT_TRUE(source->isPlaying());

    RunFrames(world, 4, kSfxFrame);  // 0.2 s of a 0.3 s clip
    EXPECT_TRUE(played);
    // Now 0.4 s have passed, beyond the end of the 0.3 s clip.
    RunFrames(world, 4, kSfxFrame);
    EXPECT_FALSE(played);
}

TEST_F(SFXTest, ACustomTemplateIsCopiedAndNamedAfterTheClipItEndsUpWith) {
    struct Case {
        engine::AudioClip* templateClip;
        engine::AudioClip* recordClip;
        const char* name;
    };
    const Case cases[] = {
        {chime.get(), nullptr, "SFX_chime"},
        {chime.get(), pop.get(), "SFX_pop"},
        {nullptr, nullptr, "SFX_noclip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record's clip wins over the template's, so chime with pop gives "SFX_pop". With
        // neither, the copy is still made, but it is silent and named "SFX_noclip".
        SFX sound{MakeCustomTemplate(c.templateClip), c.recordClip, nullptr};
        SFXInstance* played = sound.Play(&holder->transform());
        ASSERT_NE(played, nullptr);
        EXPECT_NE(played, sound.customPrefab.get());
        EXPECT_EQ(played->gameObject().name, c.name);
        EXPECT_EQ(played->transform().parent(), &holder->transform());
        EXPECT_EQ(played->audioSource->spatialBlend, 1);  // the template's own settings stay
        EXPECT_EQ(played->audioSource->isPlaying(), c.templateClip || c.recordClip);
    }
}

TEST_F(SFXTest, AnInstanceThatIsSwitchedOffRemovesItself) {
    SFX sound{nullptr, pop.get(), nullptr};
    engine::Ref<SFXInstance> played = sound.Play(&holder->transform());
    // Switching off the parent makes the instance inactive too. It must go within a frame,
    // although its clip has time left to play.
    holder->SetActive(false);
    world.Tick(kSfxFrame);
    EXPECT_FALSE(played);
}

TEST_F(SFXTest, AnInstanceWithoutAutoDestroyStaysAfterItsSound) {
    SFX sound{nullptr, pop.get(), nullptr};
    engine::Ref<SFXInstance> played = sound.Play(&holder->transform());
    played->autoDestroyOnEnd = false;
    // Ten frames make 0.5 s, well past the clip's end, so only the cleared flag keeps the
    // instance.
    RunFrames(world, 10, kSfxFrame);
    EXPECT_TRUE(played);
}

TEST_F(SFXTest, PitchRisesByOnePointZeroSixPerSemitoneAlongTheWrappedScale) {
    SFX sound{nullptr, pop.get(), nullptr};
    SFXInstance* played = sound.Play(&holder->transform());
    struct Case {
        const std::vector<int32_t>* scale;
        int32_t count;
        int32_t semitones;
    };
    const std::vector<int32_t> empty;
    // Each pair is a count and the semitones expected for it. In the major scale, count 3 gives 5
    // semitones, a pitch of 1.06^5 or about 1.338, and counts beyond the octave keep rising, 9
    // giving 16. The mirrored scale is back at 0 by count 14, the looping one may dip below 0, and
    // an empty scale leaves the pitch at 1.
    const Case cases[] = {
        {&SFXInstance::majorScale, 0, 0},         {&SFXInstance::majorScale, 3, 5},
        {&SFXInstance::majorScale, 7, 12},        {&SFXInstance::majorScale, 9, 16},
        {&SFXInstance::majorScaleMirrored, 14, 0}, {&SFXInstance::majorScaleLoop, 7, -2},
        {&SFXInstance::majorScaleLoop, 9, 2},     {&empty, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count);
        // The same instance serves all the cases, so the pitch must be set from scratch each time
        // and not multiplied onto the last one.
        played->RisingPitchShiftingScale(*c.scale, c.count);
        EXPECT_NEAR(played->audioSource->pitch, std::pow(1.06f, static_cast<float>(c.semitones)), 1e-5f);
    }
    // Negative steps divide: two semitones down give 1 / 1.1236, about 0.89.
    played->RisingPitchShiftingSemiTone(-2);
    EXPECT_NEAR(played->audioSource->pitch, 1 / (1.06f * 1.06f), 1e-5f);
}

// An effect template as the prefabs carry it: pooled, with a sound and a delay that gives it back.
TEST_F(SFXTest, AnEffectPlaysItsSoundUnderItsInstanceAndBothGoWhenTheDelayIsOver) {
    engine::GameObject* go = templates.CreateGameObject("Pop");
    go->AddComponent<toolkit::PooledObject>();
    go->AddComponent<toolkit::DelayedDestroy>()->delay = 0.5f;
    auto* effect = go->AddComponent<toolkit::FX>();
    // Only a clip is given, so the effect's sound uses the default instance rather than a
    // template.
    effect->soundFx.clip = pop.get();

    toolkit::FX* played = toolkit::FX::TryPlayInstance(effect, holder, nullptr);
    ASSERT_NE(played, nullptr);
    engine::Ref<SFXInstance> sound = played->SfxInstance();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->transform().parent(), &played->transform());
    // The sound belongs to the played copy, and the template must not pick one up.
    EXPECT_EQ(effect->SfxInstance(), nullptr);

    // Twelve frames make 0.6 s, past both the 0.3 s clip and the 0.5 s delay. The effect is back
    // in its pool and still readable, while its sound is destroyed, so the accessor must return
    // null and not a stale pointer.
    RunFrames(world, 12, kSfxFrame);
    EXPECT_FALSE(played->gameObject().activeSelf());
    EXPECT_FALSE(sound);
    EXPECT_EQ(played->SfxInstance(), nullptr);
}

}  // namespace
