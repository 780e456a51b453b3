#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/fx/AudioManager.h"

namespace game {

// Plays the music of the theme's family: when a theme with another loop comes up, the loop goes
// on a music source that is not playing and the audio manager cross-fades to it. Themes of one
// family share their loop, so the music only changes when the family does.
class AmbianceMusic : public engine::Behaviour {
    GOBBLER_OBJECT(AmbianceMusic, engine::Behaviour, audioManager, sources, crossFadeDuration)
public:
    engine::Ref<toolkit::AudioManager> audioManager;
    std::vector<engine::Ref<engine::AudioSource>> sources;  // two, taking turns
    float crossFadeDuration = 1.5f;  // seconds of game time

    void Start() override;
    // Cross-fades to the current theme's loop unless it is the one playing already.
    void Apply();
};

}  // namespace game
