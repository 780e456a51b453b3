#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "game/ui/UIMenu.h"

namespace game {

// Asks for a store rating after a cleared level when the rating policy says so. However it
// closes, a waiting caller hears once whether the player went to rate.
class UIRate : public UIMenu {
    GOBBLER_OBJECT(UIRate, UIMenu, rated, rateButton, noButton)
public:
    using Callback = std::function<void(bool)>;

    bool rated = false;
    Callback callback;
    engine::Ref<engine::Button> rateButton;  // wired at set-up; either may be left out
    engine::Ref<engine::Button> noButton;

    void OnSetup() override;
    void ShowIfNeeded(Callback onDone);
    void Show() override;
    void Hide() override;
    void Rate();
    void No();
    void NotifyCallback(bool wasRated);
    void AskRating();
};

}  // namespace game
