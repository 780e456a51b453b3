#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace game {

class Eatable;

// Rides on the tongue's tip and notes the deadly items it brushes past. When the tongue turns
// back, each one (one per catch group) is reported and every brushed item is destroyed. Items the
// tongue catches are not near misses.
class NearMiss : public engine::Behaviour {
    GOBBLER_OBJECT(NearMiss, engine::Behaviour)
public:
    using NearMissEvent = engine::Event<Eatable&>;

    NearMissEvent onNearMissed;
    std::vector<engine::Ref<Eatable>> nearMissList;     // to report, one per catch group
    std::vector<engine::Ref<Eatable>> nearMissListAll;  // to destroy

    void Clear();
    void Remove(Eatable& eatable);
    void Apply();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool Listed(const std::vector<engine::Ref<Eatable>>& list, const Eatable& eatable) const;
    bool GroupListed(const Eatable& eatable) const;
};

}  // namespace game
