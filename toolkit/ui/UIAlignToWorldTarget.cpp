/*
 * Places the element over its target once at Start, then in every LateUpdate while keepAligned is
 * set, after the frame's ordinary updates.
 */
#include "toolkit/ui/UIAlignToWorldTarget.h"

#include "engine/core/GameObject.h"
#include "toolkit/ui/UIUtils.h"

namespace toolkit {

void UIAlignToWorldTarget::Start() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    Align();
}

void UIAlignToWorldTarget::LateUpdate() {
    if (keepAligned) Align();
}

void UIAlignToWorldTarget::Align() { UIUtils::AlignToWorldObject(target.get(), rectTransform.get()); }

}  // namespace toolkit
