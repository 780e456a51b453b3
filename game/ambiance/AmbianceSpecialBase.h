#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace game {

// Base of the components that give an object the current theme's look. `Apply` recolours it.
class AmbianceSpecialBase : public engine::Behaviour {
    GOBBLER_OBJECT(AmbianceSpecialBase, engine::Behaviour, autoApply)
public:
    bool autoApply = true;  // apply on the first frame; off when a zone state decides the look

    virtual void Apply() {}

    void Start() override {
        if (autoApply) Apply();
    }

protected:
    // Gives `renderer` the theme's special material `id`, or logs that the theme has none.
    void AssignSpecialMat(engine::Renderer& renderer, const std::string& id);
};

}  // namespace game
