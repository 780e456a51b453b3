/*
 * Checks a counter that moves its shown number to a target over time and writes it through a
 * TextWrapper. Init sets the current and target values at once, while SetTargetValue starts a
 * timed run from the number now shown, after an optional delay. The run uses real time, so tests
 * that change the global time scale set it back. Formats may be plain or looked up in the current
 * locale, and animator triggers tell the direction of a change.
 */
#include "toolkit/ui/UIIncrementableCounter.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationManager.h"
#include "tests/support/TriggerPending.h"

namespace {

using toolkit::UIIncrementableCounter;

class UIIncrementableCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = world.CreateGameObject("Score");
        shown = go->AddComponent<engine::Text>();
        counter = go->AddComponent<UIIncrementableCounter>();
        // The wrapper is on the same object as the Text, so its own search finds it.
        counter->text.Reset(go->AddComponent<toolkit::TextWrapper>());
        Frame(0.5f);  // clocks start somewhere past zero
    }
    void Frame(float seconds) { world.Tick(seconds); }

    engine::World world;
    engine::Text* shown = nullptr;
    UIIncrementableCounter* counter = nullptr;
};

TEST_F(UIIncrementableCounterTest, InitShowsAtOnceAndStays) {
    counter->strFormat = "{0} pts";
    counter->Init(12);
    EXPECT_EQ(shown->text, "12 pts");
    // A frame passes to show that no run was started that would move the value away from 12.
    Frame(0.05f);
    EXPECT_EQ(counter->currentValue, 12);
    EXPECT_EQ(counter->targetValue, 12);
}

TEST_F(UIIncrementableCounterTest, RunsLinearlyAfterTheDelayOnRealTimeTruncatingTowardZero) {
    // Both signs are needed to tell truncation from flooring: -3.5 has to show as -3, where
    // flooring would give -4.
    for (const int64_t target : {10, -10}) {
        counter->delay = 0.1f;
        counter->incDuration = 0.2f;
        counter->Init(0);
        engine::Time::timeScale = 0.1f;  // slow motion must not slow the number
        counter->SetTargetValue(target);

        Frame(0.05f);
        EXPECT_EQ(counter->currentValue, 0) << "still waiting";
        Frame(0.12f);  // 0.17 s in: 35 % of the way, 3.5 shown as 3
        // The run has used 0.17 - 0.1 = 0.07 s of its 0.2 s. The integer division comes first,
        // giving 1 * 3 or -1 * 3.
        EXPECT_EQ(counter->currentValue, target / 10 * 3);
        EXPECT_EQ(shown->text, std::to_string(target / 10 * 3));
        // 0.37 s in, past the 0.3 s that delay and run take together, so the value must stop
        // exactly at the target.
        Frame(0.2f);
        EXPECT_EQ(counter->currentValue, target);
        engine::Time::timeScale = 1;
    }
}

TEST_F(UIIncrementableCounterTest, ADefaultCounterArrivesWithinATenthOfASecond) {
    // At this scale the 0.1 s frame is only 0.02 s of game time, so a counter on scaled time would
    // have less time to arrive.
    engine::Time::timeScale = 0.2f;
    counter->Init(3);
    counter->SetTargetValue(9);
    Frame(0.1f);
    EXPECT_EQ(shown->text, "9");
    engine::Time::timeScale = 1;
}

TEST_F(UIIncrementableCounterTest, ANewTargetMidwayRestartsFromTheValueShown) {
    counter->incDuration = 0.2f;
    counter->Init(0);
    counter->SetTargetValue(100);
    // 0.075 of 0.2 s is 37.5 % of the way to 100, shown as 37.
    Frame(0.075f);
    ASSERT_EQ(counter->currentValue, 37);

    counter->SetTargetValue(0);
    EXPECT_EQ(counter->lastTargetChangeValue, 37);
    Frame(0.1f);  // half way back from 37
    // Half of the way from 37 to 0 is 18.5, shown as 18. Starting again from 100 would give 50.
    EXPECT_EQ(counter->currentValue, 18);
}

TEST_F(UIIncrementableCounterTest, TriggersTellTheDirectionAndTheSameTargetChangesNothing) {
    engine::AnimatorController controller;
    controller.parameters = {{"Increment"}, {"Decrement"}};
    controller.states = {{"Idle"}};
    auto* animator = counter->gameObject().AddComponent<engine::Animator>();
    animator->runtimeAnimatorController.Reset(&controller);
    counter->animator.Reset(animator);
    counter->Init(5);
    Frame(0.02f);

    counter->SetTargetValue(8);
    EXPECT_TRUE(TriggerPending(*animator, "Increment"));
    // Cleared by hand, so a trigger seen after the next call must have been raised by that call.
    animator->ResetTrigger("Increment");
    const float changedAt = counter->lastTargetChangeTime;
    // Moves the clock on, so that a restarted timing would show as a different
    // lastTargetChangeTime.
    Frame(0.02f);

    counter->SetTargetValue(8);
    EXPECT_FALSE(TriggerPending(*animator, "Increment"));
    EXPECT_EQ(counter->lastTargetChangeTime, changedAt) << "the timing does not restart";

    // 2 is below the target of 8, so this change counts as a decrease.
    counter->SetTargetValue(2);
    EXPECT_TRUE(TriggerPending(*animator, "Decrement"));
    EXPECT_FALSE(TriggerPending(*animator, "Increment"));
}

TEST_F(UIIncrementableCounterTest, ALocalizedFormatIsLookedUpInTheCurrentLocale) {
    toolkit::LocaleDef french;
    french.language = engine::SystemLanguage::French;
    french.keys.Add("LEVEL_FORMAT", "NIVEAU {0}");
    toolkit::LocalesList list;
    list.locales.emplace_back(&french);
    auto* manager = world.CreateGameObject("Localization")->AddComponent<toolkit::LocalizationManager>();
    // The list is wired before SetLanguage, so the French locale is there to be chosen.
    manager->localesList.Reset(&list);
    manager->SetLanguage(engine::SystemLanguage::French);

    counter->localized = true;
    // With localized set, this is a key and not the format itself.
    counter->strFormat = "LEVEL_FORMAT";
    counter->Init(4);
    EXPECT_EQ(shown->text, "NIVEAU 4");

    counter->strFormat = "MISSING";
    counter->Init(4);
    // An unknown key shows between # signs; that text has no placeholder, so the number does not
    // appear.
    EXPECT_EQ(shown->text, "#MISSING#");
}

TEST_F(UIIncrementableCounterTest, ABrokenFormatShowsAsWrittenAndWarnsOnce) {
    // The counter passes one number, which is {0}, so {1} names an argument that does not exist.
    counter->strFormat = "LEVEL {1}";
    engine::LogCapture capture;
    counter->Init(1);
    // The second Init meets the same broken format but must not add a second warning.
    counter->Init(2);
    EXPECT_EQ(shown->text, "LEVEL {1}");
    EXPECT_EQ(capture.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"UIIncrementableCounter Score: cannot read the format \"LEVEL {1}\""});
}

}  // namespace
