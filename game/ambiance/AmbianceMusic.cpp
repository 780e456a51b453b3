/*
 * Follows theme changes and hands the audio manager a new source when the loop differs. It reads
 * the base theme, so fire mode does not change the music.
 */
#include "game/ambiance/AmbianceMusic.h"

#include "engine/core/Log.h"
#include "game/ambiance/AmbianceController.h"

namespace game {

void AmbianceMusic::Start() {
    if (AmbianceController* controller = AmbianceController::Instance()) {
        controller->OnAmbianceChange.AddListener(this, [this] { Apply(); });
    } else {
        engine::Log::Warning("AmbianceMusic found no AmbianceController: the music stays as it is", this);
    }
    // The controller already shows its first theme while waking, so that change may have been
    // raised before this listener existed.
    Apply();
}

void AmbianceMusic::Apply() {
    const AmbianceController* controller = AmbianceController::Instance();
    const AmbianceDef* ambiance = controller ? controller->CurrentAmbiance.get() : nullptr;
    engine::AudioClip* loop = ambiance ? ambiance->music.get() : nullptr;
    if (!loop || !audioManager) return;
    engine::AudioSource* current = audioManager->currentMusicSource.get();
    // A current source that holds the right loop but has stopped does not count, and the loop is
    // started again on another source.
    if (current && current->clip.get() == loop && current->isPlaying()) return;
    for (const auto& source : sources) {
        // The source being heard must keep its clip while it fades out, so the loop goes on the
        // first other one.
        if (!source || source.get() == current) continue;
        source->clip.Reset(loop);
        source->loop = true;
        audioManager->CrossFadeMusic(source.get(), crossFadeDuration);
        return;
    }
}

}  // namespace game
