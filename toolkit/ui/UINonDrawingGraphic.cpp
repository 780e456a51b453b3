/*
 * Overrides the drawing step with an empty body, adding nothing to the draw list.
 */
#include "toolkit/ui/UINonDrawingGraphic.h"

namespace toolkit {

void UINonDrawingGraphic::Populate(engine::UiDrawList&, engine::Color) const {}

}  // namespace toolkit
