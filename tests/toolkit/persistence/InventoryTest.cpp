/*
 * Checks an inventory that maps keys to signed 64-bit counts: rewards add to a count, payments
 * take from it only when the whole price is covered, and sums stop at the limits of the type. Each
 * test builds its own inventory, so no counts carry over between tests or table rows.
 */
#include "toolkit/persistence/Inventory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "toolkit/persistence/TUTypeStrId.h"

namespace toolkit {
namespace {

enum class Kind { Coin = 0, Gem = 1 };
using Key = TUTypeStrId<Kind>;
using Unit = TransactionUnit<Key>;

const Key kCoin{Kind::Coin, ""};

TEST(InventoryTest, CountsAddUpPerKeyAndAnAbsentKeyCountsZero) {
    Inventory<Key> inventory;
    EXPECT_EQ(inventory.GetCount(kCoin), 0);
    inventory.AddReward(kCoin, 5);
    inventory.AddReward(Unit(kCoin, 2));
    TransactionUnitList<Unit> rewards;
    // The kCoin rewards add up to 5 + 2 + 3 = 10. The coin with the id "gold" has its own entry
    // and keeps its 9.
    rewards.content = {Unit({Kind::Gem, ""}, 1), Unit({Kind::Coin, "gold"}, 9), Unit(kCoin, 3)};
    inventory.AddRewards(rewards);
    // Keys are equal only with the same category and the same id.
    EXPECT_EQ(inventory.GetCount(kCoin), 10);
    EXPECT_EQ(inventory.GetCount({Kind::Gem, ""}), 1);
    EXPECT_EQ(inventory.GetCount({Kind::Coin, "gold"}), 9);
    // SetCount creates an entry for a new key and replaces the count of a known one, so kCoin goes
    // from 10 to 1 rather than to 11.
    inventory.SetCount({Kind::Gem, "new"}, 4);
    inventory.SetCount(kCoin, 1);
    EXPECT_EQ(inventory.GetCount({Kind::Gem, "new"}), 4);
    EXPECT_EQ(inventory.GetCount(kCoin), 1);
    EXPECT_EQ(inventory.Count(), 4u);
}

TEST(InventoryTest, PaysOnlyWhatIsThere) {
    struct Case {
        const char* what;
        bool stored;
        int64_t count;
        int64_t price;
        bool paid;
        int64_t left;
    };
    const Case cases[] = {
        {"one short", true, 99, 100, false, 99},
        {"exactly", true, 100, 100, true, 0},
        {"more than enough", true, 250, 100, true, 150},
        {"nothing stored", false, 0, 100, false, 0},
        {"free, nothing stored", false, 0, 0, true, 0},
        {"free", true, 7, 0, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Inventory<Key> inventory;
        // Rows with nothing stored leave the key out instead of setting it to 0, so that
        // ContainsKey can show whether the payment created an entry.
        if (c.stored) inventory.SetCount(kCoin, c.count);
        const Unit price(kCoin, c.price);
        // HasCost is asked before paying, because a payment changes the answer: 100 coins cover a
        // price of 100 once, and then 0 are left.
        EXPECT_EQ(inventory.HasCost(price), c.paid);
        EXPECT_EQ(inventory.PayCost(price), c.paid);
        EXPECT_EQ(inventory.GetCount(kCoin), c.left);
        // Paying down to 0 keeps the entry; a failed or free payment adds none.
        EXPECT_EQ(inventory.ContainsKey(kCoin), c.stored);
    }
}

TEST(InventoryTest, CountsStopAtTheSixtyFourBitLimits) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    Inventory<Key> inventory;
    inventory.SetCount(kCoin, kMax);
    // A plain addition would overflow here, which is undefined for signed integers; the count has
    // to stay at the maximum.
    inventory.AddReward(kCoin, 1);
    EXPECT_EQ(inventory.GetCount(kCoin), kMax);
    // A negative price (broken data) is affordable and pays out; it too stops at the limit.
    EXPECT_TRUE(inventory.PayCost(Unit(kCoin, -5)));
    EXPECT_EQ(inventory.GetCount(kCoin), kMax);
    // One step above the minimum, adding -10 has room for only one of the ten, so the count ends
    // on the minimum and does not wrap round.
    inventory.SetCount(kCoin, kMin + 1);
    inventory.AddReward(kCoin, -10);
    EXPECT_EQ(inventory.GetCount(kCoin), kMin);
}

}  // namespace
}  // namespace toolkit
