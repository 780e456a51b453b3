#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/platform/InputScript.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/creature/Eatable.h"

namespace game {

// Plays with one finger, like a patient player: taps the start hint, shoots when a good item is
// about to cross the tongue's line within reach and no bad item will cross it during the shot,
// and holds the finger down for the throws. It touches the screen through the engine's input, so
// it exercises the same path as a real finger. Switched on by --autoplay; it logs one line per
// level event and a summary when the application quits.
class AutoplayBot : public engine::Behaviour {
    GOBBLER_OBJECT(AutoplayBot, engine::Behaviour, core, app, menuDelay, catchHalfWidth, dangerHalfWidth,
                   patience)
public:
    engine::Ref<CoreController> core;
    engine::Ref<AppController> app;
    float menuDelay = 0.5f;         // real seconds of looking at the menu before the tap
    float catchHalfWidth = 0.55f;   // sideways distance from the tongue's line that counts as caught
    float dangerHalfWidth = 1.2f;   // sideways distance a bad item must keep during a shot
    float patience = 6;             // real seconds without a safe good shot before a blind safe one

    int32_t levelsStarted = 0;
    int32_t levelsWon = 0;
    int32_t levelsLost = 0;
    int32_t shots = 0;

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Whether a shot fired now would catch something good (the distance to reach, world units)
    // without a bad item crossing the tongue. Public for the scenario test's diagnostics.
    bool FindSafeShot(float& reachNeeded, bool blind);

private:
    struct Seen {
        engine::Ref<Eatable> eatable;
        engine::Vector3 position;
        engine::Vector3 velocity;
    };
    engine::InputScript finger_;
    bool pressed_ = false;
    bool throwing_ = false;
    float shotLength_ = 0;
    float waitingSince_ = -1;   // real time the menu appeared
    float lastShotTime_ = 0;    // real time of the last shot or landing
    std::unordered_map<int32_t, Seen> seen_;  // per eatable id, for the velocity estimate
    bool summaryPrinted_ = false;
    bool stuckReported_ = false;

    void Press();
    void Release();
    void TrackEatables();
    void PlayShot();
    bool ShotInDanger(float length) const;
    void LogEvent(const char* what) const;
};

}  // namespace game
