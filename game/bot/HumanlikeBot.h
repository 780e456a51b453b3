#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Prng.h"
#include "engine/platform/InputScript.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/bot/EatableTracker.h"
#include "game/bot/HumanBotDef.h"
#include "game/bot/ShotPlanner.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/ui/UIFinish.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIRate.h"
#include "toolkit/ads/UIFakeVideoAd.h"
#include "toolkit/random/RandomStreams.h"

namespace game {

class Eater;
class Tongue;

// Plays like a person, for the balancing report: it reads the same world as the autoplay bot
// (the eatable tracker and the shot planner) and picks a shot for the moment its finger will land,
// but the finger lands after a reaction delay drawn around the model's mean, lifts with some noise
// around the moment it meant, sometimes lets a chance go and looks again, and after a death takes
// the continue more often the further the level had got. The model's numbers are a HumanBotDef.
// It presses the screens' buttons too (play, continue, quit, "later"), after a look.
class HumanlikeBot : public engine::Behaviour {
    GOBBLER_OBJECT(HumanlikeBot, engine::Behaviour, core, app, model)
public:
    engine::Ref<CoreController> core;
    engine::Ref<AppController> app;
    engine::Ref<HumanBotDef> model;

    int32_t shots = 0;
    int32_t hesitations = 0;

    void Start() override;
    void Update() override;
    // Its own draws: the run's stream unless a seed is given (each balancing play has one).
    void Seed(uint64_t seed);

private:
    float Draw(float mean, float spread, float min);
    float ReactionDelay();
    void Tap(engine::Button& button);
    bool PlayScreens(float now);
    void PlayThrows(Eater& eater, float now);
    void PlayShot(Eater& eater, Tongue& tongue, float now);
    void Look(Eater& eater, Tongue& tongue, float now);
    bool PressFireButton();
    void Press(engine::Vector2 at);
    void Release();

    engine::Prng random_ = toolkit::RandomStreams::Generator(toolkit::RandomStream::HumanBot);
    engine::InputScript finger_;
    EatableTracker tracker_;
    ShotPlanner planner_;
    engine::Ref<UIRate> rate_;
    engine::Ref<UIFinish> finish_;
    engine::Ref<UIGameOver> gameOver_;
    engine::Ref<UIMainMenu> mainMenu_;
    std::vector<engine::Ref<toolkit::UIFakeVideoAd>> videos_;
    engine::Ref<engine::Button> fireButton_;

    bool pressed_ = false;
    bool tapping_ = false;                 // lifted next frame
    std::optional<float> pressAt_;         // real time the finger will land
    std::optional<float> liftAt_;          // real time the finger will lift
    engine::Vector2 pressWhere_;
    ShotPlan plan_;
    float nextLookAt_ = 0;                 // after a hesitation
    float lastShotTime_ = 0;
    engine::Ref<engine::Button> seen_;     // the screen button being looked at
    float seenUntil_ = 0;
    bool continueDecided_ = false;
    bool continueTaken_ = false;
};

}  // namespace game
