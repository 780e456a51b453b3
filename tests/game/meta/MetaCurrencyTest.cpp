/*
 * Feeds coins and scores into the progression and checks three things after each step: the 64-bit
 * counter in the saved record, the listeners' counts and what reaches the save file. Coins enter
 * the counter at once, but their save waits for a pause in the stream, for a full second of steady
 * coins, or for something that forces it, such as a whole-record save, a pause or a quit. Time
 * moves only through world.Tick, so the tests decide how long the progression waits. The later
 * tests cover the limits of the counters and the best score.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundFileWriter.h"

#include "tests/game/meta/MetaTestSupport.h"

namespace metatest {
namespace {

using game::SavedDataTUType;

class MetaCurrencyTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        record();  // the first access writes the initial record; start counting after it
        saves = 0;
        // Added after the first record access, so `changes` counts only what a test itself causes.
        progression.onCurrenciesChanged.AddListener([this] { ++changes; });
    }
    // Reads the 64-bit counter directly. GetCurrencies() stops at the 32-bit maximum and would
    // hide larger values.
    int64_t Coins() { return record().inventory.GetCount(SavedDataTUType::CURRENCY); }

    int changes = 0;
};

// Frames of 1/16 s add up exactly.
constexpr float kCoinFrame = 1.0f / 16;

TEST_F(MetaCurrencyTest, CoinsOfOneShotAreBankedAtOnceAndWrittenOnceTheyStopComing) {
    world.Tick(kCoinFrame);
    for (int i = 0; i < 3; ++i) progression.OnEatCurrency(1, nullptr, false);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(progression.WonCurrency, 3);
    EXPECT_EQ(changes, 3);
    // Three frames are 3/16 s, just short of the quarter second that triggers the save. The coin
    // after them starts the wait again, so six frames after the first coins there is still no
    // write.
    for (int frame = 0; frame < 3; ++frame) world.Tick(kCoinFrame);
    progression.OnEatCurrency(1, nullptr, false);  // the last of the catch, a little later
    for (int frame = 0; frame < 3; ++frame) world.Tick(kCoinFrame);
    EXPECT_EQ(saves, 0) << "still coming";
    world.Tick(kCoinFrame);  // a quarter of a second without a coin
    EXPECT_EQ(saves, 1);
    EXPECT_NE(SaveFile().find(R"({"inventory":{"keys":[{"type":0,"id":""}],"values":[4]})"), std::string::npos);
    // A further second without coins shows that the finished save leaves nothing pending.
    for (int frame = 0; frame < 16; ++frame) world.Tick(kCoinFrame);
    EXPECT_EQ(saves, 1);
}

TEST_F(MetaCurrencyTest, ASteadyStreamOfCoinsIsStillWrittenEverySecond) {
    world.Tick(kCoinFrame);
    // With a coin in each of the 80 frames the gap never reaches a quarter of a second. The five
    // saves in five seconds therefore come from the one-second limit on waiting.
    for (int frame = 0; frame < 5 * 16; ++frame) {
        progression.OnEatCurrency(1, nullptr, false);
        world.Tick(kCoinFrame);
    }
    EXPECT_EQ(saves, 5);
}

TEST_F(MetaCurrencyTest, ASaveOfTheWholeRecordTakesThePendingCoinsWithIt) {
    world.Tick(kCoinFrame);
    progression.OnEatCurrency(2, nullptr, false);
    controller->SaveData();  // the end of the level, say
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(controller->saveOnFrameEnd);
    // Two seconds exceed both the quiet time and the one-second limit, so a coin save still
    // pending after SaveData() would show up here as a second save.
    for (int frame = 0; frame < 32; ++frame) world.Tick(kCoinFrame);
    EXPECT_EQ(saves, 1);
}

TEST_F(MetaCurrencyTest, APendingCoinSaveIsWrittenWhenTheAppIsPaused) {
    world.Tick(0.016f);
    progression.WinCurrencies(4);
    // No frame runs between the coins and the pause, so the pause itself has to do the save.
    world.SendApplicationPause(true);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(controller->saveOnFrameEnd);
}

// The system may end a paused app at once, and a quit ends it: the coins must be on the disk
// when either returns, even behind a slow write.
TEST_F(MetaCurrencyTest, PauseAndQuitReturnOnlyOnceTheCoinsAreOnTheDisk) {
    const std::string slowFile = (dir.path() / "slow.json").string();
    // Only the write of slow.json is held up for 50 ms; the record's own write runs at normal
    // speed.
    engine::SetAtomicWriteListener([&](const std::string& path) {
        if (path == slowFile) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    const std::vector<std::pair<std::string, std::function<void()>>> moments = {
        {"pause", [&] { world.SendApplicationPause(true); }}, {"quit", [&] { world.SendApplicationQuit(); }}};
    int64_t coins = 0;
    for (const auto& [moment, send] : moments) {
        SCOPED_TRACE(moment);
        // Queued before the coins in each round, so the record's write has to wait behind the slow
        // one.
        engine::BackgroundFileWriter::Shared().Write(slowFile, moment);
        world.Tick(kCoinFrame);
        progression.WinCurrencies(3);
        coins += 3;
        send();
        // Read straight after the call, with no tick in between: the total must already be there,
        // 3 after the pause and 6 after the quit.
        const std::string onDisk = platform_test::ReadFile(dir.path() / "save.json");
        EXPECT_NE(onDisk.find("\"values\":[" + std::to_string(coins) + "]"), std::string::npos) << onDisk;
    }
    // The listener refers to the local slowFile, so it has to go before that string does.
    engine::SetAtomicWriteListener(nullptr);
}

TEST_F(MetaCurrencyTest, TheLevelTallyIsBankedOnlyWhenApplied) {
    progression.OnWinCurrency(40);
    EXPECT_EQ(Coins(), 0);
    progression.ApplyPendingCurrency();
    EXPECT_EQ(Coins(), 40);
    EXPECT_EQ(progression.WonCurrency, 0);
    // Both fields are set by hand so that the reset has something to clear in each.
    progression.WonCurrency = 12;
    progression.wonCurrencyDoubled = true;
    progression.ResetWonCurrency();
    EXPECT_EQ(progression.WonCurrency, 0);
    EXPECT_FALSE(progression.wonCurrencyDoubled);
}

TEST_F(MetaCurrencyTest, RichAndPoorSaveAtOnce) {
    progression.Rich();
    EXPECT_EQ(progression.GetCurrencies(), 100000);
    EXPECT_EQ(saves, 1);
    progression.Poor();
    EXPECT_EQ(progression.GetCurrencies(), 0);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(changes, 2);
    // The emptied counter stays in the file as an entry of 0; it is not dropped.
    EXPECT_NE(SaveFile().find(R"("values":[0])"), std::string::npos);
}

TEST_F(MetaCurrencyTest, AHugeCounterReadsAsTheLargest32BitCount) {
    record().inventory.SetCount(SavedDataTUType::CURRENCY, 5'000'000'000LL);
    // The value is clamped, not cut to its low 32 bits, which would give 705032704 for
    // 5,000,000,000.
    EXPECT_EQ(progression.GetCurrencies(), std::numeric_limits<int32_t>::max());
}

TEST_F(MetaCurrencyTest, CoinsAtTheLimitStayThereAndAreSavedSo) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    record().inventory.SetCount(SavedDataTUType::CURRENCY, kMax);
    world.Tick(0.016f);
    // Both the counter and the tally start at their maximum, so each of the following additions
    // would overflow unless it stops at the limit.
    progression.WonCurrency = kMax32;
    progression.OnEatCurrency(1, nullptr, false);
    progression.OnWinCurrency(1);
    progression.Rich();
    world.Tick(0.016f);
    EXPECT_EQ(Coins(), kMax);
    EXPECT_EQ(progression.GetCurrencies(), kMax32);
    EXPECT_EQ(progression.WonCurrency, kMax32);
    EXPECT_NE(SaveFile().find(R"("values":[9223372036854775807])"), std::string::npos) << SaveFile();
}

TEST_F(MetaCurrencyTest, OnlyAStrictlyHigherScoreIsANewBest) {
    int bestChanges = 0;
    progression.onBestScoreChanged.AddListener([&] { ++bestChanges; });
    record().inventory.SetCount(SavedDataTUType::BEST_SCORE_DEFAULT, 100);
    // The rows build on each other: 99 and 100 leave the best at 100, and only 101 replaces it.
    // That makes one change event, and booking a score does not save by itself.
    const std::pair<int32_t, int32_t> cases[] = {{99, 100}, {100, 100}, {101, 101}};
    for (const auto& [score, best] : cases) {
        progression.BookScore(score);
        EXPECT_EQ(progression.GetBestScore(), best) << score;
    }
    EXPECT_EQ(bestChanges, 1);
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace metatest
