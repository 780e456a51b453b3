#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

class Eatable;

// Eatables caught together: catching one with `catchGroup` takes the unbroken chain of
// neighbouring slots around it. Base of the rails.
class EatableGroup : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(EatableGroup, engine::Behaviour, elemMax)
public:
    std::vector<engine::Ref<Eatable>> content;  // filled at construction; caught and destroyed items leave it
    int32_t elemMax = -1;                       // slots around a circle; below 1 on an open rail

    virtual void AddObject(Eatable& o);
    virtual void Remove(Eatable& o);

    // `elem` first, then every element chained to it through neighbouring slots.
    std::vector<Eatable*> GetSubGroupOf(Eatable& elem) const;
    // Slots apart; on a circle measured the short way round, so its first and last slots touch.
    int32_t SlotDistance(int32_t a, int32_t b) const;

    // A group handed out again by its pool starts empty.
    void OnReset() override { content.clear(); }
    void OnRelease() override {}

private:
    void AddAdjacentsOf(Eatable& elem, std::vector<Eatable*>& result, std::vector<Eatable*>& all) const;
};

}  // namespace game
