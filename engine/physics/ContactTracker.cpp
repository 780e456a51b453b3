#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The behaviours that hear about `self`'s contacts: those on its object and, when the collider is
// part of a body on another object, those on the body's object. Only live, enabled behaviours on
// active objects are called, and never with a collider that has gone meanwhile.
template <class Fn>
void ForEachReceiver(Collider& self, Collider& other, Fn fn) {
    std::vector<Ref<Behaviour>> receivers;
    auto collect = [&receivers](const GameObject& go) {
        for (const auto& component : go.components()) {
            if (Behaviour* b = component->asBehaviour()) receivers.emplace_back(b);
        }
    };
    collect(self.gameObject());
    const Rigidbody* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &self.gameObject()) collect(body->gameObject());

    const Ref<Collider> otherRef(&other);
    for (const Ref<Behaviour>& ref : receivers) {
        if (!otherRef) return;
        Behaviour* receiver = ref.get();
        if (receiver && receiver->isActiveAndEnabled()) fn(*receiver);
    }
}

Collision CollisionWith(Collider& other, Vector3 point, Vector3 normal, Vector3 relativeVelocity) {
    return {&other, other.attachedRigidbody(), &other.gameObject(), point, normal, relativeVelocity};
}

void DeliverEnter(const ContactTracker::Touch& touch, int side) {
    Collider& self = side == 0 ? *touch.a : *touch.b;
    Collider& other = side == 0 ? *touch.b : *touch.a;
    const float sign = side == 0 ? 1.0f : -1.0f;
    if (touch.trigger) {
        ForEachReceiver(self, other, [&other](Behaviour& r) { r.OnTriggerEnter(other); });
        return;
    }
    ForEachReceiver(self, other, [&](Behaviour& r) {
        Collision collision = CollisionWith(other, touch.point, touch.normal * sign, touch.relativeVelocity * sign);
        r.OnCollisionEnter(collision);
    });
}

void DeliverExit(Collider* self, Collider* other, bool trigger) {
    if (!self || !other) return;
    if (trigger) {
        ForEachReceiver(*self, *other, [other](Behaviour& r) { r.OnTriggerExit(*other); });
        return;
    }
    ForEachReceiver(*self, *other, [other](Behaviour& r) {
        Collision collision = CollisionWith(*other, {}, {}, {});
        r.OnCollisionExit(collision);
    });
}

}  // namespace

void ContactTracker::Update(std::vector<Touch>& touching) {
    std::vector<Entering> found;
    found.reserve(touching.size());
    for (Touch& t : touching) {
        if (t.a->GetInstanceID() > t.b->GetInstanceID()) {
            std::swap(t.a, t.b);
            t.normal = -t.normal;
            t.relativeVelocity = -t.relativeVelocity;
        }
        found.push_back({{t.a->GetInstanceID(), t.b->GetInstanceID(), t.trigger}, t});
    }
    std::stable_sort(found.begin(), found.end(), [](const Entering& x, const Entering& y) { return x.key < y.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const Entering& x, const Entering& y) { return x.key == y.key; }),
                found.end());

    std::vector<Pair> next;
    next.reserve(found.size());
    std::vector<Entering> entering;
    size_t i = 0;
    size_t j = 0;
    while (i < active_.size() || j < found.size()) {
        if (j == found.size() || (i < active_.size() && active_[i].key < found[j].key)) {
            End(active_[i++]);
        } else if (i == active_.size() || found[j].key < active_[i].key) {
            next.push_back({found[j].key, found[j].touch.a, found[j].touch.b, {false, false}});
            entering.push_back(found[j++]);
        } else {
            next.push_back(active_[i++]);
            ++j;
        }
    }
    active_ = std::move(next);

    DrainEnded();
    // Callbacks may end pairs (or destroy colliders) as they go: each side is told only while its
    // pair is still on.
    for (const Entering& e : entering) {
        for (int side = 0; side < 2; ++side) {
            Pair* pair = Find(e.key);
            if (!pair || pair->announced[side]) continue;
            pair->announced[side] = true;
            DeliverEnter(e.touch, side);
        }
    }
    DrainEnded();
}

void ContactTracker::ColliderRemoved(const Collider& collider) {
    std::erase_if(active_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) return false;
        End(pair);
        return true;
    });
}

void ContactTracker::ColliderDestroyed(Collider& collider) {
    ColliderRemoved(collider);
    std::vector<Ended> mine;
    std::erase_if(ended_, [&](Ended& e) {
        if (e.a.get() != &collider && e.b.get() != &collider) return false;
        mine.push_back(std::move(e));
        return true;
    });
    for (const Ended& e : mine) {
        const int otherSide = e.a.get() == &collider ? 1 : 0;
        if (!e.announced[otherSide]) continue;
        if (otherSide == 1) {
            DeliverExit(e.b.get(), &collider, e.trigger);
        } else {
            DeliverExit(e.a.get(), &collider, e.trigger);
        }
    }
}

ContactTracker::Pair* ContactTracker::Find(const Key& key) {
    auto it = std::lower_bound(active_.begin(), active_.end(), key,
                               [](const Pair& pair, const Key& k) { return pair.key < k; });
    return it != active_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::End(const Pair& pair) {
    if (!pair.announced[0] && !pair.announced[1]) return;
    ended_.push_back({Ref<Collider>(pair.a), Ref<Collider>(pair.b), pair.key.trigger,
                      {pair.announced[0], pair.announced[1]}});
}

void ContactTracker::DrainEnded() {
    while (!ended_.empty()) {
        const Ended e = std::move(ended_.front());
        ended_.pop_front();
        if (e.announced[0]) DeliverExit(e.a.get(), e.b.get(), e.trigger);
        if (e.announced[1]) DeliverExit(e.b.get(), e.a.get(), e.trigger);
    }
}

}  // namespace engine
