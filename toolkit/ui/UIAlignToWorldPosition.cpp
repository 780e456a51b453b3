#include "toolkit/ui/UIAlignToWorldPosition.h"

#include "engine/core/GameObject.h"
#include "toolkit/ui/UIUtils.h"

namespace toolkit {

void UIAlignToWorldPosition::Start() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    AlignNow();
}

// Late, so the camera has moved for this frame before the element follows it.
void UIAlignToWorldPosition::LateUpdate() {
    if (keepAligned) AlignNow();
}

void UIAlignToWorldPosition::AlignNow() { UIUtils::AlignToWorldPosition(targetPosition, rectTransform.get()); }

}  // namespace toolkit
