#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

// Switches off, as the scene starts, the objects that the publisher SDK turns on when it is ready.
class BrelkEnabler : public engine::Behaviour {
    GOBBLER_OBJECT(BrelkEnabler, engine::Behaviour, objetsToEnable)
public:
    std::vector<engine::Ref<engine::GameObject>> objetsToEnable;

    void Awake() override;
};

}  // namespace game
