#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace toolkit {

enum class GaugeDirection : int32_t { HORIZONTAL = 0, VERTICAL = 1 };

// A bar that fills towards its target and can span several levels: a rise of two levels fills,
// empties and fills again before settling. Fill values run from 0 to 1.
class UIIncrementableGauge : public engine::Behaviour {
    GOBBLER_OBJECT(UIIncrementableGauge, engine::Behaviour, incSpeed, decSpeed, levelincSpeed, gaugeRect, gaugeImage,
                   imageMaxFillRatio, x, y, smoothLevelUp, smoothLevelDown, currentLevel, targetLevel, targetValue)
public:
    float incSpeed = 1;       // fill per second while rising within a level
    float decSpeed = 1;       // fill per second while falling within a level
    float levelincSpeed = 1;  // fill per second of the run to a level's end
    engine::Ref<engine::RectTransform> gaugeRect;  // its maximum anchor follows the value
    engine::Ref<engine::Image> gaugeImage;         // its fill amount follows the value
    float imageMaxFillRatio = 1;
    bool x = false;
    bool y = false;
    bool smoothLevelUp = false;
    bool smoothLevelDown = false;
    int32_t currentLevel = 0;
    int32_t targetLevel = 0;
    float targetValue = 0;

    float CurrentValue() const { return currentValue_; }

    void SetTargetValue(float value, int32_t level);
    // Jumps to `level` and `value` without any animation.
    void QuickResetToLevel(int32_t level, float value);
    void SetRawValue(float value);
    // One frame's step towards `target`; true once it is reached.
    bool IncValueToTarget(float target, float speed);
    void LevelTransition(bool smooth, int32_t deltaLevel, float target, float afterValue);

    void Awake() override;
    void Update() override;

private:
    float currentValue_ = 0;
};

}  // namespace toolkit
