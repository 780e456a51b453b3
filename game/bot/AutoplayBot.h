#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputScript.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/bot/EatableTracker.h"
#include "game/bot/ShotPlanner.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"

namespace game {

class Eater;
class Tongue;

// Plays with one finger, like a patient player: shoots when a shot fired now would bring food
// back and no bad item would touch the tongue on its way out, lifts the finger so the tongue turns
// back just past the food, presses the fire button when waiting gets nowhere, and holds the
// finger down for the throws. It touches the screen through the engine's input, so it exercises
// the same path as a real finger; the screens between levels are AutoplayMenus' part.
// Switched on by --autoplay; it logs one line per level event (a loss with what caught the
// tongue) and a summary when the application quits.
class AutoplayBot : public engine::Behaviour {
    GOBBLER_OBJECT(AutoplayBot, engine::Behaviour, core, app, dangerMargin, stuckDangerMargin, catchMargin, patience)
public:
    engine::Ref<CoreController> core;
    engine::Ref<AppController> app;
    float dangerMargin = 0.3f;        // world units a bad item must stay clear of the tongue
    float stuckDangerMargin = 0.15f;  // the same once nothing safe has come for a while
    float catchMargin = 0.15f;        // world units a food item must be inside the tongue to count
    float patience = 6;  // real seconds without a shot before fire mode or a shot on the off chance

    int32_t levelsStarted = 0;
    int32_t levelsWon = 0;
    int32_t levelsLost = 0;
    int32_t shots = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    // The bad item that stopped the current shot, as it was seen.
    struct Hit {
        std::string item;
        std::string zone;
        engine::Vector3 local;  // across, up and along the tongue, from the mouth
        float tongueLength = 0;
        float plannedLength = 0;
    };

    engine::InputScript finger_;
    EatableTracker tracker_;
    ShotPlanner planner_;
    engine::Ref<engine::Button> fireButton_;
    bool pressed_ = false;
    bool throwing_ = false;
    bool tapping_ = false;    // a tap, lifted next frame: the fire button, or a shot on fire
    ShotPlan plan_;
    float shotMargin_ = 0;    // the danger margin the current shot was planned with
    float lastShotTime_ = 0;  // real time of the last shot, landing or start of play
    int64_t levelStartFrame_ = 0;
    std::optional<Hit> hit_;
    bool summaryPrinted_ = false;
    bool stuckReported_ = false;

    void Press();
    void Release();
    bool PressFireButton();
    void PlayThrows(Eater& eater);
    void PlayShot(Eater& eater, Tongue& tongue);
    void HoldShot(Tongue& tongue, const TongueShape& shape);
    std::optional<ShotPlan> ChooseShot(const TongueShape& shape, float margin, bool stuck);
    TongueShape ShapeOf(const Eater& eater, const Tongue& tongue) const;
    void NoteHit(const Tongue& tongue, const TongueShape& shape);
    std::string NextZoneName() const;
    std::string LevelLine(const char* what) const;
    std::string FramesPlayed() const;
    void LogHit() const;
};

}  // namespace game
