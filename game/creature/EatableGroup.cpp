/*
 * Keeps the list of a group's items and works out which of them hang together with a given one.
 * AddObject enters an item and listens to its catch and destroy events, so that it later leaves
 * the list without further calls. GetSubGroupOf copies the live items and lets AddAdjacentsOf
 * spread outwards from one of them, judging closeness by railIndex alone.
 */
#include "game/creature/EatableGroup.h"

#include <algorithm>
#include <cstdlib>

#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

void EatableGroup::AddObject(Eatable& o) {
    content.emplace_back(&o);
    // The listeners hold a Ref and test it, so an item already gone when its event fires is not
    // dereferenced.
    engine::Ref<Eatable> item(&o);
    o.OnCatched.AddListener(this, [this, item] {
        if (item) Remove(*item);
    });
    o.OnDestroy.AddListener(this, [this, item] {
        if (item) Remove(*item);
    });
    o.group.Reset(this);
}

void EatableGroup::Remove(Eatable& o) {
    // Empty references are swept out in the same pass.
    std::erase_if(content, [&o](const engine::Ref<Eatable>& e) { return e.get() == &o || !e; });
}

int32_t EatableGroup::SlotDistance(int32_t a, int32_t b) const {
    const int32_t apart = std::abs(a - b);
    if (elemMax < 1) return apart;
    // With elemMax 8, slots 0 and 7 are 7 apart one way and 8 - 7 = 1 the other, so they count as
    // neighbours.
    const int32_t around = apart % elemMax;
    return std::min(around, elemMax - around);
}

std::vector<Eatable*> EatableGroup::GetSubGroupOf(Eatable& elem) const {
    std::vector<Eatable*> all;
    for (const auto& e : content) {
        if (e && e.get() != &elem) all.push_back(e.get());
    }
    std::vector<Eatable*> result{&elem};
    // An item without a rail slot has no neighbours and comes back alone.
    if (elem.railElem) AddAdjacentsOf(elem, result, all);
    return result;
}

void EatableGroup::AddAdjacentsOf(Eatable& elem, std::vector<Eatable*>& result, std::vector<Eatable*>& all) const {
    const int32_t slot = elem.railElem->railIndex;
    std::vector<Eatable*> found;
    for (Eatable* e : all) {
        if (e != &elem && e->railElem && SlotDistance(e->railElem->railIndex, slot) <= 1) found.push_back(e);
    }
    result.insert(result.end(), found.begin(), found.end());
    // Found items leave the candidates before the recursion, so none is added twice and the search
    // ends even on a full circle.
    std::erase_if(all, [&found](Eatable* e) { return std::find(found.begin(), found.end(), e) != found.end(); });
    for (Eatable* e : found) AddAdjacentsOf(*e, result, all);
}

}  // namespace game
