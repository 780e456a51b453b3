#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Prng.h"
#include "toolkit/random/RandomStreams.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/target/CurrencySpawner.h"
#include "game/target/ThowTargetTree.h"

namespace game {

// Starts the coins at the tree's flowers: each flower serves once, in random order, before any
// serves again. A tree without flowers spills from the spawner itself.
class TreeCurrencySpawner : public CurrencySpawner {
    GOBBLER_OBJECT(TreeCurrencySpawner, CurrencySpawner, tree)
public:
    engine::Ref<ThowTargetTree> tree;
    std::vector<engine::Vector3> spawnPositions;    // flower positions not used yet
    engine::Prng rand = toolkit::RandomStreams::Generator(toolkit::RandomStream::TreeCoins);

    void Init() override;
    engine::Vector3 GetNextSpawPosition() override;

private:
    void FillFromFlowers();
};

}  // namespace game
