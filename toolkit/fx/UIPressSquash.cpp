#include "toolkit/fx/UIPressSquash.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace toolkit {

void UIPressSquash::Awake() {
    if (!selectable) selectable.Reset(GetComponent<engine::Selectable>());
    base_ = written_ = transform().localScale;
}

bool UIPressSquash::AtRest(float target) const {
    return std::abs(squash_ - target) < 1e-4f && std::abs(speed_) < 1e-3f;
}

void UIPressSquash::LateUpdate() {
    engine::Vector3& scale = transform().localScale;
    if (scale != written_) base_ = scale;
    const float target = selectable && selectable->isPressed() ? pressedScale : 1.0f;
    if (AtRest(target)) {
        squash_ = target;
        speed_ = 0;
        written_ = scale;
        if (target == 1.0f) return;
    } else {
        // Semi-implicit Euler on real time: steady at any frame rate a phone gives us.
        const float dt = engine::Time::unscaledDeltaTime;
        speed_ += (stiffness * (target - squash_) - damping * speed_) * dt;
        squash_ += speed_ * dt;
    }
    scale = base_ * squash_;
    written_ = scale;
}

void UIPressSquash::OnDisable() {
    // A screen hidden under the finger comes back unsquashed.
    if (transform().localScale == written_) transform().localScale = base_;
    squash_ = 1;
    speed_ = 0;
    written_ = base_;
}

}  // namespace toolkit
