#include "toolkit/pooling/PrefabSpawner.h"

namespace toolkit::detail {

void RecursiveSpawn(engine::GameObject& root) {
    if (auto* spawner = root.GetComponent<PrefabSpawner>()) spawner->Spawn();
    // The list as it is after the spawn: the released clones are gone, the new one is in.
    const std::vector<engine::Transform*> children = root.transform().children();
    for (engine::Transform* child : children) {
        if (child->parent() == &root.transform() && child->gameObject().activeInHierarchy()) {
            RecursiveSpawn(child->gameObject());
        }
    }
}

}  // namespace toolkit::detail
