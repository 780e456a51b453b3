/*
 * Hands out flower positions drawn at random from a list that is refilled from the tree once it
 * runs out.
 */
#include "game/target/TreeCurrencySpawner.h"

#include "engine/core/Transform.h"
#include "toolkit/random/RandomExtensions.h"

namespace game {

void TreeCurrencySpawner::Init() { FillFromFlowers(); }

engine::Vector3 TreeCurrencySpawner::GetNextSpawPosition() {
    // With three flowers, the fourth call refills the list, reading the flowers' positions afresh.
    if (spawnPositions.empty()) FillFromFlowers();
    // Still empty after a refill means no tree or no flowers.
    if (spawnPositions.empty()) return transform().position();
    const int32_t index = toolkit::RandomExtensions::ListIndex(rand, spawnPositions);
    const engine::Vector3 position = spawnPositions[static_cast<size_t>(index)];
    spawnPositions.erase(spawnPositions.begin() + index);
    return position;
}

void TreeCurrencySpawner::FillFromFlowers() {
    spawnPositions.clear();
    if (!tree) return;
    for (const auto& flower : tree->Flowers) {
        if (flower) spawnPositions.push_back(flower->transform().position());
    }
}

}  // namespace game
