/*
 * Tests how coins are released over time, how they are thrown, and where they start for the plain,
 * random box and tree spawners. A test builds a spawner under the level, calls Spawn and then
 * advances frames; the coins appear during those frames, and a callback records each one at
 * launch. Checks use these records rather than the coins' later state, because physics moves a
 * coin as soon as frames continue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/target/CurrencyRandomZoneSpawner.h"
#include "game/target/CurrencySpawner.h"
#include "game/target/ThowTargetTree.h"
#include "game/target/TreeCurrencySpawner.h"
#include "tests/game/target/TargetScene.h"

namespace targettest {
namespace {

using engine::Vector3;

// What the callback saw of each coin, right after its launch.
struct Launched {
    float time;  // game time since the spawn call
    Vector3 position;
    Vector3 velocity;
    game::Eatable* coin;
};

class CurrencySpawnerTest : public TargetScene {
protected:
    // Places a spawner of the requested kind under the level with a launch speed between 4 and 6;
    // timing and spread are left to the test.
    template <class T>
    T* MakeSpawner() {
        engine::GameObject* go = world.CreateGameObject("Spawner", &level->transform());
        go->transform().localPosition = {0, 1, 8};
        auto* spawner = go->AddComponent<T>();
        spawner->minSpeed = 4;
        spawner->maxSpeed = 6;
        return spawner;
    }

    void Spawn(game::CurrencySpawner& spawner, int32_t count) {
        // Taken before the call and copied into the callback, so launch times are relative to the
        // request even though coins arrive many frames later.
        const float start = engine::Time::time;
        spawner.Spawn(coreDef, count, [this, start](game::Eatable& coin) {
            launched.push_back({engine::Time::time - start, coin.transform().position(), coin.Body->velocity(), &coin});
        });
    }

    std::vector<Launched> launched;
};

TEST_F(CurrencySpawnerTest, FourCoinsOverOneSecondAfterHalfASecondLeaveAQuarterApart) {
    auto* spawner = MakeSpawner<game::CurrencySpawner>();
    spawner->initDelay = 0.5f;
    spawner->spawnDuration = 1;
    Frames(3);
    Spawn(*spawner, 4);
    // The duration is divided by the number of coins: 1 s / 4 = 0.25 s.
    EXPECT_FLOAT_EQ(spawner->spawnDelay, 0.25f);
    Frames(120);

    ASSERT_EQ(launched.size(), 4u);
    const float expected[] = {0.5f, 0.75f, 1.0f, 1.25f};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(launched[k].time, expected[k] - 1e-4f);
        // A coin leaves on the first frame that reaches its time, so it may be late by up to one
        // frame but not early; the small margin absorbs float error.
        EXPECT_LT(launched[k].time, expected[k] + kFrame + 1e-4f);
    }
}

TEST_F(CurrencySpawnerTest, LongFramesReleaseSeveralCoinsAtOnce) {
    auto* spawner = MakeSpawner<game::CurrencySpawner>();
    spawner->spawnDuration = 0.2f;  // a coin every 0.05 s
    Spawn(*spawner, 4);
    // The interval is 0.2 / 4 = 0.05 s. The first long frame releases one coin, the second covers
    // two intervals and brings the total to 3, and the third has just the last coin left.
    Frames(1, 0.1f);  // the wait of at least one frame
    EXPECT_EQ(launched.size(), 1u);
    Frames(1, 0.1f);
    EXPECT_EQ(launched.size(), 3u);
    Frames(1, 0.1f);
    EXPECT_EQ(launched.size(), 4u);
}

TEST_F(CurrencySpawnerTest, NoCoinsLaunchNothing) {
    auto* spawner = MakeSpawner<game::CurrencySpawner>();
    Spawn(*spawner, 0);
    // Enough frames that a delayed coin would have shown up.
    Frames(120);
    EXPECT_TRUE(launched.empty());
}

TEST_F(CurrencySpawnerTest, EachCoinIsAFreshCurrencyThrownUpInsideTheCone) {
    auto* spawner = MakeSpawner<game::CurrencySpawner>();
    spawner->transform().localRotation = engine::Quaternion::Euler(0, 0, -90);  // up is now +x
    spawner->randomAddRotMax = {10, 0, 10};
    Spawn(*spawner, 8);
    Frames(90);

    ASSERT_EQ(launched.size(), 8u);
    const Vector3 up = spawner->transform().up();
    for (const Launched& l : launched) {
        game::Eatable& coin = *l.coin;
        EXPECT_EQ(coin.transform().parent(), &spawner->transform());
        EXPECT_EQ(coin.Type, game::EatableType::CURRENCY);
        EXPECT_FALSE(coin.Catched);
        EXPECT_TRUE(coin.collider->enabled());
        EXPECT_TRUE(coin.Body->useGravity);
        EXPECT_FALSE(coin.Body->isKinematic);
        // Exact equality works because the callback reads the position before any physics step has
        // moved the coin.
        EXPECT_EQ(l.position, spawner->transform().position());
        const float speed = l.velocity.magnitude();
        EXPECT_GE(speed, 4 - 1e-4f);
        EXPECT_LE(speed, 6 + 1e-4f);
        const float cosine = Vector3::Dot(l.velocity / speed, up);
        // Tilts of 10 degrees on two axes combine to about 14.1 degrees, since cos 10 squared is
        // about 0.970, so a 15 degree cone leaves a little room.
        EXPECT_GE(cosine, std::cos(15.0f * 3.14159265f / 180.0f));  // 10 and 10 degrees on two axes
    }
    // The first coin has been in the air longest, and being thrown sideways it has dropped below
    // its start, which shows that gravity acts on it.
    EXPECT_LT(launched.front().coin->transform().position().y, spawner->transform().position().y);  // fallen
}

TEST_F(CurrencySpawnerTest, TheRandomBoxSpreadsTheStartsInTheSpawnersOwnUnits) {
    auto* spawner = MakeSpawner<game::CurrencyRandomZoneSpawner>();
    spawner->randomDeltaMax = {1, 0.5f, 0};
    spawner->transform().localScale = {2, 2, 2};
    spawner->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
    Spawn(*spawner, 20);
    Frames(90);

    ASSERT_EQ(launched.size(), 20u);
    float widest = 0;
    for (const Launched& l : launched) {
        // Going back to local space undoes the scale and the turn, so the limits are the plain
        // randomDeltaMax values.
        const Vector3 local = spawner->transform().InverseTransformPoint(l.position);
        EXPECT_LE(std::abs(local.x), 1 + 1e-4f);
        EXPECT_LE(std::abs(local.y), 0.5f + 1e-4f);
        EXPECT_NEAR(local.z, 0, 1e-4f);
        widest = std::max(widest, std::abs(l.position.z - spawner->transform().position().z));
    }
    // Without the scale no start could be more than 1 unit away; with it the reach is 2, and one
    // of the 20 coins is expected past 1.
    EXPECT_GT(widest, 1.0f);  // scaled by 2 and turned: local x runs along world z
}

class TreeCurrencySpawnerTest : public CurrencySpawnerTest {
protected:
    // A fixture tree with one flower grown at each of its three first spots.
    game::ThowTargetTree* FloweredTree() {
        // A chance of 1 removes the luck, so three hits are enough for three flowers.
        game::ThowTargetTree* tree = Place<game::ThowTargetTree>("prefabs/Tree", {0, 0, 8});
        tree->flowerChancePerLevel = {1};
        for (int i = 0; i < 3; ++i) tree->OnHit();
        return tree;
    }
    std::vector<Vector3> FlowerPositions(const game::ThowTargetTree& tree) const {
        std::vector<Vector3> positions;
        for (const auto& flower : tree.Flowers) positions.push_back(flower->transform().position());
        return positions;
    }
    // Returns the list's size when the position is not found, which callers must check. The match
    // is exact, so coins have to start precisely at a flower.
    static size_t IndexOf(const std::vector<Vector3>& list, Vector3 p) {
        return static_cast<size_t>(std::find(list.begin(), list.end(), p) - list.begin());
    }
};

TEST_F(TreeCurrencySpawnerTest, FiveCoinsFromThreeFlowersUseEveryFlowerOnceBeforeAnyAgain) {
    game::ThowTargetTree* tree = FloweredTree();
    auto* spawner = MakeSpawner<game::TreeCurrencySpawner>();
    spawner->tree.Reset(tree);
    const std::vector<Vector3> flowers = FlowerPositions(*tree);
    ASSERT_EQ(flowers.size(), 3u);

    std::vector<std::vector<size_t>> orders;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Reseeding makes each round repeatable, and the launch list is emptied so that the five
        // coins belong to this seed.
        spawner->rand = engine::Prng(seed);
        launched.clear();
        Spawn(*spawner, 5);
        Frames(90);
        ASSERT_EQ(launched.size(), 5u);
        std::vector<size_t> order;
        for (const Launched& l : launched) order.push_back(IndexOf(flowers, l.position));
        // An index of 3 would mean a coin that started away from the flowers.
        for (size_t i : order) ASSERT_LT(i, 3u);
        // Sorting hides the order and leaves the question of whether each flower was used once. An
        // order of 2, 0, 1, 1, 0 passes, while 2, 0, 2, 1, 0 fails.
        std::vector<size_t> firstRound(order.begin(), order.begin() + 3);
        std::sort(firstRound.begin(), firstRound.end());
        EXPECT_EQ(firstRound, (std::vector<size_t>{0, 1, 2}));
        // Coins four and five belong to the second round, so they may repeat earlier flowers but
        // not each other.
        EXPECT_NE(order[3], order[4]);
        orders.push_back(order);
    }
    // The order is drawn, not fixed.
    EXPECT_NE(std::count(orders.begin(), orders.end(), orders.front()), static_cast<long>(orders.size()));
}

TEST_F(TreeCurrencySpawnerTest, ATreeWithoutFlowersSpillsFromTheSpawner) {
    game::ThowTargetTree* bare = Place<game::ThowTargetTree>("prefabs/Tree", {0, 0, 8});
    auto* spawner = MakeSpawner<game::TreeCurrencySpawner>();
    // The tree is assigned but was never hit, so there are no flower positions to use and the
    // spawner's own position takes over.
    spawner->tree.Reset(bare);
    Spawn(*spawner, 3);
    Frames(90);
    ASSERT_EQ(launched.size(), 3u);
    for (const Launched& l : launched) EXPECT_EQ(l.position, spawner->transform().position());
}

}  // namespace
}  // namespace targettest
