#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/AppController.h"
#include "game/services/AppSettings.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace mainmenutest {

// The saved record, an app controller over it (asleep: no game) and the settings, with the
// screens built below a UI object of their own.
class ScreenTest : public metatest::MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        engine::GameObject* game = world.CreateGameObject("Game");
        game->SetActive(false);
        app = game->AddComponent<game::AppController>();
        app->metaDef = meta;
        app->savedDataController = controller;
        settings = world.CreateGameObject("Settings")->AddComponent<game::AppSettings>();
        settings->savedDataController = controller;
        ui = world.CreateGameObject("UI");
    }

    // A screen of type T, set up as the root controller would.
    template <class T>
    T* Screen(const std::string& name) {
        T* screen = world.CreateGameObject(name, &ui->transform())->AddComponent<T>();
        return screen;
    }
    engine::Button* MakeButton(const std::string& name) {
        return world.CreateGameObject(name, &ui->transform())->AddComponent<engine::Button>();
    }
    static void Click(engine::Button& button) { button.OnPointerClick(engine::PointerEventData{}); }

    game::AppController* app = nullptr;
    game::AppSettings* settings = nullptr;
    engine::GameObject* ui = nullptr;
};

}  // namespace mainmenutest
