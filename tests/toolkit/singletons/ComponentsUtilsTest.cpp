/*
 * Checks the lookups that find a component on the asker's own object, below it or above it, with
 * and without a cache the caller passes in. The fixture builds a chain of three objects with the
 * asker in the middle, so each direction has one object to find. A live cache is answered as it
 * is, while an empty or dead one leads to a new search that refills it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/singletons/ComponentsUtils.h"

using namespace engine;
using toolkit::ComponentsUtils;

namespace {

// Has no behaviour of its own; the lookups find it by type alone.
class Wheel : public Behaviour {
    GOBBLER_OBJECT(Wheel, Behaviour)
};

class ComponentsUtilsTest : public ::testing::Test {
protected:
    ComponentsUtilsTest() {
        root = world.CreateGameObject("Root");
        middle = world.CreateGameObject("Middle", &root->transform());
        leaf = world.CreateGameObject("Leaf", &middle->transform());
        // A plain Behaviour, so the asker can never be mistaken for the Wheel it looks for.
        asker = middle->AddComponent<Behaviour>();
    }

    World world;
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    Behaviour* asker;
};

TEST_F(ComponentsUtilsTest, SiblingLookupFindsOnlyTheSameObject) {
    EXPECT_EQ(ComponentsUtils::GetRequiredComponent<Wheel>(*asker), nullptr);
    Ref<Wheel> cache;
    EXPECT_FALSE(ComponentsUtils::GetRequiredComponent(*asker, cache));

    Wheel* own = middle->AddComponent<Wheel>();
    EXPECT_EQ(ComponentsUtils::GetRequiredComponent<Wheel>(*asker), own);
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponent(*asker, cache));
    EXPECT_EQ(cache.get(), own);
}

TEST_F(ComponentsUtilsTest, ChildAndParentLookupsSearchTheirSideOfTheTree) {
    // The middle object gets no Wheel, and the two Wheels sit on opposite sides, so a search in
    // the wrong direction would return the other pointer.
    Wheel* below = leaf->AddComponent<Wheel>();
    Wheel* above = root->AddComponent<Wheel>();
    Ref<Wheel> inChildren;
    Ref<Wheel> inParent;
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponentInChildren(*asker, inChildren));
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponentInParent(*asker, inParent));
    EXPECT_EQ(inChildren.get(), below);
    EXPECT_EQ(inParent.get(), above);
}

TEST_F(ComponentsUtilsTest, AFilledCacheIsAnsweredWithoutLookingAgain) {
    // This object is outside the asker's tree, where no search from the asker would reach it; true
    // can only come from the cache.
    Wheel* elsewhere = world.CreateGameObject("Elsewhere")->AddComponent<Wheel>();
    Ref<Wheel> cache(elsewhere);
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponent(*asker, cache));
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponentInChildren(*asker, cache));
    EXPECT_TRUE(ComponentsUtils::GetRequiredComponentInParent(*asker, cache));
    EXPECT_EQ(cache.get(), elsewhere);
}

// A cache pointing at a destroyed component must not be reported as found: the caller would use it.
TEST_F(ComponentsUtilsTest, ADestroyedCachedComponentIsLookedUpAgainByEveryLookup) {
    using Lookup = bool (*)(const Component&, Ref<Wheel>&);
    // The function pointer type picks the overload that takes a cache from the two forms of
    // GetRequiredComponent.
    const Lookup lookups[] = {&ComponentsUtils::GetRequiredComponent<Wheel>,
                              &ComponentsUtils::GetRequiredComponentInChildren<Wheel>,
                              &ComponentsUtils::GetRequiredComponentInParent<Wheel>};
    // It sits on the asker's own object, which the child and parent searches also cover, so one
    // Wheel serves all three lookups.
    Wheel* live = middle->AddComponent<Wheel>();
    for (Lookup lookup : lookups) {
        GameObject* stale = world.CreateGameObject("Stale");
        // A new dead cache is needed each round, because the lookup before has refilled its own
        // with the live Wheel.
        Ref<Wheel> cache(stale->AddComponent<Wheel>());
        world.DestroyImmediate(stale);
        EXPECT_TRUE(lookup(*asker, cache));
        EXPECT_EQ(cache.get(), live);
    }
}

}  // namespace
