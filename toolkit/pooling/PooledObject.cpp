#include "toolkit/pooling/PooledObject.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace toolkit {
namespace {

// The object's own listeners, then those of its descendants, skipping switched-off branches. The
// object's own active flag does not count: the pool hands objects out and takes them back
// inactive, and their listeners must hear of it all the same.
void CollectListeners(const engine::GameObject& go, std::vector<engine::Ref<PooledObjectListener>>& found) {
    for (const auto& component : go.components()) {
        if (auto* listener = dynamic_cast<PooledObjectListener*>(component.get())) found.emplace_back(listener);
    }
    for (const engine::Transform* child : go.transform().children()) {
        if (child->gameObject().activeSelf()) CollectListeners(child->gameObject(), found);
    }
}

}  // namespace

void PooledObject::Use() {
    used = true;
    TellListeners(&PooledObjectListener::OnReset);
}

void PooledObject::Release() {
    used = false;
    TellListeners(&PooledObjectListener::OnRelease);
}

void PooledObject::TellListeners(void (PooledObjectListener::*call)()) {
    std::vector<engine::Ref<PooledObjectListener>> listeners;
    CollectListeners(gameObject(), listeners);
    const engine::Transform& root = transform();
    for (const auto& ref : listeners) {
        // A listener may move part of the tree elsewhere (a spawner giving its clone back); what
        // left has been told by its own pool already.
        PooledObjectListener* listener = ref.get();
        if (!listener) continue;
        const auto* component = dynamic_cast<const engine::Component*>(listener);
        if (component && component->transform().IsChildOf(root)) (listener->*call)();
    }
}

void PooledObject::OnDestroy() {
    if (poolId == kNoPool) return;
    engine::Log::Warning("Pooled object " + gameObject().name +
                             "destroyed whereas not ready. You should not destroy a pooled , but use the PoolsManager",
                         this);
}

}  // namespace toolkit
