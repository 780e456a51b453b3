#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// For objects that must wake once (to register, to be found) but not be seen.
class DisableOnStart : public engine::Behaviour {
    GOBBLER_OBJECT(DisableOnStart, engine::Behaviour)
public:
    void Start() override { gameObject().SetActive(false); }
};

}  // namespace toolkit
