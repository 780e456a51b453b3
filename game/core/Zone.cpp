/*
 * Tracks the items of one zone from construction to release. Assign files each item in two lists:
 * eatables shrinks as items are caught or destroyed and tells whether the zone is empty, while
 * assigned_ keeps them until OnRelease hands them back. InitGlobal belongs after the last Assign,
 * because it takes the catch total from eatables. State changes go to the listeners found below
 * the zone.
 */
#include "game/core/Zone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/NestedScratch.h"
#include "game/core/IZoneListener.h"
#include "game/core/ReleaseFromLevel.h"
#include "game/creature/AlignedEatableSpecial.h"
#include "game/creature/Eatable.h"

namespace game {

void Zone::Assign(Eatable& eatable) {
    eatables.emplace_back(&eatable);
    assigned_.emplace_back(&eatable);
    auto* aligned = eatable.GetComponent<AlignedEatableSpecial>();
    if (aligned) aligneds.emplace_back(aligned);
    engine::Ref<Eatable> item(&eatable);
    engine::Ref<AlignedEatableSpecial> special(aligned);
    eatable.OnCatched.AddListener(this, [this, item, special] {
        if (!item) return;
        Forget(*item);
        std::erase_if(aligneds, [&special](const auto& a) { return !a || a == special; });
        if (item->IsGood()) catchedThisTurn += 1;
    });
    eatable.OnDestroy.AddListener(this, [this, item] {
        if (item) Forget(*item);
    });
}

void Zone::Forget(const Eatable& eatable) {
    std::erase_if(eatables, [&eatable](const auto& e) { return !e || e.get() == &eatable; });
}

// The specials show alignment together or not at all: if two of three line up, all three are told
// false. An entry whose reference is empty also makes the result false.
void Zone::UpdateAligned(engine::Vector3 tongueRoot) {
    bool aligned = !aligneds.empty();
    for (const auto& special : aligneds) {
        if (!aligned) break;
        aligned = special && special->IsAligned(tongueRoot);
    }
    for (const auto& special : aligneds) {
        if (special) special->SetAlignedVisual(aligned);
    }
}

void Zone::InitGlobal() {
    throwTarget.Reset(GetComponentInChildren<ThrowTarget>());
    totalToCatch = GoodLeft();
}

int32_t Zone::GoodLeft() const {
    return static_cast<int32_t>(
        std::count_if(eatables.begin(), eatables.end(), [](const auto& e) { return e && e->IsGood(); }));
}

void Zone::SpawnPerfect() { toolkit::FX::TryPlayInstance(perfectFx.get(), &gameObject(), transform().parent()); }

// The first rule that applies decides: an optional zone counts as empty, a throw target answers by
// being broken, and only without either do the remaining good items matter.
bool Zone::CheckEmpty() const {
    if (optional) return true;
    if (throwTarget) return throwTarget->Broken;
    return GoodLeft() == 0;
}

void Zone::Activate() {
    for (const auto& eatable : eatables) {
        if (eatable) eatable->SetActive();
    }
}

void Zone::Clear() {
    // Loops over a copy, because the OnDestroy listener from Assign erases from eatables and would
    // invalidate a loop running on it.
    const std::vector<engine::Ref<Eatable>> left = eatables;
    for (const auto& eatable : left) {
        if (eatable) eatable->Destroy();
    }
    eatables.clear();
}

namespace {

// A listener may change another zone meanwhile: each nesting has its own kept list.
engine::NestedScratch<IZoneListener*> listenerLists;

}  // namespace

template <class Call>
void Zone::TellListeners(Call call) {
    auto lease = listenerLists.Take();
    gameObject().GetComponentsInChildren(lease.list(), true);
    for (IZoneListener* listener : lease.list()) (listener->*call)();
}

void Zone::SetLater() { TellListeners(&IZoneListener::SetLater); }
void Zone::SetNext() { TellListeners(&IZoneListener::SetNext); }
void Zone::SetCleared() { TellListeners(&IZoneListener::SetCleared); }
void Zone::SetCurrent() { TellListeners(&IZoneListener::SetCurrent); }
void Zone::SetPast() { TellListeners(&IZoneListener::SetPast); }

void Zone::OnRelease() {
    for (const auto& eatable : assigned_) {
        if (eatable) ReleaseFromLevel(eatable->gameObject());
    }
    assigned_.clear();
}

void Zone::OnReset() {
    throwTarget.Reset();
    eatables.clear();
    assigned_.clear();
    aligneds.clear();
    totalToCatch = 0;
    catchedThisTurn = 0;
    last = false;
}

}  // namespace game
