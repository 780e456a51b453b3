#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace toolkit {

// Shows `offGraphic` exactly while the toggle on the same object is off (a crossed-out speaker).
class UIToggleOffGraphic : public engine::Behaviour {
    GOBBLER_OBJECT(UIToggleOffGraphic, engine::Behaviour, offGraphic)
public:
    engine::Ref<engine::Graphic> offGraphic;
    engine::Ref<engine::Toggle> toggle;  // found at creation

    void Awake() override;

private:
    void Show(bool isOn);
};

}  // namespace toolkit
