#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// A multicast event. Listeners run in subscription order; one added while the event is being
// invoked waits for the next invoke. A listener bound to an object is skipped once that object is
// gone, so an event never calls into freed memory.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    ListenerId AddListener(Callback callback) { return Add(Ref<Object>(), std::move(callback)); }
    ListenerId AddListener(Object* owner, Callback callback) {
        return Add(Ref<Object>(owner), std::move(callback));
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& l) { return l->id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            // Held by value: the listener may clear the list or add to it while it runs.
            std::shared_ptr<Listener> listener = listeners_[i];
            if (listener->bound && !listener->owner) continue;
            listener->callback(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        bool bound;
        Ref<Object> owner;
        Callback callback;
    };

    ListenerId Add(Ref<Object> owner, Callback callback) {
        const ListenerId id = ++nextId_;
        const bool bound = owner.IsAssigned();
        listeners_.push_back(std::make_shared<Listener>(Listener{id, bound, owner, std::move(callback)}));
        return id;
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
