#pragma once
#include <compare>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Turns the pairs touching after each step into enter and exit callbacks: exactly one enter when
// a pair starts touching and one exit when it stops, or when either collider leaves the physics
// (disabled, deactivated, destroyed). Each side hears an exit only if it heard the enter.
class ContactTracker {
public:
    ContactTracker();

    struct Touch {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        Vector3 point;
        Vector3 normal;            // from b towards a
        Vector3 relativeVelocity;  // b's velocity minus a's
    };

    // This step's touching pairs (duplicates allowed): delivers the exits, then the enters.
    void Update(std::vector<Touch>& touching);
    // The collider's pairs end; their exits go out with the next delivery.
    void ColliderRemoved(const Collider& collider);
    // The collider is about to go: the other sides of its ended pairs hear their exits now,
    // while it can still be handed to them.
    void ColliderDestroyed(Collider& collider);

private:
    struct Key {
        int a;
        int b;
        bool trigger;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Pair {
        Key key;
        Collider* a;
        Collider* b;
        bool announced[2];  // side a, side b heard the enter
    };
    struct Ended {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
        bool announced[2];
    };
    struct Entering {
        Key key;
        size_t order;  // position among the step's touches
        Touch touch;
    };

    Pair* Find(const Key& key);
    void End(const Pair& pair);
    void DrainEnded();

    std::vector<Pair> active_;  // sorted by key
    std::vector<Ended> ended_;  // exits to deliver, from `endedHead_` on
    size_t endedHead_ = 0;
    // Scratch lists of each update.
    std::vector<Entering> found_;
    std::vector<Pair> next_;
    std::vector<Entering> entering_;
};

}  // namespace engine
