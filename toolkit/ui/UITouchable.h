#pragma once
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace toolkit {

// An invisible area that catches touches: it draws nothing, and any press inside its rectangle
// hits it.
class UITouchable : public engine::Graphic {
    GOBBLER_OBJECT(UITouchable, engine::Graphic)
public:
    void Populate(engine::UiDrawList& out, engine::Color drawColor) const override;
};

}  // namespace toolkit
