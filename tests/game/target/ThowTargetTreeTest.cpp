/*
 * Checks how a target tree grows with its hits and blossoms at its end. Hits are fed in directly,
 * without throws, and the results are read from the tree's lists: branchRoots holds the open
 * spots, Flowers the grown flowers and finalBranchRoots the spots too deep to grow. A hit uses up
 * one open spot for a branch or a flower, and a branch brings new spots one level deeper. StartEnd
 * then adds flowers on the spots still open and opens them all. The draws come from the tree's own
 * generator, which is seeded before the first hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/target/ThowTargetTree.h"
#include "tests/game/target/TargetScene.h"
#include "toolkit/fx/FXCamAnimator.h"

namespace targettest {
namespace {

using game::ThowTargetTree;
using game::TreeBranch;
using game::TreeBranchRoot;

// The fixture tree: trunk from 0.5 to 2, three open spots (and one switched off), branches that
// carry two spots each, spots open down to depth 1, flowers on an even chance from depth 1 on.
class TreeTest : public TargetScene {
protected:
    // The base has to run first, as it points the database at the fixtures from which the
    // controller is loaded. The camera must exist before a tree is placed, because the tree finds
    // camAnim by itself.
    void SetUp() override {
        TargetScene::SetUp();
        engine::GameObject* cam = world.CreateGameObject("Camera");
        cam->SetActive(false);
        cam->AddComponent<engine::Camera>();
        camAnimator = cam->AddComponent<engine::Animator>();
        camAnimator->runtimeAnimatorController.Reset(db.Load<engine::AnimatorController>("anims/CamShake"));
        camAnim = cam->AddComponent<toolkit::FXCamAnimator>();
        camAnim->animator.Reset(camAnimator);
        cam->SetActive(true);
    }

    ThowTargetTree* Tree(uint64_t seed = 1) {
        ThowTargetTree* tree = Place<ThowTargetTree>("prefabs/Tree");
        tree->rand = engine::Prng(seed);
        return tree;
    }

    // Does what a landed throw would do, the count first and then OnHit, with no frame in between,
    // so several hits can fall into one frame.
    void Hits(ThowTargetTree& tree, int count) {
        for (int i = 0; i < count; ++i) {
            tree.HitCount += 1;
            tree.OnHit();
        }
    }

    // Returns branches and flowers alike, since both are TreeBranch; the flag takes in inactive
    // ones too.
    static std::vector<TreeBranch*> Pieces(const ThowTargetTree& tree) {
        return tree.gameObject().GetComponentsInChildren<TreeBranch>(true);
    }
    // A piece is a direct child of the spot it grew on, so its parent tells its depth.
    static const TreeBranchRoot& SpotOf(const TreeBranch& piece) {
        return *piece.transform().parent()->gameObject().GetComponent<TreeBranchRoot>();
    }
    // Nothing in the type sets a flower apart from a branch, only its place in the Flowers list.
    static bool IsFlower(const ThowTargetTree& tree, const TreeBranch& piece) {
        return std::any_of(tree.Flowers.begin(), tree.Flowers.end(), [&piece](const auto& f) { return f == &piece; });
    }
    static float TrunkScale(const ThowTargetTree& tree) { return tree.scaledObj->transform().localScale.x; }

    engine::Animator* camAnimator = nullptr;
    toolkit::FXCamAnimator* camAnim = nullptr;
};

TEST_F(TreeTest, ATreeStartsBareWithItsActiveSpotsOpen) {
    ThowTargetTree* tree = Tree();
    EXPECT_EQ(tree->scaledObj->transform().localScale, engine::Vector3(0.5f, 0.5f, 0.5f));
    ASSERT_EQ(tree->branchRoots.size(), 3u);
    for (const auto& spot : tree->branchRoots) EXPECT_NE(spot->gameObject().name, "Unused");
    EXPECT_TRUE(tree->Flowers.empty());
    EXPECT_TRUE(tree->finalBranchRoots.empty());
    EXPECT_EQ(tree->camAnim.get(), camAnim);
}

TEST_F(TreeTest, TheTrunkReachesItsLargestSizeWithTheGrantedHitsAndGoesOnGrowing) {
    ThowTargetTree* tree = Tree();
    tree->Init(4);
    EXPECT_EQ(tree->MaxHitCount, 4);
    Frames(1);
    // Each hit adds (2 - 0.5) / 4 = 0.375 to the trunk, so the fourth brings it to 2 and the fifth
    // to 2.375.
    for (int hit = 1; hit <= 5; ++hit) {
        Hits(*tree, 1);
        EXPECT_TRUE(TriggerPending(*camAnimator, "Shake")) << "hit " << hit;
        // The frame lets the animator use up the trigger, so the next check can pass only if the
        // next hit sets it again.
        Frames(1);
    }
    // Four hits reach the largest size; the fifth goes past it.
    EXPECT_NEAR(TrunkScale(*tree), 2 + 0.375f, 1e-5f);
    const engine::Vector3 scale = tree->scaledObj->transform().localScale;
    EXPECT_EQ(scale.y, scale.x);
    EXPECT_EQ(scale.z, scale.x);

    ThowTargetTree* ungranted = Tree();
    // With no hits granted there is no step to work out, and the trunk keeps its starting size.
    ungranted->Init(0);
    Hits(*ungranted, 2);
    EXPECT_FLOAT_EQ(TrunkScale(*ungranted), 0.5f);
}

TEST_F(TreeTest, FlowersGrowOnlyFromDepthOneOnAnEvenChance) {
    int flowersAtDepth1 = 0;
    int piecesAtDepth1 = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        ThowTargetTree* tree = Tree(seed);
        // Only three spots lie at depth 0, so at least three of the six hits go to spots at depth
        // 1.
        Hits(*tree, 6);
        for (TreeBranch* piece : Pieces(*tree)) {
            const int32_t depth = SpotOf(*piece).currentDepth;
            ASSERT_LE(depth, 1);
            if (depth == 0) {
                ASSERT_FALSE(IsFlower(*tree, *piece)) << "seed " << seed;
            } else {
                ++piecesAtDepth1;
                if (IsFlower(*tree, *piece)) ++flowersAtDepth1;
            }
        }
        world.DestroyImmediate(&tree->gameObject());
    }
    // The sample has to be large enough for the tolerance: with 300 pieces the share strays by
    // about 0.03 (one standard deviation), well inside 0.08. The seeds are fixed, so the result
    // repeats.
    ASSERT_GT(piecesAtDepth1, 300);
    const double share = static_cast<double>(flowersAtDepth1) / piecesAtDepth1;
    EXPECT_NEAR(share, 0.5, 0.08);
}

TEST_F(TreeTest, SpotsDeeperThanTheDeepestLevelNeverGrowNotEvenAtTheBlossom) {
    ThowTargetTree* tree = Tree();
    tree->maxBranchDepth = 0;
    tree->flowerChancePerLevel = {0};
    // A flower chance of 0 makes each hit grow a branch. Three branches with two spots each give
    // six spots at depth 1, past the deepest level of 0.
    Hits(*tree, 3);
    EXPECT_TRUE(tree->branchRoots.empty());
    ASSERT_EQ(tree->finalBranchRoots.size(), 6u);

    // With a flower now certain on any spot that may grow, it must be the depth that keeps these
    // six bare.
    tree->flowerChancePerLevel = {1};
    Hits(*tree, 2);
    tree->StartEnd();
    EXPECT_TRUE(tree->Flowers.empty());
    for (const auto& spot : tree->finalBranchRoots) {
        EXPECT_EQ(spot->currentDepth, 1);
        EXPECT_EQ(spot->transform().childCount(), 0);
    }
    EXPECT_EQ(Pieces(*tree).size(), 3u);
}

TEST_F(TreeTest, AFlowerDrawPastTheCapUsesUpItsSpotAndGrowsNothing) {
    ThowTargetTree* tree = Tree();
    tree->flowerChancePerLevel = {1};
    tree->maxFlowers = 1;
    Hits(*tree, 1);
    EXPECT_EQ(tree->Flowers.size(), 1u);
    EXPECT_EQ(tree->branchRoots.size(), 2u);
    // This draw is over the cap of 1. The open spots go from 2 to 1 while the piece count stays at
    // 1, so no branch takes the flower's place.
    Hits(*tree, 1);
    EXPECT_EQ(tree->Flowers.size(), 1u);
    EXPECT_EQ(tree->branchRoots.size(), 1u);
    EXPECT_EQ(Pieces(*tree).size(), 1u);
}

TEST_F(TreeTest, WithNoOpenSpotLeftHitsStillGrowTheTrunkAndShakeTheCamera) {
    ThowTargetTree* tree = Tree();
    tree->flowerChancePerLevel = {1};
    tree->Init(4);
    // Flowers bring no new spots, so three of them use up the three open ones.
    Hits(*tree, 3);
    ASSERT_TRUE(tree->branchRoots.empty());
    // Clears the trigger left by the earlier hits, so the check below speaks for the fourth hit
    // alone.
    Frames(1);
    Hits(*tree, 1);
    EXPECT_TRUE(TriggerPending(*camAnimator, "Shake"));
    EXPECT_NEAR(TrunkScale(*tree), 2, 1e-5f);
    EXPECT_EQ(Pieces(*tree).size(), 3u);
}

TEST_F(TreeTest, TheBlossomAddsFlowersOnTheOpenSpotsAndOpensEveryFlower) {
    ThowTargetTree* tree = Tree();
    tree->flowerChancePerLevel = {1};
    tree->Init(1);
    Hits(*tree, 1);
    ASSERT_EQ(tree->Flowers.size(), 1u);

    tree->StartEnd();
    EXPECT_EQ(tree->Flowers.size(), 3u);  // more flowers than hits that grew one
    // Unlike a hit, the blossom leaves the spots it used in branchRoots: 3 - 1 = 2 before it and
    // still 2 after.
    EXPECT_EQ(tree->branchRoots.size(), 2u);
    Frames(1);
    for (const auto& flower : tree->Flowers) EXPECT_TRUE(flower->anim->IsInState("Opened"));
    EXPECT_TRUE(tree->anim->IsInState("Ending"));
}

TEST_F(TreeTest, APieceGrowsFromItsSmallestToItsLargestSizeOverItsDuration) {
    ThowTargetTree* tree = Tree();
    tree->flowerChancePerLevel = {0};
    Hits(*tree, 1);
    ASSERT_EQ(Pieces(*tree).size(), 1u);
    TreeBranch& branch = *Pieces(*tree)[0];
    engine::Transform& t = branch.transform();
    EXPECT_FLOAT_EQ(t.localScale.x, 0.2f);  // at once, never at the template's scale
    EXPECT_EQ(t.localPosition, engine::Vector3::zero());
    const engine::Vector3 turn = t.localEulerAngles();
    EXPECT_NEAR(turn.x, 0, 1e-3f);
    EXPECT_NEAR(turn.z, 0, 1e-3f);
    // The piece is turned about the y axis alone and by whole degrees, hence the comparison with
    // the rounded angle.
    EXPECT_NEAR(turn.y, std::round(turn.y), 1e-2f);

    // 15 frames are 0.25 s, partway through the growth; 20 more make about 0.58 s, by which time
    // the size must be exactly one.
    Frames(15);
    EXPECT_GT(t.localScale.x, 0.4f);
    EXPECT_LT(t.localScale.x, 0.9f);
    EXPECT_EQ(t.localScale.y, t.localScale.x);
    Frames(20);
    EXPECT_EQ(t.localScale, engine::Vector3::one());

    // Growing again restarts a finished piece from its smallest size at once, without waiting for
    // a frame.
    branch.Grow();
    EXPECT_FLOAT_EQ(t.localScale.x, 0.2f);
}

TEST_F(TreeTest, SpawnMaxGrowsEveryOpenSpotAndBlossoms) {
    ThowTargetTree* tree = Tree();
    tree->SpawnMax();
    EXPECT_TRUE(tree->branchRoots.empty());
    // Called without the flag, so the switched-off spot, which never opens, is left out of the
    // check.
    for (TreeBranchRoot* spot : tree->gameObject().GetComponentsInChildren<TreeBranchRoot>()) {
        EXPECT_EQ(spot->transform().childCount(), spot->currentDepth <= 1 ? 1 : 0) << spot->gameObject().name;
    }
    ASSERT_FALSE(tree->Flowers.empty());
    Frames(1);
    for (const auto& flower : tree->Flowers) EXPECT_TRUE(flower->anim->IsInState("Opened"));
}

TEST_F(TreeTest, ATreeWithBrokenDataSaysSoAndGoesOn) {
    // The template itself is changed, not a copy, so the tree already wakes with the broken data.
    // The log capture starts before the tree is placed because the first message comes at that
    // point.
    auto* prefab = db.LoadPrefab("prefabs/Tree")->GetComponent<ThowTargetTree>();
    prefab->flowerChancePerLevel.clear();
    prefab->branchPrefab.Reset();
    engine::LogCapture log;
    ThowTargetTree* tree = Tree();
    EXPECT_TRUE(log.Contains("ThowTargetTree 'Tree': no flowerChancePerLevel, no flower will grow"));
    Hits(*tree, 2);
    EXPECT_TRUE(log.Contains("ThowTargetTree 'Tree': no template to grow"));
    // Both hits used up their spots, 3 - 2 = 1, although nothing could grow there.
    EXPECT_EQ(tree->branchRoots.size(), 1u);
    tree->StartEnd();
    EXPECT_TRUE(tree->Flowers.empty());
    EXPECT_TRUE(Pieces(*tree).empty());
}

TEST_F(TreeTest, ATreeTakenAgainFromThePoolIsBareAgain) {
    auto take = [&] { return TakeInPooledSpot<ThowTargetTree>("prefabs/Tree"); };
    ThowTargetTree* tree = take();
    // A copy of the list, as the hits below take spots out of the tree's own.
    const std::vector<engine::Ref<TreeBranchRoot>> firstSpots = tree->branchRoots;
    tree->flowerChancePerLevel = {1};
    tree->Init(3);
    Hits(*tree, 3);
    tree->StartEnd();
    ReleaseSpotOf(*tree);

    ThowTargetTree* again = take();
    ASSERT_EQ(again, tree);
    EXPECT_EQ(again->HitCount, 0);
    EXPECT_FALSE(again->Broken);
    EXPECT_FLOAT_EQ(TrunkScale(*again), 0.5f);
    EXPECT_EQ(again->branchRoots, firstSpots);
    EXPECT_TRUE(again->Flowers.empty());
    // The lists are bare at once; the frame gives the old pieces time to go before they are
    // counted.
    Frames(1);
    EXPECT_TRUE(Pieces(*again).empty());
}

}  // namespace
}  // namespace targettest
