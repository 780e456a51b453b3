#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/ambiance/AmbianceSpecialBase.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace game {

// A special eatable that lights up while it lies in the tongue's line: when every special of a
// zone is lined up, one shot can take them all.
class AlignedEatableSpecial : public engine::Behaviour, public toolkit::PooledObjectListener {
    GOBBLER_OBJECT(AlignedEatableSpecial, engine::Behaviour, maxXDelta, maxYDelta, defaultColor, perfectColor,
                   catchedColor, forcePerfect)
public:
    float maxXDelta = 0;  // world units either side of the tongue's root
    float maxYDelta = 0;
    engine::Ref<AmbianceSpecialBase> defaultColor;
    engine::Ref<AmbianceSpecialBase> perfectColor;
    engine::Ref<AmbianceSpecialBase> catchedColor;
    bool forcePerfect = false;  // shows the lined-up look whatever the aim; set on catch
    bool isAligned = false;
    bool catched = false;

    // Whether the item lies within reach of the line through the tongue's root (world space).
    bool IsAligned(engine::Vector3 tongueRoot) const;
    void SetAlignedVisual(bool aligned);
    void SetCatched();

    void Start() override;
    // A reused item looks and behaves as a new one: the editor's forcePerfect and the default look.
    void OnReset() override;
    void OnRelease() override {}

private:
    void ShowDefault();
    static void ApplyLook(const engine::Ref<AmbianceSpecialBase>& look);
};

}  // namespace game
