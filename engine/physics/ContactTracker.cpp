#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The behaviours that hear about `self`'s contacts: those on its object and, when the collider is
// part of a body on another object, those on the body's object. Only live, enabled behaviours on
// active objects are called, and never with a collider that has gone meanwhile. The receivers are
// gathered first (callbacks may add components); an object rarely has more than a handful, so
// they are kept on the stack and deliveries allocate nothing.
template <class Fn>
void ForEachReceiver(Collider& self, Collider& other, Fn fn) {
    constexpr size_t kOnStack = 16;
    std::array<Ref<Behaviour>, kOnStack> onStack;
    std::vector<Ref<Behaviour>> overflow;
    size_t count = 0;
    auto collect = [&](const GameObject& go) {
        for (const auto& component : go.components()) {
            Behaviour* b = component->asBehaviour();
            if (!b) continue;
            if (count < kOnStack) {
                onStack[count] = Ref<Behaviour>(b);
            } else {
                overflow.emplace_back(b);
            }
            ++count;
        }
    };
    collect(self.gameObject());
    const Rigidbody* body = self.attachedRigidbody();
    if (body && &body->gameObject() != &self.gameObject()) collect(body->gameObject());

    const Ref<Collider> otherRef(&other);
    for (size_t i = 0; i < count; ++i) {
        if (!otherRef) return;
        Behaviour* receiver = i < kOnStack ? onStack[i].get() : overflow[i - kOnStack].get();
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

// Room for a busy zone's pairs from the start, so the lists do not grow during play.
constexpr size_t kPairRoom = 256;

ContactTracker::ContactTracker() {
    active_.reserve(kPairRoom);
    next_.reserve(kPairRoom);
    found_.reserve(kPairRoom);
    entering_.reserve(kPairRoom);
    ended_.reserve(kPairRoom);
}

void ContactTracker::Update(std::vector<Touch>& touching) {
    // The working lists are members: their capacity carries over, so a step allocates nothing.
    found_.clear();
    for (Touch& t : touching) {
        if (t.a->GetInstanceID() > t.b->GetInstanceID()) {
            std::swap(t.a, t.b);
            t.normal = -t.normal;
            t.relativeVelocity = -t.relativeVelocity;
        }
        found_.push_back({{t.a->GetInstanceID(), t.b->GetInstanceID(), t.trigger}, found_.size(), t});
    }
    // Of a pair's duplicates the first one found is kept: the order found breaks ties, which
    // makes the sort stable without the buffer std::stable_sort would allocate.
    std::sort(found_.begin(), found_.end(), [](const Entering& x, const Entering& y) {
        return x.key < y.key || (x.key == y.key && x.order < y.order);
    });
    found_.erase(std::unique(found_.begin(), found_.end(), [](const Entering& x, const Entering& y) { return x.key == y.key; }),
                 found_.end());

    next_.clear();
    entering_.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < active_.size() || j < found_.size()) {
        if (j == found_.size() || (i < active_.size() && active_[i].key < found_[j].key)) {
            End(active_[i++]);
        } else if (i == active_.size() || found_[j].key < active_[i].key) {
            next_.push_back({found_[j].key, found_[j].touch.a, found_[j].touch.b, {false, false}});
            entering_.push_back(found_[j++]);
        } else {
            next_.push_back(active_[i++]);
            ++j;
        }
    }
    active_.swap(next_);

    DrainEnded();
    // Callbacks may end pairs (or destroy colliders) as they go: each side is told only while its
    // pair is still on.
    for (const Entering& e : entering_) {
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
    // Only the exits not yet delivered; a delivery in progress stands before `endedHead_`.
    std::vector<Ended> mine;
    const auto undelivered = ended_.begin() + static_cast<std::ptrdiff_t>(endedHead_);
    const auto kept = std::remove_if(undelivered, ended_.end(), [&](Ended& e) {
        if (e.a.get() != &collider && e.b.get() != &collider) return false;
        mine.push_back(std::move(e));
        return true;
    });
    ended_.erase(kept, ended_.end());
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
    // Exits delivered may end more pairs; those join the queue and go out in this same pass.
    while (endedHead_ < ended_.size()) {
        const Ended e = std::move(ended_[endedHead_++]);
        if (e.announced[0]) DeliverExit(e.a.get(), e.b.get(), e.trigger);
        if (e.announced[1]) DeliverExit(e.b.get(), e.a.get(), e.trigger);
    }
    ended_.clear();
    endedHead_ = 0;
}

}  // namespace engine
