/*
 * Checks when a special item counts as lined up with a position and which of its three looks it
 * applies as that verdict changes. The looks write their object's name into one list owned by the
 * fixture, so a test reads both the order and the number of applications from it. SetUp runs the
 * first frame, which is why the expected lists begin with "default" before a test has called
 * anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/ambiance/AmbianceSpecialBase.h"
#include "game/creature/AlignedEatableSpecial.h"

using namespace engine;
using game::AlignedEatableSpecial;

namespace {

// A look that writes its name into a shared list when applied.
class RecordedLook : public game::AmbianceSpecialBase {
public:
    // Not owned, and Apply follows it unchecked, so it must be set before the look can be applied.
    std::vector<std::string>* applied = nullptr;
    void Apply() override { applied->push_back(gameObject().name); }
};

class AlignedEatableSpecialTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = world.CreateGameObject("Special");
        go->transform().SetPosition({1, 2, 10});
        special = go->AddComponent<AlignedEatableSpecial>();
        special->maxXDelta = 0.5f;
        special->maxYDelta = 0.25f;
        special->defaultColor.Reset(Look("default"));
        special->perfectColor.Reset(Look("perfect"));
        special->catchedColor.Reset(Look("catched"));
        world.Tick(1 / 60.0f);  // first frame: the default look
    }

    RecordedLook* Look(const std::string& name) {
        auto* look = world.CreateGameObject(name)->AddComponent<RecordedLook>();
        look->autoApply = false;
        look->applied = &applied;
        return look;
    }

    World world;
    AlignedEatableSpecial* special = nullptr;
    std::vector<std::string> applied;
};

TEST_F(AlignedEatableSpecialTest, AlignedWithinBothDeltas) {
    struct Case {
        Vector3 root;
        bool aligned;
    };
    // The deltas are inclusive: 1.5 is exactly 0.5 from x = 1 and still passes, while 1.6 does
    // not. The last root lies 40 units away in z and passes, so depth plays no part.
    for (const Case& c : {Case{{1, 2, 0}, true}, Case{{1.5f, 2.25f, 0}, true}, Case{{1.6f, 2, 0}, false},
                          Case{{1, 1.7f, 0}, false}, Case{{0.5f, 2, -30}, true}}) {
        EXPECT_EQ(special->IsAligned(c.root), c.aligned) << c.root.x << "," << c.root.y;
    }
}

TEST_F(AlignedEatableSpecialTest, LookFollowsTheVerdictOnlyWhenItChanges) {
    special->SetAlignedVisual(false);  // unchanged: nothing applied
    special->SetAlignedVisual(true);
    special->SetAlignedVisual(true);
    special->SetAlignedVisual(false);
    EXPECT_EQ(applied, (std::vector<std::string>{"default", "perfect", "default"}));
}

TEST_F(AlignedEatableSpecialTest, ForcedSpecialStaysPerfectWhenMissed) {
    special->forcePerfect = true;
    special->SetAlignedVisual(true);
    special->SetAlignedVisual(false);
    EXPECT_TRUE(special->isAligned);
    // The miss does not go unnoticed: it applies the perfect look a second time in place of the
    // default one.
    EXPECT_EQ(applied, (std::vector<std::string>{"default", "perfect", "perfect"}));
}

TEST_F(AlignedEatableSpecialTest, CaughtSpecialKeepsItsCaughtLook) {
    special->SetCatched();
    special->SetAlignedVisual(true);
    special->SetAlignedVisual(false);
    EXPECT_EQ(applied, (std::vector<std::string>{"default", "catched"}));
}

}  // namespace
