/*
 * Grows a tree from hits: each one adds a step to the trunk scale and uses up one random open
 * spot, which yields a flower or a branch whose own spots may join the open list. At the end the
 * spots still open get a chance to flower, and the flowers open. Waking and resetting both go
 * through StartBare, which zeroes the trunk step, so Init has to come after them. One generator
 * serves spot choice, flower rolls and turns, so the order of draws shapes the tree.
 */
#include "game/target/ThowTargetTree.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "game/core/AnimatorNames.h"
#include "toolkit/random/RandomExtensions.h"

namespace game {
namespace {

// Switched on along the whole way up to `top`. Read from the flags themselves: while the tree
// wakes, its children are not yet marked active in the hierarchy.
bool ActiveUpTo(const engine::Transform& spot, const engine::Transform& top) {
    // The top's own flag is not tested, only those of the spot and the objects between.
    for (const engine::Transform* t = &spot; t && t != &top; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
    }
    return true;
}

}  // namespace

void ThowTargetTree::Awake() {
    camAnim = toolkit::FXCamAnimator::OfMainCamera();
    for (TreeBranchRoot* root : gameObject().GetComponentsInChildren<TreeBranchRoot>(true)) {
        if (ActiveUpTo(root->transform(), transform())) firstRoots_.emplace_back(root);
    }
    if (flowerChancePerLevel.empty()) {
        engine::Log::Warning("ThowTargetTree '" + gameObject().name + "': no flowerChancePerLevel, no flower will grow",
                             this);
    }
    StartBare();
}

void ThowTargetTree::OnReset() {
    ThrowTarget::OnReset();
    // The first hand-out may come before the tree woke; it then starts bare on waking.
    if (awoken()) StartBare();
}

// Destroys the grown pieces and reopens the spots found on waking. The lists that refer to grown
// pieces are emptied with them, so no later hit picks a spot on a destroyed branch.
void ThowTargetTree::StartBare() {
    for (const auto& piece : grown_) {
        if (piece) engine::Object::Destroy(piece.get());
    }
    grown_.clear();
    branchRoots = firstRoots_;
    finalBranchRoots.clear();
    Flowers.clear();
    scaleInc = 0;
    SetTrunkScale(scaleMin);
}

// Splits the whole trunk growth evenly over the granted throws: from scale 1 to 2 with 10 throws,
// each hit adds 0.1.
void ThowTargetTree::Init(int32_t maxHit) {
    ThrowTarget::Init(maxHit);
    // Without throws granted there is nothing to spread the growth over.
    scaleInc = maxHit > 0 ? (scaleMax - scaleMin) / static_cast<float>(maxHit) : 0;
}

void ThowTargetTree::OnHit() {
    ThrowTarget::OnHit();
    // Adds to the scale the trunk has now, so the steps accumulate: 1, 1.1, 1.2 and so on.
    if (scaledObj) SetTrunkScale(scaledObj->transform().localScale.x + scaleInc);
    SpawnElem();
}

void ThowTargetTree::StartEnd() {
    ThrowTarget::StartEnd();
    SpawnFlowers();
}

// Makes as many growth attempts as there may be flowers; some yield branches, so fewer flowers may
// result. The trunk keeps its scale.
void ThowTargetTree::SpawnMax() {
    for (int32_t i = 0; i < maxFlowers; ++i) SpawnElem();
    SpawnFlowers();
}

void ThowTargetTree::SpawnElem() {
    if (camAnim) camAnim->Trigger(Anim::Shake);
    if (branchRoots.empty()) return;
    const int32_t index = toolkit::RandomExtensions::ListIndex(rand, branchRoots);
    // Copied, not referenced, because the erase below shifts the list. The spot is gone from the
    // list even if nothing grows there, for example when the flower limit is reached.
    const engine::Ref<TreeBranchRoot> root = branchRoots[static_cast<size_t>(index)];
    branchRoots.erase(branchRoots.begin() + index);
    if (!root) return;
    if (ShouldSpawnFlower(root->currentDepth)) {
        AddFlower(*root);
        return;
    }
    TreeBranch* branch = SpawnBranch(branchPrefab.get(), *root);
    if (!branch) return;
    // With maxBranchDepth 2, a branch grown at depth 1 brings spots of depth 2, which stay open;
    // one grown at depth 2 brings spots of depth 3, which go to the final list.
    const int32_t depth = root->currentDepth + 1;
    for (TreeBranchRoot* spot : branch->gameObject().GetComponentsInChildren<TreeBranchRoot>(true)) {
        spot->currentDepth = depth;
        (depth <= maxBranchDepth ? branchRoots : finalBranchRoots).emplace_back(spot);
    }
}

void ThowTargetTree::SpawnFlowers() {
    const std::vector<engine::Ref<TreeBranchRoot>> open = branchRoots;
    for (const auto& root : open) {
        if (root && ShouldSpawnFlower(root->currentDepth)) AddFlower(*root);
    }
    // Runs after the growing, so flowers added just above open together with the earlier ones.
    for (const auto& flower : Flowers) {
        if (flower) flower->Open();
    }
}

bool ThowTargetTree::ShouldSpawnFlower(int32_t level) {
    if (flowerChancePerLevel.empty()) return false;
    const size_t last = flowerChancePerLevel.size() - 1;
    // Clamps the depth into the table: with three entries, depth 5 reads entry 2 and a negative
    // depth reads entry 0.
    const float chance = flowerChancePerLevel[std::min(static_cast<size_t>(std::max(level, 0)), last)];
    return rand.NextDouble() < chance;
}

void ThowTargetTree::AddFlower(TreeBranchRoot& root) {
    if (static_cast<int32_t>(Flowers.size()) >= maxFlowers) return;
    if (TreeBranch* flower = SpawnBranch(flowerPrefab.get(), root)) Flowers.emplace_back(flower);
}

TreeBranch* ThowTargetTree::SpawnBranch(const TreeBranch* prefab, TreeBranchRoot& root) {
    if (!prefab) {
        engine::Log::Error("ThowTargetTree '" + gameObject().name + "': no template to grow", this);
        return nullptr;
    }
    // Pieces stay on the tree until the level is cleaned up, so they are plain copies, not pooled.
    TreeBranch* piece = world()->Instantiate(*prefab, &root.transform());
    engine::Transform& t = piece->transform();
    t.localPosition = engine::Vector3::zero();
    const int32_t turn = toolkit::RandomExtensions::MinMax(rand, 0, 360);
    t.localRotation = engine::Quaternion::Euler(0, static_cast<float>(turn), 0);
    t.localScale = engine::Vector3::one();
    // Recorded so that StartBare can destroy it later; a piece missing here would survive a reset.
    grown_.emplace_back(&piece->gameObject());
    piece->Grow();
    return piece;
}

void ThowTargetTree::SetTrunkScale(float scale) {
    if (scaledObj) scaledObj->transform().localScale = {scale, scale, scale};
}

}  // namespace game
