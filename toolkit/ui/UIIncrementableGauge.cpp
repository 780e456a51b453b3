/*
 * Moves a bar towards a target fill and a target level, one step per frame. Update moves the fill
 * towards the target while the levels match and otherwise hands over to LevelTransition, which
 * changes the level by one at a time. Each change of the fill ends in SetRawValue, which stores
 * the value as given and clamps it just for display.
 */
#include "toolkit/ui/UIIncrementableGauge.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace toolkit {

void UIIncrementableGauge::Awake() {
    currentLevel = 0;
    targetValue = 0;
    SetRawValue(0);
}

void UIIncrementableGauge::SetTargetValue(float value, int32_t level) {
    if (value == targetValue && level == targetLevel) return;
    targetValue = engine::Mathf::Clamp01(value);
    targetLevel = level;
}

void UIIncrementableGauge::QuickResetToLevel(int32_t level, float value) {
    targetValue = value;
    currentLevel = level;
    targetLevel = level;
    SetRawValue(value);
}

void UIIncrementableGauge::SetRawValue(float value) {
    currentValue_ = value;
    const float v = engine::Mathf::Clamp01(value);
    if (gaugeRect) {
        if (x) gaugeRect->anchorMax.x = v;
        if (y) gaugeRect->anchorMax.y = v;
    }
    if (gaugeImage) gaugeImage->fillAmount = v * imageMaxFillRatio;
}

// The direction is fixed before the step, so passing the target from either side counts as reached
// and lands exactly on it. From 0.95 at speed 1, a frame of 0.1 s gives 1.05, which becomes 1.
bool UIIncrementableGauge::IncValueToTarget(float target, float speed) {
    const float sign = target - currentValue_ >= 0 ? 1.0f : -1.0f;
    const float next = currentValue_ + sign * engine::Time::deltaTime * speed;
    const bool reached = sign > 0 ? next >= target : next <= target;
    SetRawValue(reached ? target : next);
    return reached;
}

void UIIncrementableGauge::LevelTransition(bool smooth, int32_t deltaLevel, float target, float afterValue) {
    if (!smooth) {
        currentLevel += deltaLevel;
        SetRawValue(targetValue);
        return;
    }
    // A smooth rise runs to 1 and restarts at 0 one level up; a fall runs to 0 and restarts at 1
    // one level down.
    if (IncValueToTarget(target, levelincSpeed)) {
        currentLevel += deltaLevel;
        SetRawValue(afterValue);
    }
}

void UIIncrementableGauge::Update() {
    if (currentLevel == targetLevel) {
        IncValueToTarget(targetValue, currentValue_ < targetValue ? incSpeed : decSpeed);
    } else if (targetLevel > currentLevel) {
        LevelTransition(smoothLevelUp, +1, 1, 0);
    } else {
        LevelTransition(smoothLevelDown, -1, 0, 1);
    }
}

}  // namespace toolkit
