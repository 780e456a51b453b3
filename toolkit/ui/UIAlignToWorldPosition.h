#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace toolkit {

// Keeps a UI element over a fixed world point (a label over a zone).
class UIAlignToWorldPosition : public engine::Behaviour {
    GOBBLER_OBJECT(UIAlignToWorldPosition, engine::Behaviour, targetPosition, keepAligned, rectTransform)
public:
    engine::Vector3 targetPosition;
    bool keepAligned = false;  // follow the camera every frame, not only on the first one
    engine::Ref<engine::RectTransform> rectTransform;  // its own, found on its first frame

    void AlignNow();

    void Start() override;
    void LateUpdate() override;
};

}  // namespace toolkit
