#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// A throw-away sound object: plays its source once and, with `autoDestroyOnEnd`, goes away as soon
// as the sound is over or the object is switched off (its effect went back to the pool).
class SFXInstance : public engine::Behaviour {
    GOBBLER_OBJECT(SFXInstance, engine::Behaviour, autoDestroyOnEnd, audioSource)
public:
    // Steps in semitones for rising jingles.
    static inline const std::vector<int32_t> majorScale = {2, 2, 1, 2, 2, 2, 1};
    static inline const std::vector<int32_t> majorScaleMirrored = {2, 2, 1, 2, 2, 2, 1, -1, -2, -2, -2, -1, -2, -2};
    static inline const std::vector<int32_t> majorScaleLoop = {2, 2, 1, 2, 2, 2, -13};

    bool autoDestroyOnEnd = true;
    engine::Ref<engine::AudioSource> audioSource;

    // Pitch 1.06 per step: our own slightly bright semitone, kept as the sounds were tuned with it.
    void RisingPitchShiftingSemiTone(int32_t semitoneCount);
    // The sum of the first `count` steps of `scale` (wrapping around it) as semitones.
    void RisingPitchShiftingScale(const std::vector<int32_t>& scale, int32_t count);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void EndOnce();

    bool ended_ = false;  // a pooled copy is given back once, not again on the switch-off that follows
};

}  // namespace toolkit
