#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Prng.h"
#include "toolkit/random/RandomStreams.h"
#include "engine/reflect/Reflect.h"
#include "game/target/ThrowTarget.h"
#include "game/target/TreeBranch.h"
#include "game/target/TreeBranchRoot.h"
#include "toolkit/fx/FXCamAnimator.h"

namespace game {

// The tree at the end of a level: every hit grows its trunk and sprouts a branch or a flower at a
// random open spot; at the end it blossoms, and the coins spring from its flowers.
class ThowTargetTree : public ThrowTarget {
    GOBBLER_OBJECT(ThowTargetTree, ThrowTarget, scaledObj, scaleMin, scaleMax, branchPrefab, flowerPrefab,
                   maxBranchDepth, maxFlowers, flowerChancePerLevel)
public:
    engine::Ref<engine::GameObject> scaledObj;  // the trunk, scaled uniformly
    float scaleMin = 1;  // trunk scale before the first hit
    float scaleMax = 1;  // trunk scale after the last granted hit
    engine::Ref<TreeBranch> branchPrefab;  // carries further spots
    engine::Ref<TreeBranch> flowerPrefab;
    int32_t maxBranchDepth = 0;  // deepest level whose spots stay open
    int32_t maxFlowers = 100;
    // Chance that a piece grown at a spot of depth d is a flower: entry d, the last for deeper spots.
    std::vector<float> flowerChancePerLevel;

    std::vector<engine::Ref<TreeBranchRoot>> branchRoots;       // open spots
    std::vector<engine::Ref<TreeBranchRoot>> finalBranchRoots;  // too deep: never grown
    std::vector<engine::Ref<TreeBranch>> Flowers;
    engine::Prng rand = toolkit::RandomStreams::Generator(toolkit::RandomStream::Tree);
    engine::Ref<toolkit::FXCamAnimator> camAnim;
    float scaleInc = 0;  // trunk growth per hit

    void Init(int32_t maxHit) override;
    void OnHit() override;
    void StartEnd() override;

    // Developer hook: grows the whole tree at once and blossoms.
    void SpawnMax();

    void Awake() override;
    // A tree handed out again with its zone is back to its bare trunk and first spots.
    void OnReset() override;

private:
    void StartBare();
    void SpawnElem();
    void SpawnFlowers();
    bool ShouldSpawnFlower(int32_t level);
    void AddFlower(TreeBranchRoot& root);
    TreeBranch* SpawnBranch(const TreeBranch* prefab, TreeBranchRoot& root);
    void SetTrunkScale(float scale);

    std::vector<engine::Ref<TreeBranchRoot>> firstRoots_;  // the spots on the tree itself
    std::vector<engine::Ref<engine::GameObject>> grown_;   // every piece grown so far
};

}  // namespace game
