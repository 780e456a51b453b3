#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/core/AppController.h"
#include "game/ui/UICoreGame.h"
#include "game/ui/UIFinish.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIHud.h"
#include "game/ui/UIMainMenu.h"
#include "toolkit/ui/menus/UIMenusController.h"
#include "toolkit/ui/menus/UIMenusSetupListener.h"

namespace game {

// Turns the game's flow into screen changes; the one place that decides which screen shows
// during play. Sits on the object of the menus controller, above every screen. It sets the screens
// up before the menus controller first hides them, whichever of the two comes first on the object.
class UIRootController : public engine::Behaviour, public toolkit::UIMenusSetupListener {
    GOBBLER_OBJECT(UIRootController, engine::Behaviour, appController, mainMenu, coreGame, gameOver, finish, hud)
public:
    engine::Ref<AppController> appController;
    engine::Ref<UIMainMenu> mainMenu;
    engine::Ref<UICoreGame> coreGame;
    engine::Ref<UIGameOver> gameOver;
    engine::Ref<UIFinish> finish;
    engine::Ref<UIHud> hud;  // the overlay stays out of the way while a level is played

    void Awake() override;
    void Start() override;
    void OnMenusCollected(toolkit::UIMenusController& controller) override;

private:
    void SetupMenus();
    void Subscribe();
    void OnGameExited();
    void OnGamePlayed();
    void OnGameOver();
    void OnLevelCleared();
    void SetHudActive(bool active);
    toolkit::UIMenusController* Menus();

    engine::Ref<toolkit::UIMenusController> menus_;
    bool menusSetUp_ = false;
};

}  // namespace game
