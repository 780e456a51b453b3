/*
 * Answers the events of the app controller and its core game by showing, hiding and stacking
 * screens. Awake sets up the child menus and subscribes, and Start opens the main menu. After that
 * each event handler shows one screen, clears the others where needed and switches the HUD.
 */
#include "game/ui/UIRootController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/CoreController.h"
#include "game/ui/UIMenu.h"

namespace game {

void UIRootController::Awake() {
    menus_.Reset(GetComponent<toolkit::UIMenusController>());
    if (!menus_) engine::Log::Error("UIRootController: no UIMenusController on its object, screens are not hidden", this);
    SetupMenus();
    Subscribe();
}

void UIRootController::Start() {
    if (mainMenu) mainMenu->Show();
    SetHudActive(true);
}

void UIRootController::OnMenusCollected(toolkit::UIMenusController&) { SetupMenus(); }

void UIRootController::SetupMenus() {
    // Both Awake and OnMenusCollected come here, so the flag lets whichever runs first do the work
    // and turns the later call into a no-op.
    if (menusSetUp_) return;
    menusSetUp_ = true;
    for (UIMenu* menu : gameObject().GetComponentsInChildren<UIMenu>(true)) menu->Setup(appController.get());
}

void UIRootController::Subscribe() {
    if (!appController) {
        engine::Log::Error("UIRootController: no appController set, the screens will not follow the game", this);
        return;
    }
    appController->onGameExited.AddListener(this, [this] { OnGameExited(); });
    CoreController* core = appController->coreGame.get();
    // Without a core game only the three play events are lost; leaving the game and clearing a
    // level are still followed.
    if (!core) {
        engine::Log::Error("UIRootController: the appController has no coreGame, the screens will not follow the game",
                           this);
    } else {
        core->onGameStarted.AddListener(this, [this] { OnGamePlayed(); });
        core->onGameContinued.AddListener(this, [this] { OnGamePlayed(); });
        core->onGameOver.AddListener(this, [this] { OnGameOver(); });
    }
    appController->onLevelCleared.AddListener(this, [this] { OnLevelCleared(); });
}

void UIRootController::OnGameExited() {
    if (mainMenu) mainMenu->Show();
    if (auto* menus = Menus()) menus->HideAllExcept(mainMenu.get());
    SetHudActive(true);
}

void UIRootController::OnGamePlayed() {
    if (coreGame) coreGame->Show();
    if (auto* menus = Menus()) menus->HideAllExcept(coreGame.get());
    SetHudActive(false);
}

void UIRootController::OnGameOver() {
    // The in-game screen stays open under the game-over screen.
    if (gameOver) gameOver->Show();
    SetHudActive(true);
}

void UIRootController::OnLevelCleared() {
    // HideAll spares no screen, so it has to run before the finish screen is shown or it would
    // close that one too.
    if (auto* menus = Menus()) menus->HideAll();
    if (finish) finish->Show();
    SetHudActive(true);
}

void UIRootController::SetHudActive(bool active) {
    if (hud) hud->gameObject().SetActive(active);
}

toolkit::UIMenusController* UIRootController::Menus() { return menus_.get(); }

}  // namespace game
