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

namespace game {

// Turns the game's flow into screen changes; the one place that decides which screen shows
// during play. Sits on the object of the menus controller, above every screen.
class UIRootController : public engine::Behaviour {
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
};

}  // namespace game
