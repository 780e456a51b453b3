/*
 * Tests the in-game screen, taken from its prefab, as it follows the core. Events such as onScore
 * and onNearMissedScore put popups under spawnCont while they are being invoked, so those checks
 * need no frame. Values such as score_, fireScore_ and nextZone_ are picked up frame by frame, so
 * a test writes them and calls Frame before it looks. SetUp wakes the prefab, sets it up, starts
 * the game and shows the screen, in that order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/creature/Eater.h"
#include "game/meta/SavedDataTUType.h"
#include "game/services/Features.h"
#include "game/target/ThrowTarget.h"
#include "game/ui/UICoreGame.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace hudtest {
namespace {

using toolkit::UIIncrementableCounter;

class UICoreGameTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        engine::GameObject* screenObject = Screen("prefabs/ui/CoreGame");
        ASSERT_NE(screenObject, nullptr);
        screen = screenObject->GetComponent<game::UICoreGame>();
        ASSERT_NE(screen, nullptr);
        // The instance hangs under a switched-off holder, so it is woken before it is set up and
        // shown.
        Wake(*screenObject);
        screen->Setup(app);
        app->Go();
        screen->Show();  // as the screens' root does when a game starts
        Frame();
    }

    // The popups in child order, so back() is the newest. Only the child's own object is searched;
    // the counters of bonus popups are looked up deeper, in their test.
    std::vector<UIIncrementableCounter*> Popups() const {
        std::vector<UIIncrementableCounter*> popups;
        for (engine::Transform* child : screen->spawnCont->children()) {
            popups.push_back(child->GetComponent<UIIncrementableCounter>());
        }
        return popups;
    }
    // Asleep creature, zone and target: the screen only reads their numbers.
    template <class T>
    T* Sleeping(const std::string& name) {
        engine::GameObject* go = world.CreateGameObject(name);
        // Off before the component is added, so that no update changes the fields a test writes.
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    game::UICoreGame* screen = nullptr;
};

TEST_F(UICoreGameTest, TheScorePopupSwingsFromSideToSideAsTheScoreGrows) {
    // The distance is 100 + 10 * n, where n climbs with the score to poppingScoreMax and back: 0,
    // 1, 2, 3, 2, 1, 0. With a side of 0 the sign alternates, positive for even scores and
    // negative for odd ones, so score 3 lands at -130. Any other side replaces the sign as a
    // factor: score 5 has n = 1, and a side of 2 gives 110 * 2 = 220.
    screen->poppingScoreMinDelta = 100;
    screen->poppingScoreScoreDelta = 10;
    screen->poppingScoreMax = 3;
    const struct {
        float fixedSide;
        int32_t score;
        float x;
    } cases[] = {
        {0, 0, 100},  {0, 1, -110}, {0, 2, 120},  {0, 3, -130}, {0, 4, 120},
        {0, 5, -110}, {0, 6, 100},  {2, 5, 220},  {-1, 6, -100},
    };
    for (const auto& c : cases) {
        screen->poppingScoreSide = c.fixedSide;
        core->onScore.Invoke(c.score, nullptr, false);
        // Earlier rows leave their popups in place, so this row's popup is the last one.
        UIIncrementableCounter* popup = Popups().back();
        EXPECT_FLOAT_EQ(popup->transform().localPosition.x, c.x) << "score " << c.score << " side " << c.fixedSide;
        EXPECT_EQ(popup->currentValue, c.score);
        EXPECT_TRUE(popup->gameObject().activeSelf());
    }
}

TEST_F(UICoreGameTest, SpecialScoresGetNoScorePopup) {
    // The third argument is what marks the score as special.
    core->onScore.Invoke(9, nullptr, true);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(UICoreGameTest, LargerScoresPlayTheirPopupFaster) {
    core->coreDef->eatScore = 1;
    core->SetLevelIdx(1);  // the range runs from 2 to 20
    screen->maxScore = 10;
    screen->minScoreSpeed = 1;
    screen->maxScoreSpeed = 3;
    // The speed runs linearly over the range: 11 lies at (11 - 2) / (20 - 2) = 0.5, halfway
    // between 1 and 3, which gives 2. Scores outside are clamped, so 1 plays at 1 and 40 at 3.
    const std::pair<int32_t, float> cases[] = {{1, 1}, {2, 1}, {11, 2}, {20, 3}, {40, 3}};
    for (auto [score, speed] : cases) {
        core->onScore.Invoke(score, nullptr, false);
        EXPECT_FLOAT_EQ(Popups().back()->GetComponent<engine::Animator>()->speed, speed) << "score " << score;
    }
}

TEST_F(UICoreGameTest, BonusPopupsShowTheirCountAndPointsWhereTheirTemplateSits) {
    // The events carry the points first and the count second, so (30, 3) must show 3 in the
    // counter named Lbl and 30 in the others. A perfect finish does not pass its count on: a Lbl
    // counter there is expected to hold 0 although the event says 1.
    const struct {
        const char* what;
        std::function<void()> raise;
        engine::RectTransform* prefab;
        int64_t lbl;
        int64_t points;
    } cases[] = {
        {"near miss", [&] { core->onNearMissedScore.Invoke(30, 3); }, screen->poppingNearMiss.get(), 3, 30},
        {"perfect zones", [&] { core->onPerfectZones.Invoke(120, 2); }, screen->poppingPerfectZone.get(), 2, 120},
        {"perfect finish", [&] { core->onPerfectFinish.Invoke(500, 1); }, screen->poppingPerfectFinish.get(), 0, 500},
    };
    for (const auto& c : cases) {
        // Empties spawnCont, so that the single child found below belongs to this row.
        screen->Cleanup();
        c.raise();
        ASSERT_EQ(screen->spawnCont->childCount(), 1) << c.what;
        engine::Transform* popup = screen->spawnCont->GetChild(0);
        EXPECT_TRUE(popup->gameObject().activeSelf()) << c.what;
        EXPECT_EQ(popup->localPosition, c.prefab->transform().localPosition) << c.what;
        for (auto* counter : popup->gameObject().GetComponentsInChildren<UIIncrementableCounter>(true)) {
            const int64_t expected = counter->gameObject().name == "Lbl" ? c.lbl : c.points;
            EXPECT_EQ(counter->currentValue, expected) << c.what << " " << counter->gameObject().name;
        }
    }
}

TEST_F(UICoreGameTest, AnEatPunchesTheScoreAndANearMissFlashesTheEdges) {
    EXPECT_EQ(screen->scoreAnim->GetCurrentStateName(), "Idle");
    EXPECT_EQ(screen->nearMissFlashAnim->GetCurrentStateName(), "Idle");
    core->onScore.Invoke(5, nullptr, false);
    core->onNearMissedScore.Invoke(30, 1);
    // The states are read a frame after the events, once the animators have had an update to leave
    // Idle.
    Frame();
    EXPECT_EQ(screen->scoreAnim->GetCurrentStateName(), "Punch");
    EXPECT_EQ(screen->nearMissFlashAnim->GetCurrentStateName(), "Flash");
    // Thirty more frames are enough for both animations to end and fall back to Idle by
    // themselves.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(screen->scoreAnim->GetCurrentStateName(), "Idle");
    EXPECT_EQ(screen->nearMissFlashAnim->GetCurrentStateName(), "Idle");
}

TEST_F(UICoreGameTest, APerfectFinishUnderTheTreeEndingShowsNoPopup) {
    features.features = {{game::Features::FEAT_TREE_ENDING, true, {}}};
    // The controller caches its answers, so the new feature list counts only after the cache is
    // cleared.
    featuresController->ClearCache();
    core->onPerfectFinish.Invoke(500, 1);
    EXPECT_EQ(screen->spawnCont->childCount(), 0);
}

TEST_F(UICoreGameTest, PopupsGoBackToTheirPoolAtTheEndOfTheirAnimationAndWhenALevelStarts) {
    core->onScore.Invoke(4, nullptr, false);
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(screen->spawnCont->childCount(), 0) << "the pop animation ends with a release";

    core->onScore.Invoke(4, nullptr, false);
    core->onNearMissedScore.Invoke(10, 1);
    ASSERT_EQ(screen->spawnCont->childCount(), 2);
    // No frame passes before the check, so the level start itself must release popups that are
    // still animating.
    core->onLevelStarted.Invoke();
    EXPECT_EQ(screen->spawnCont->childCount(), 0);
    core->onScore.Invoke(4, nullptr, false);
    EXPECT_EQ(Popups().front()->gameObject().name, "PoppingScore_0") << "the released popup is handed out again";
}

TEST_F(UICoreGameTest, OpeningTheScreenMovesTheLevelOnAndZeroesTheScores) {
    // The stored index counts from 0 and the screen from 1, so 4 reads as level 5.
    saved->SavedData().inventory.SetCount(game::SavedDataTUType::LEVEL_IDX, 4);
    // Leftovers of an earlier game. The check on currentValue comes without a tick, so Show has to
    // reset them at once and not count them down.
    screen->score->Init(80);
    screen->remainingBalls->Init(6);
    screen->Show();
    EXPECT_EQ(screen->level->targetValue, 5);
    EXPECT_EQ(screen->score->currentValue, 0);
    EXPECT_EQ(screen->remainingBalls->currentValue, 0);
}

TEST_F(UICoreGameTest, EveryFrameFollowsScoreCompletionAndFire) {
    auto* eater = Sleeping<game::Eater>("Eater");
    core->currentEater_ = eater;
    core->score_ = 42;
    core->fireScore_ = 5;
    // The gauge is full at 20, so 5 fills a quarter. The fixture stops the gauge from draining, so
    // the value holds through the frames.
    Frame();
    EXPECT_EQ(screen->score->targetValue, 42);
    EXPECT_FLOAT_EQ(screen->fireButtonGauge->targetValue, 0.25f);
    EXPECT_FALSE(screen->fireButtonAnim->GetBool("Ready"));

    core->fireScore_ = 20;
    Frame();
    EXPECT_TRUE(screen->fireButtonAnim->GetBool("Ready"));
    // Ready follows the gauge, while On follows the creature's fire mode; a full gauge alone must
    // not light the button or the edges.
    EXPECT_FALSE(screen->fireButtonAnim->GetBool("On"));
    EXPECT_FALSE(screen->fireTintAnim->GetBool("On"));
    eater->OnFire = true;
    Frame();
    EXPECT_TRUE(screen->fireButtonAnim->GetBool("On"));
    EXPECT_TRUE(screen->fireTintAnim->GetBool("On")) << "the screen's edges glow in fire mode";
}

TEST_F(UICoreGameTest, TheFireButtonStartsFireModeOnceTheGaugeIsFull) {
    auto* eater = Sleeping<game::Eater>("Eater");
    core->currentEater_ = eater;
    core->fireScore_ = 20;
    // Raised without a frame, so the click handler itself must start fire mode and empty the
    // gauge.
    screen->fireModeButton->onClick.Invoke();
    EXPECT_TRUE(eater->OnFire);
    EXPECT_EQ(core->FireScore(), 0);
}

TEST_F(UICoreGameTest, TheFinalTargetCountersFollowTheZoneAhead) {
    auto* eater = Sleeping<game::Eater>("Eater");
    core->currentEater_ = eater;
    auto* plainZone = Sleeping<game::Zone>("Zone");
    auto* targetZone = Sleeping<game::Zone>("TargetZone");
    auto* target = Sleeping<game::ThrowTarget>("Target");
    targetZone->throwTarget = target;
    core->maxToEat_ = 12;
    core->remainingToEat_ = 5;
    // With no target ahead, the balls counter shows what has been eaten, 12 - 5 = 7. With a target
    // it shows the throws left and the chest counter shows the hits, each hidden at 0. A hidden
    // counter keeps its last target, so the rows depend on their order: at "throws over" the balls
    // still hold the 1 of the row before, and "no zone ahead" hides both but leaves 4, 1 and End
    // as they were.
    const struct {
        const char* what;
        game::Zone* next;
        int32_t hits;
        int32_t throwsLeft;
        bool chestShown;
        bool ballsShown;
        int64_t chestValue;
        int64_t ballsValue;
        bool end;
    } cases[] = {
        {"eating", plainZone, 0, 0, false, true, 0, 7, false},
        {"first throws", targetZone, 0, 4, false, true, 0, 4, true},
        {"hits landed", targetZone, 3, 1, true, true, 3, 1, true},
        {"throws over", targetZone, 4, 0, true, false, 4, 1, true},
        {"no zone ahead", nullptr, 4, 0, false, false, 4, 1, true},
    };
    for (const auto& c : cases) {
        core->nextZone_ = c.next;
        target->HitCount = c.hits;
        eater->RemainingToThrow = c.throwsLeft;
        Frame();
        EXPECT_EQ(screen->chestHitCount->gameObject().activeSelf(), c.chestShown) << c.what;
        EXPECT_EQ(screen->remainingBalls->gameObject().activeSelf(), c.ballsShown) << c.what;
        EXPECT_EQ(screen->chestHitCount->targetValue, c.chestValue) << c.what;
        EXPECT_EQ(screen->remainingBalls->targetValue, c.ballsValue) << c.what;
        EXPECT_EQ(screen->ballsCountAnim->GetBool("End"), c.end) << c.what;
    }
}

TEST_F(UICoreGameTest, QuittingAsksFirstAndOnlyAYesLeavesTheLevel) {
    engine::GameObject* popupObject = world.CreateGameObject("ConfirmPopup", &canvas->transform());
    // Off from the start, so that the test can see the quit button open it.
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<game::UIConfirmPopup>();
    screen->confirmQuitPopup = popup;
    int exits = 0;
    app->onGameExited.AddListener([&] { ++exits; });

    screen->quitButton->onClick.Invoke();
    EXPECT_TRUE(popupObject->activeSelf());
    // Going back reports that it was handled, closes the popup and leaves the game running.
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popupObject->activeSelf());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(State(), &core->GS_STARTED);

    screen->Quit();
    // Only the confirmation raises the exit, and it takes the core from started back to warm-up.
    popup->OnConfirm();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(State(), &core->GS_WARMUP);
}

TEST_F(UICoreGameTest, AScreenWithoutTemplatesOrPopupSaysSoAndCarriesOn) {
    // Created before the calls, so that it catches both messages.
    engine::LogCapture log;
    screen->poppingNearMiss = nullptr;
    core->onNearMissedScore.Invoke(10, 1);
    // The fixture sets no quit popup, so only the near-miss template had to be cleared above.
    screen->Quit();
    EXPECT_TRUE(log.Contains("UICoreGame: no popup template set, the bonus of 10 shows no popup"));
    EXPECT_TRUE(log.Contains("UICoreGame: no quit confirmation set, the quit button does nothing"));
}

}  // namespace
}  // namespace hudtest
