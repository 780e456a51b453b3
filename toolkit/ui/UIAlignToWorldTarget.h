#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace toolkit {

// Keeps a UI element over a moving world object (a marker over the creature).
class UIAlignToWorldTarget : public engine::Behaviour {
    GOBBLER_OBJECT(UIAlignToWorldTarget, engine::Behaviour, target, keepAligned, rectTransform)
public:
    engine::Ref<engine::Transform> target;
    bool keepAligned = false;
    engine::Ref<engine::RectTransform> rectTransform;  // its own, found on its first frame

    void Start() override;
    void LateUpdate() override;

private:
    void Align();
};

}  // namespace toolkit
