/*
 * Checks the sounds a counter makes while it counts: their spacing, their rising pitch, the
 * silence of a count down and the restart after a pause. The fixture puts counter and ticker on
 * one object and steps the world in 0.02 s frames. After each frame it looks through the children
 * of that object for audio sources it has not met before and notes their pitch. The list of met
 * sources lasts for the whole test, so successive calls of TicksOver report new ticks only.
 */
#include "toolkit/fx/UICounterTick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "tests/toolkit/fx/FxTestSupport.h"

namespace {

using fxtest::MakeClip;

constexpr float kTickFrame = 0.02f;

class UICounterTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("Score");
        counter = go->AddComponent<toolkit::UIIncrementableCounter>();
        counter->incDuration = 1.0f;
        tick = go->AddComponent<toolkit::UICounterTick>();
        tick->tickSfx.clip = clip.get();
        tick->interval = 0.1f;
        world.Tick(kTickFrame);
    }
    // The pitches of the ticks heard over `seconds`.
    std::vector<float> TicksOver(float seconds) {
        std::vector<float> pitches;
        for (float t = 0; t < seconds; t += kTickFrame) {
            world.Tick(kTickFrame);
            for (engine::Transform* child : tick->transform().children()) {
                auto* source = child->gameObject().GetComponent<engine::AudioSource>();
                if (source && !Heard(source)) pitches.push_back(source->pitch);
            }
        }
        return pitches;
    }
    // Asking also records: the first call for a source returns false and stores it, later calls
    // return true. Sources are told apart by address.
    bool Heard(engine::AudioSource* source) {
        for (auto* s : heard_) {
            if (s == source) return true;
        }
        heard_.push_back(source);
        return false;
    }

    engine::World world;
    std::unique_ptr<engine::AudioClip> clip = MakeClip(5.0f, "tick");
    toolkit::UIIncrementableCounter* counter = nullptr;
    toolkit::UICounterTick* tick = nullptr;
    std::vector<engine::AudioSource*> heard_;
};

TEST_F(UICounterTickTest, ACountUpTicksAtMostEveryIntervalEachTickAStepUpTheScale) {
    counter->SetTargetValue(1000);
    const std::vector<float> pitches = TicksOver(0.5f);
    // At one tick per 0.1 s, half a second gives about five; the bounds leave room for frames that
    // do not line up with the interval.
    ASSERT_GE(pitches.size(), 4u);
    EXPECT_LE(pitches.size(), 6u);
    // The scale holds steps between notes, not offsets from the first, so they are summed. The
    // first tick has 0 semitones and pitch 1; each later one adds the step before it, wrapping
    // round at the end of the scale.
    int32_t semitones = 0;
    for (size_t i = 0; i < pitches.size(); ++i) {
        EXPECT_NEAR(pitches[i], std::pow(1.06f, static_cast<float>(semitones)), 1e-4f) << "tick " << i;
        semitones += toolkit::SFXInstance::majorScale[i % toolkit::SFXInstance::majorScale.size()];
    }
}

TEST_F(UICounterTickTest, ACountDownIsSilent) {
    counter->Init(1000);
    // Ticks heard up to here are thrown away and marked as met, so the final check covers the
    // count down alone.
    TicksOver(0.5f);
    counter->SetTargetValue(0);
    EXPECT_TRUE(TicksOver(0.5f).empty());
}

TEST_F(UICounterTickTest, AfterAPauseTheNextCountStartsAtTheBottomAgain) {
    counter->incDuration = 0.2f;
    counter->SetTargetValue(100);
    TicksOver(0.3f);
    EXPECT_GT(tick->Steps(), 1);
    // These quiet frames are the pause. The first count lasts 0.2 s and has already ended within
    // the 0.3 s above.
    TicksOver(0.5f);
    counter->SetTargetValue(200);
    const std::vector<float> pitches = TicksOver(0.1f);
    ASSERT_FALSE(pitches.empty());
    // The bottom of the scale is 1.06 to the power 0, which is 1.
    EXPECT_FLOAT_EQ(pitches.front(), 1.0f);
}

}  // namespace
