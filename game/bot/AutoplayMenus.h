#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputScript.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ui/UIFinish.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIRate.h"

namespace game {

// The autoplay bot's finger on the screens: after a short look it presses the button a player
// would to go on (play, continue after a win, quit after a loss, "later" on the rating prompt),
// at the button's place on the screen, so the taps go through the UI like real ones. Ads are
// switched off while it plays: it plays the game, not the videos.
class AutoplayMenus : public engine::Behaviour {
    GOBBLER_OBJECT(AutoplayMenus, engine::Behaviour, lookDelay)
public:
    float lookDelay = 0.5f;  // real seconds a screen is shown before the tap

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Button* ButtonToPress() const;
    static bool Shown(const engine::Button* button);

    engine::Ref<UIRate> rate_;
    engine::Ref<UIFinish> finish_;
    engine::Ref<UIGameOver> gameOver_;
    engine::Ref<UIMainMenu> mainMenu_;
    engine::InputScript finger_;
    bool pressed_ = false;
    engine::Ref<engine::Button> seen_;  // the button waiting for its tap
    float seenSince_ = 0;
};

}  // namespace game
