#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "game/creature/Eatable.h"
#include "game/creature/Rail.h"
#include "game/creature/RailElem.h"

namespace gametest {

// Builds eatables in code the way templates are laid out: a collider on the item, the Eatable
// pointing at it. The object is filled while inactive, so Awake sees the wired fields.
inline game::Eatable* MakeEatable(engine::World& world, engine::Transform* parent = nullptr,
                                  game::EatableType type = game::EatableType::GOOD, const std::string& name = "Item") {
    engine::GameObject* go = world.CreateGameObject(name, parent);
    go->SetActive(false);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    auto* eatable = go->AddComponent<game::Eatable>();
    eatable->collider.Reset(collider);
    eatable->Setup(type);
    go->SetActive(true);
    return eatable;
}

// An eatable placed on `rail` at `slot`.
inline game::Eatable* MakeRailEatable(engine::World& world, game::Rail& rail, int slot,
                                      game::EatableType type = game::EatableType::GOOD) {
    game::Eatable* eatable = MakeEatable(world, &rail.transform(), type, "Slot" + std::to_string(slot));
    eatable->SetupKinematic();
    rail.AddObject(*eatable, slot);
    return eatable;
}

}  // namespace gametest
