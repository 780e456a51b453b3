/*
 * Checks weighted drawing from a pool. A draw runs from 0 up to and including the weight total,
 * and the first entry whose running sum reaches it wins. That makes one draw more than the total,
 * and the extra one goes to the first positive entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "toolkit/random/RandomPoolElement.h"
#include "toolkit/random/RandomPoolUtils.h"

using engine::Prng;
using toolkit::RandomPoolUtils;

namespace {

// Pool entries of the game derive from the element record and add their own fields.
struct PropElem : toolkit::RandomPoolElement<std::string> {
    float scale = 1;
};

PropElem Elem(std::string element, int32_t weight) {
    PropElem e;
    e.element = std::move(element);
    e.weight = weight;
    return e;
}

std::map<std::string, int> Histogram(const std::vector<PropElem>& pool, int draws) {
    Prng random(99);
    std::map<std::string, int> counts;
    // An entry gets a key only once it is drawn, so a count of 0 for a name means it did not come
    // up.
    for (int i = 0; i < draws; ++i) ++counts[RandomPoolUtils::DrawElementFromPool(random, pool)];
    return counts;
}

TEST(RandomPoolUtilsTest, MaxValueSumsEveryWeight) {
    EXPECT_EQ(RandomPoolUtils::getPoolMaxValue(std::vector<PropElem>{Elem("a", 2), Elem("b", -1), Elem("c", 3)}), 4);
    EXPECT_EQ(RandomPoolUtils::getPoolMaxValue(std::vector<PropElem>{}), 0);
}

TEST(RandomPoolUtilsTest, AZeroWeightIsNeverDrawn) {
    const auto counts = Histogram({Elem("a", 2), Elem("zero", 0), Elem("c", 3)}, 6000);
    EXPECT_EQ(counts.count("zero"), 0u);
    // Draws 0..5: the first entry takes 0, 1 and 2.
    EXPECT_NEAR(counts.at("a") / 6000.0, 0.5, 0.03);
    EXPECT_NEAR(counts.at("c") / 6000.0, 0.5, 0.03);
}

TEST(RandomPoolUtilsTest, TheFirstPositiveEntryHasOneExtraChance) {
    // The total includes -4, but the running sum skips it: a reaches 1, b 2, c 3 and d 8. As draws
    // stop at 4, d wins just one of the five despite its weight of 5.
    const auto counts = Histogram({Elem("neg", -4), Elem("a", 1), Elem("b", 1), Elem("c", 1), Elem("d", 5)}, 20000);
    // Total 4, draws 0..4; "a" (first positive) wins draws 0 and 1, after which "b" reaches 2.
    EXPECT_EQ(counts.count("neg"), 0u);
    EXPECT_NEAR(counts.at("a") / 20000.0, 2.0 / 5, 0.02);
    EXPECT_NEAR(counts.at("b") / 20000.0, 1.0 / 5, 0.02);
    EXPECT_NEAR(counts.at("c") / 20000.0, 1.0 / 5, 0.02);
    EXPECT_NEAR(counts.at("d") / 20000.0, 1.0 / 5, 0.02);
}

TEST(RandomPoolUtilsTest, PoolsWithoutPositiveWeightsGiveNone) {
    Prng random(1);
    EXPECT_EQ(RandomPoolUtils::DrawElementFromPool(random, std::vector<PropElem>{}), "");
    EXPECT_EQ(RandomPoolUtils::DrawElementFromPool(random, std::vector<PropElem>{Elem("a", 0), Elem("b", -2)}), "");
}

}  // namespace
