#include "game/creature/NearMiss.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/creature/Deadly.h"
#include "game/creature/Eatable.h"

namespace game {
namespace {

// Items of one catch group go together; an item outside any group stands alone.
bool SameCatchGroup(const Eatable& a, const Eatable& b) { return a.catchGroup && a.group && a.group == b.group; }

}  // namespace

void NearMiss::OnTriggerEnter(engine::Collider& other) {
    auto* eatable = other.GetComponent<Eatable>();
    // A caught item is on its way to the mouth: brushing it is no miss.
    if (!eatable || !other.GetComponent<Deadly>() || eatable->destroyed || eatable->Catched) return;
    if (!Listed(nearMissList, *eatable) && !GroupListed(*eatable)) nearMissList.emplace_back(eatable);
    if (Listed(nearMissListAll, *eatable)) return;
    nearMissListAll.emplace_back(eatable);
    engine::Ref<Eatable> item(eatable);
    eatable->OnDestroy.AddListener(this, [this, item] {
        if (item) Remove(*item);
    });
}

bool NearMiss::Listed(const std::vector<engine::Ref<Eatable>>& list, const Eatable& eatable) const {
    return std::any_of(list.begin(), list.end(), [&eatable](const auto& e) { return e.get() == &eatable; });
}

bool NearMiss::GroupListed(const Eatable& eatable) const {
    return std::any_of(nearMissList.begin(), nearMissList.end(),
                       [&eatable](const auto& e) { return e && SameCatchGroup(eatable, *e); });
}

void NearMiss::Remove(Eatable& eatable) {
    auto leaves = [&eatable](const engine::Ref<Eatable>& e) {
        return !e || e.get() == &eatable || SameCatchGroup(eatable, *e);
    };
    std::erase_if(nearMissList, leaves);
    std::erase_if(nearMissListAll, leaves);
}

void NearMiss::Clear() {
    nearMissList.clear();
    nearMissListAll.clear();
}

void NearMiss::Apply() {
    const std::vector<engine::Ref<Eatable>> reported = nearMissList;
    for (const auto& eatable : reported) {
        if (eatable) onNearMissed.Invoke(*eatable);
    }
    // Each destruction takes its item (and its group) off the lists, hence the copy.
    const std::vector<engine::Ref<Eatable>> missed = nearMissListAll;
    for (const auto& eatable : missed) {
        if (eatable) eatable->Destroy();
    }
}

}  // namespace game
