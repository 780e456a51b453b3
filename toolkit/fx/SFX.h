#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/fx/SFXInstance.h"

namespace toolkit {

// A sound an effect or a screen plays: a clip on a fresh audio object, or a copy of a ready-made
// sound object, routed into a mixer group.
struct SFX {
    GOBBLER_FIELDS(customPrefab, clip, group)
    engine::Ref<SFXInstance> customPrefab;     // copied instead of a fresh object when set
    engine::Ref<engine::AudioClip> clip;       // replaces the copy's clip when set
    engine::Ref<engine::AudioMixerGroup> group;

    bool IsSet() const { return customPrefab || clip; }

    // The playing instance under `parent` (the scene root when none), named "SFX_<clip>";
    // none when there is nothing to play.
    SFXInstance* Play(engine::Transform* parent) const;
};

}  // namespace toolkit
