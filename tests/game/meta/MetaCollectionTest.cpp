/*
 * Checks how skins and weapons are selected, bought and coloured, and how much of that reaches the
 * save. A test calls the progression object and then compares the saved record, the announcements
 * collected in one list and the number of saves. Lookups are not passive: they can create entries,
 * select a default, announce and save. For that reason many tests do their lookups first and reset
 * the events or the save counter just before the step they watch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/meta/MetaTestSupport.h"
#include "toolkit/persistence/PersitantDataUtils.h"

namespace metatest {
namespace {

using game::SavedDataTUType;

class MetaCollectionTest : public MetaTest {
protected:
    // The listeners are attached before a test asks for the current skin or weapon, so even the
    // default selection is heard.
    void SetUp() override {
        MetaTest::SetUp();
        progression.onSkinChanged.AddListener([this] { events.push_back("skin changed"); });
        progression.onWeaponChanged.AddListener([this] { events.push_back("weapon changed"); });
        progression.onSkinPurchased.AddListener(
            [this](game::ISkinDefinition& s) { events.push_back("bought " + s.DefinitionName()); });
        progression.onWeaponPurchased.AddListener(
            [this](game::IWeaponDefinition& w) { events.push_back("bought " + w.DefinitionName()); });
        progression.onCurrenciesChanged.AddListener([this] { events.push_back("coins"); });
        progression.onForcedRankChange.AddListener(
            [this](int32_t idx) { events.push_back("colour " + std::to_string(idx)); });
    }
    void SetCoins(int64_t coins) { record().inventory.SetCount(SavedDataTUType::CURRENCY, coins); }
    int64_t Coins() { return record().inventory.GetCount(SavedDataTUType::CURRENCY); }

    // Announcements of all kinds share one list, so their relative order can be compared too.
    std::vector<std::string> events;
};

// The getters do the first selection themselves: with nothing valid saved, they pick the default,
// unlock its entry, store its name, hand it to the game and announce the change. A second call
// finds a valid selection and stays silent.
TEST_F(MetaCollectionTest, AFirstLaunchOwnsAndSelectsTheDefaultSkinAndWeapon) {
    EXPECT_EQ(progression.GetCurrentSkin(), &skin("Frog"));
    EXPECT_EQ(progression.GetCurrentWeapon(), &weapon("Fork"));
    ASSERT_EQ(record().skinsData.size(), 1u);
    EXPECT_EQ(record().skinsData[0].id, "Frog");
    EXPECT_TRUE(record().skinsData[0].unlocked);
    EXPECT_EQ(record().skinsData[0].forcedRank, 0);
    EXPECT_TRUE(record().weaponsData[0].unlocked);
    EXPECT_EQ(record().currentSkin, "Frog");
    EXPECT_EQ(record().currentWeapon, "Fork");
    EXPECT_EQ(progression.gameSkin, &skin("Frog"));
    EXPECT_EQ(progression.gameWeapon, &weapon("Fork"));
    EXPECT_EQ(events, (std::vector<std::string>{"skin changed", "weapon changed"}));
    progression.GetCurrentSkin();
    EXPECT_EQ(events.size(), 2u) << "a valid selection is not made again";
}

TEST_F(MetaCollectionTest, LookingAtAnItemCreatesItsLockedEntryAndSaves) {
    // The record is fetched before the counter is zeroed, so only saves caused by the lookups are
    // counted.
    record();
    saves = 0;
    EXPECT_FALSE(progression.GetSkinData(skin("Cat")).unlocked);
    EXPECT_FALSE(progression.GetWeaponSavedData(weapon("Axe")).unlocked);
    // Each new entry is saved at once, one for Cat and one for Axe. Looking at Cat again finds its
    // entry and saves nothing.
    EXPECT_EQ(saves, 2);
    progression.GetSkinData(skin("Cat"));
    EXPECT_EQ(saves, 2);
    EXPECT_NE(SaveFile().find(R"({"id":"Cat","unlocked":false,"totalXp":0,"lastRank":0,"forcedRank":0})"),
              std::string::npos);
}

// A price equal to the balance is enough: 500 coins buy Cat and leave 0, while Owl at 501 is one
// coin short. With the feature active the alternative price replaces the normal one, whether it is
// lower or higher.
TEST_F(MetaCollectionTest, ASkinIsBoughtOnlyWithEnoughCoins) {
    struct Case {
        const char* skin;
        bool altSkinsCost;
        bool bought;
        int64_t left;
    };
    const Case cases[] = {
        {"Cat", false, true, 0},     // priced 500
        {"Owl", false, false, 500},  // priced 501
        {"Cat", true, true, 200},    // alternative price 300
        {"Owl", true, false, 500},   // alternative price 700
        {"Frog", false, true, 500},  // free
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + (c.altSkinsCost ? " alt" : ""));
        progression.activeFeatures.clear();
        if (c.altSkinsCost) progression.activeFeatures.insert("AltSkinsCost");
        // Dropping the entries makes every case start with a locked skin, since the cases reuse
        // Cat and Owl.
        record().skinsData.clear();
        SetCoins(500);
        TestSkinDef& bought = skin(c.skin);
        // This lookup creates the entry before the events are cleared, leaving only the purchase
        // to be announced.
        progression.GetSkinData(bought);
        events.clear();
        // The question comes before the purchase because paying changes the answer: after buying
        // Cat for 500 the balance is 0.
        EXPECT_EQ(progression.CanPurchaseSkin(bought), c.bought);
        EXPECT_EQ(progression.PurchaseSkin(bought), c.bought);
        EXPECT_EQ(Coins(), c.left);
        EXPECT_EQ(progression.GetSkinData(bought).unlocked, c.bought);
        // The item is announced before the coins. The free skin announces coins as well, although
        // the balance stays at 500.
        const std::vector<std::string> announced = {"bought " + std::string(c.skin), "coins"};
        EXPECT_EQ(events, c.bought ? announced : std::vector<std::string>{});
    }
}

// Purchasing does not look at whether the item is already unlocked, so a caller that wants to
// prevent double payment must check first. Axe costs 250 even with the alternative skin prices
// active: 600 - 250 - 250 leaves 100, too little for a third purchase.
TEST_F(MetaCollectionTest, BuyingAnOwnedItemPaysAgainAndWeaponsHaveOnePrice) {
    SetCoins(600);
    progression.activeFeatures.insert("AltSkinsCost");
    EXPECT_TRUE(progression.PurchaseWeapon(weapon("Axe")));
    EXPECT_TRUE(progression.PurchaseWeapon(weapon("Axe")));
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(progression.CanPurchaseWeapon(weapon("Axe")));
    EXPECT_FALSE(progression.PurchaseWeapon(weapon("Axe")));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(progression.GetWeaponSavedData(weapon("Axe")).unlocked);
}

// A purchase is on the disk within a moment, not only with the next save of something else: a game
// killed in the shop keeps what was bought and what it cost.
TEST_F(MetaCollectionTest, PurchasesAndTheSelectionsAfterThemAreWrittenOnceLateInTheFrame) {
    SetCoins(800);
    progression.GetCurrentSkin();
    progression.GetCurrentWeapon();
    progression.GetSkinData(skin("Cat"));  // the shop shows them first
    progression.GetWeaponSavedData(weapon("Axe"));
    // One frame passes before the counter is zeroed, so writes still due from the lookups are not
    // mistaken for the purchase's.
    world.Tick(1.0f / 16);
    saves = 0;
    ASSERT_TRUE(progression.PurchaseSkin(skin("Cat")));  // 500
    progression.SetCurrentSkin(skin("Cat"));
    ASSERT_TRUE(progression.PurchaseWeapon(weapon("Axe")));  // 250
    progression.SetCurrentWeapon(weapon("Axe"));
    EXPECT_EQ(saves, 0) << "not in the middle of the frame";
    // Sixteen frames of 1/16 second make one second, in which two purchases and two selections are
    // merged into a single save.
    for (int frame = 0; frame < 16; ++frame) world.Tick(1.0f / 16);
    EXPECT_EQ(saves, 1);

    // The file is read into a separate object, so the checks see what was written and not the
    // record in memory: 800 - 500 - 250 = 50 coins.
    game::SavedData onDisk;
    ASSERT_TRUE(toolkit::PersitantDataUtils::LoadData("save.json", onDisk));
    EXPECT_EQ(onDisk.inventory.GetCount(SavedDataTUType::CURRENCY), 50);
    EXPECT_EQ(onDisk.currentSkin, "Cat");
    EXPECT_EQ(onDisk.currentWeapon, "Axe");
    // The last entries are Cat and Axe because the default items were looked up first and new
    // entries go to the end.
    EXPECT_TRUE(onDisk.skinsData.back().unlocked);
    EXPECT_TRUE(onDisk.weaponsData.back().unlocked);
}

// A plain comparison would let -50 through, and subtracting it would raise 100 coins to 150. The
// price is therefore refused before any payment and the item is named in the log.
TEST_F(MetaCollectionTest, ANegativePriceIsRefusedInsteadOfPayingOut) {
    SetCoins(100);
    weapon("Axe").purchaseCost = -50;
    EXPECT_FALSE(progression.CanPurchaseWeapon(weapon("Axe")));
    EXPECT_FALSE(progression.PurchaseWeapon(weapon("Axe")));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(log.Contains("Axe has a negative price (-50); it cannot be bought"));
}

// Neither Owl nor Axe was bought, so selecting does not depend on a purchase; callers decide what
// may be selected.
TEST_F(MetaCollectionTest, SelectingStoresTheNameAndHandsTheItemToTheGame) {
    progression.GetCurrentSkin();
    events.clear();
    progression.SetCurrentSkin(skin("Owl"));
    progression.SetCurrentWeapon(weapon("Axe"));
    EXPECT_EQ(record().currentSkin, "Owl");
    EXPECT_EQ(record().currentWeapon, "Axe");
    EXPECT_EQ(progression.GetCurrentSkin(), &skin("Owl"));
    EXPECT_EQ(progression.gameSkin, &skin("Owl"));
    EXPECT_EQ(progression.gameWeapon, &weapon("Axe"));
    EXPECT_EQ(events, (std::vector<std::string>{"skin changed", "weapon changed"}));
}

// Saved names that match no known item are treated like a missing selection, and the default skin
// ends up unlocked as on a first launch.
TEST_F(MetaCollectionTest, ASelectionThatNoLongerExistsFallsBackToTheDefault) {
    record().currentSkin = "Dragon";
    record().currentWeapon = "Sword";
    EXPECT_EQ(progression.GetCurrentSkin(), &skin("Frog"));
    EXPECT_EQ(progression.GetCurrentWeapon(), &weapon("Fork"));
    EXPECT_TRUE(progression.GetSkinData(skin("Frog")).unlocked);
}

TEST_F(MetaCollectionTest, AForcedSkinWinsOverTheSavedOne) {
    progression.SetCurrentSkin(skin("Cat"));
    progression.ForcedSkin = &skin("Owl");
    progression.ForcedWeapon = &weapon("Axe");
    EXPECT_EQ(progression.GetCurrentSkin(), &skin("Owl"));
    EXPECT_EQ(progression.GetCurrentWeapon(), &weapon("Axe"));
    // Preparing a game selects the current skin again, which stores the forced one.
    progression.SetCurrentSkin(*progression.GetCurrentSkin());
    EXPECT_EQ(record().currentSkin, "Owl");
}

// A colour can be shown if its index is not negative, is within the skin's colours and does not
// exceed lastRank. With lastRank 2, index 3 is one of Frog's four colours but still locked, and 4
// lies beyond them.
TEST_F(MetaCollectionTest, OnlyAnUnlockedColourOfTheCurrentSkinCanBeShown) {
    meta->eaterRanks.push_back(game::EaterRank{300, 15});
    progression.GetCurrentSkinData()->lastRank = 2;
    // Frog has four colours.
    const std::pair<int32_t, bool> unlocked[] = {{-1, false}, {0, true}, {2, true}, {3, false}, {4, false}};
    for (const auto& [rank, expected] : unlocked) {
        EXPECT_EQ(progression.IsCurrentSkinRankUnlocked(rank), expected) << rank;
    }

    events.clear();
    saves = 0;
    // Refused indices leave the choice at 0 and cause neither a save nor an announcement; the
    // accepted one causes exactly one of each.
    progression.ForceCurrentSkinVisualRank(3);
    progression.ForceCurrentSkinVisualRank(-1);
    EXPECT_EQ(progression.GetCurrentSkinForcedRankIdx(), 0);
    EXPECT_EQ(saves, 0);
    progression.ForceCurrentSkinVisualRank(1);
    EXPECT_EQ(progression.GetCurrentSkinForcedRankIdx(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"colour 1"}));
}

// A forcedRank of -1 means that no choice was made, as 0 is already a valid colour. The first read
// replaces it with lastRank, here 1, and saves, so later reads find a stored choice.
TEST_F(MetaCollectionTest, AnEntryWithoutAColourChoiceTakesItsRankOnFirstUse) {
    UseSaveFixture("Older.json");
    ASSERT_EQ(record().skinsData[0].forcedRank, -1);
    EXPECT_EQ(progression.GetCurrentSkinForcedRankIdx(), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_NE(SaveFile().find(R"("lastRank":1,"forcedRank":1)"), std::string::npos);
}

// Without a default skin the getter returns null, and the rank calls have to bear that: they
// change nothing, and the rank reads as 0 and as the highest one.
TEST_F(MetaCollectionTest, AMetaDefWithoutSkinsIsReportedAndNothingBreaks) {
    meta->skins.clear();
    EXPECT_EQ(progression.GetCurrentSkin(), nullptr);
    EXPECT_TRUE(log.Contains("MetaDef has no default skin"));
    progression.AddXp(10);
    progression.ApplyRank();
    progression.ForceCurrentSkinVisualRank(0);
    EXPECT_FALSE(progression.pendingRankChange);
    EXPECT_TRUE(progression.rankCalls.empty());
    EXPECT_EQ(progression.GetCurrentRankIdx(), 0);
    EXPECT_TRUE(progression.IsRankMax());
}

}  // namespace
}  // namespace metatest
