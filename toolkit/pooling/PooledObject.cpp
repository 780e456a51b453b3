#include "toolkit/pooling/PooledObject.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NestedScratch.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace toolkit {
namespace {

struct Listener {
    engine::Ref<engine::Component> component;  // reads as none once it is destroyed
    PooledObjectListener* listener;
};

// The object's own listeners, then those of its descendants, skipping switched-off branches. The
// object's own active flag does not count: the pool hands objects out and takes them back
// inactive, and their listeners must hear of it all the same.
void CollectListeners(const engine::GameObject& go, std::vector<Listener>& found) {
    for (const auto& component : go.components()) {
        if (auto* listener = engine::ComponentAs<PooledObjectListener>(component.get())) {
            found.push_back({engine::Ref<engine::Component>(component.get()), listener});
        }
    }
    for (const engine::Transform* child : go.transform().children()) {
        if (child->gameObject().activeSelf()) CollectListeners(child->gameObject(), found);
    }
}

// The listener lists of every hand-out and release (a listener may hand out or release another
// pooled object, or its own one, while it is told): they allocate nothing once grown.
engine::NestedScratch<Listener>& ListenerLists() {
    static engine::NestedScratch<Listener> lists;
    return lists;
}

}  // namespace

void PooledObject::Use() {
    used = true;
    ++handOuts_;
    TellListeners(&PooledObjectListener::OnReset);
}

void PooledObject::Release() {
    used = false;
    TellListeners(&PooledObjectListener::OnRelease);
}

void PooledObject::TellListeners(void (PooledObjectListener::*call)()) {
    auto lease = ListenerLists().Take();
    CollectListeners(gameObject(), lease.list());
    const engine::Transform& root = transform();
    for (const Listener& found : lease.list()) {
        // A listener may move part of the tree elsewhere (a spawner giving its clone back); what
        // left has been told by its own pool already.
        const engine::Component* component = found.component.get();
        if (component && component->transform().IsChildOf(root)) (found.listener->*call)();
    }
}

void PooledObject::OnDestroy() {
    if (poolId == kNoPool) return;
    engine::Log::Warning("Pooled object " + gameObject().name +
                             "destroyed whereas not ready. You should not destroy a pooled , but use the PoolsManager",
                         this);
}

}  // namespace toolkit
