/*
 * Shifts a sound's pitch and gives its object back when the sound ends or the object is switched
 * off. Both endings go through EndOnce, which ended_ lets pass a single time. OnEnable clears that
 * flag, so a reused copy can end again.
 */
#include "toolkit/fx/SFXInstance.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/singletons/ComponentsUtils.h"

namespace toolkit {

void SFXInstance::RisingPitchShiftingSemiTone(int32_t semitoneCount) {
    if (!audioSource) {
        engine::Log::Warning("SFXInstance: no audio source to shift the pitch of", this);
        return;
    }
    audioSource->pitch = std::pow(1.06f, static_cast<float>(semitoneCount));
}

void SFXInstance::RisingPitchShiftingScale(const std::vector<int32_t>& scale, int32_t count) {
    int32_t semitones = 0;
    if (!scale.empty()) {
        // Three steps of majorScale add 2 + 2 + 1, so the sound rises 5 semitones to a pitch of
        // about 1.34; a count of zero or less leaves it at 1.
        for (int32_t i = 0; i < count; ++i) semitones += scale[static_cast<size_t>(i) % scale.size()];
    }
    RisingPitchShiftingSemiTone(semitones);
}

void SFXInstance::Awake() { ComponentsUtils::GetRequiredComponent(*this, audioSource); }

void SFXInstance::OnEnable() { ended_ = false; }

void SFXInstance::Update() {
    if (autoDestroyOnEnd && (!audioSource || !audioSource->isPlaying())) EndOnce();
}

void SFXInstance::OnDisable() {
    if (autoDestroyOnEnd) EndOnce();
}

void SFXInstance::EndOnce() {
    if (ended_) return;
    // Set before the release, since switching the object off there would lead back here through
    // OnDisable.
    ended_ = true;
    // A copy of a pooled template goes back to its pool; any other copy is destroyed.
    PoolsManager::ReleaseObject(&gameObject());
}

}  // namespace toolkit
