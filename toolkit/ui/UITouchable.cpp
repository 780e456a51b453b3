/*
 * Leaves the draw list untouched, so the graphic adds nothing visible.
 */
#include "toolkit/ui/UITouchable.h"

namespace toolkit {

void UITouchable::Populate(engine::UiDrawList&, engine::Color) const {}

}  // namespace toolkit
