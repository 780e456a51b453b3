#pragma once
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"

namespace toolkit {

// A graphic with no look at all: it gives an area to layouts and ray casts and costs nothing to
// draw.
class UINonDrawingGraphic : public engine::Graphic {
    GOBBLER_OBJECT(UINonDrawingGraphic, engine::Graphic)
public:
    void Populate(engine::UiDrawList& out, engine::Color drawColor) const override;
};

}  // namespace toolkit
