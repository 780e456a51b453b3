#pragma once
#include "engine/core/Transform.h"
#include "toolkit/pooling/GenericPrefabSpawner.h"

namespace toolkit {

// A spawner of any template, placed through its transform.
class PrefabSpawner : public GenericPrefabSpawner<engine::Transform> {
    GOBBLER_OBJECT(PrefabSpawner, GenericPrefabSpawner<engine::Transform>)
};

}  // namespace toolkit
