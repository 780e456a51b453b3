#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "toolkit/ui/UIUtils.h"
#include "toolkit/ui/menus/UIMenuBase.h"

namespace {

// The shipped scene's screens: every button a screen shows takes a tap at its centre, so nothing
// drawn over it (an invisible opener, a neighbour's rectangle) swallows the touch.
class ScreenButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
        for (int i = 0; i < 10; ++i) world.Tick(1.0f / 60.0f);
    }
    void TearDown() override { engine::Application::ResetForTests(); }

    static std::string PathOf(const engine::GameObject* object) {
        std::string path;
        for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
            path = t->gameObject().name + (path.empty() ? "" : "/" + path);
        }
        return path.empty() ? "nothing" : path;
    }
    // The shown buttons under `screen` that a tap at their centre does not reach, with what took it.
    std::vector<std::string> ButtonsOutOfReach(const std::string& screen) {
        std::vector<std::string> lost;
        const engine::GameObject* root = world.Find("UI");
        const engine::Transform* screenTransform = root ? root->transform().Find(screen) : nullptr;
        if (!screenTransform) return {"no screen " + screen};
        for (engine::Button* button : screenTransform->GetComponentsInChildren<engine::Button>(false)) {
            const engine::Vector2 centre = button->GetComponent<engine::RectTransform>()->screenRect().center();
            const auto hits = engine::EventSystem::current()->RaycastAll(centre);
            const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
            if (!top || (top != &button->gameObject() && !top->transform().IsChildOf(button->transform()))) {
                lost.push_back(PathOf(&button->gameObject()) + " under " + PathOf(top));
            }
        }
        return lost;
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
};

TEST_F(ScreenButtonsTest, EveryButtonOfTheMainMenuTakesATapAtItsCentre) {
    EXPECT_EQ(ButtonsOutOfReach("MainMenu"), std::vector<std::string>{});
    EXPECT_EQ(ButtonsOutOfReach("Hud"), std::vector<std::string>{});
}

TEST_F(ScreenButtonsTest, EveryPopupAndFullScreenPanelKeepsTouchesFromTheGame) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 spots[] = {{w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.08f}, {w * 0.9f, h * 0.6f}, {w * 0.1f, h * 0.3f}};
    const engine::Transform& ui = world.Find("UI")->transform();
    // Nothing of the in-game screen but its buttons keeps a touch from the tongue.
    ui.Find("CoreGame")->GetComponent<toolkit::UIMenuBase>()->Show();
    for (const char* name : {"MainMenu", "Shop"}) ui.Find(name)->gameObject().SetActive(false);
    EXPECT_FALSE(toolkit::UIUtils::IsInputBlocked({w * 0.5f, h * 0.5f}));

    for (const char* screen : {"MainMenu", "Shop", "Finish", "GameOver", "CurrencyShop", "ConfirmPopup", "Rate", "Debug/Panel"}) {
        SCOPED_TRACE(screen);
        engine::GameObject& object = ui.Find(screen)->gameObject();
        if (auto* menu = object.GetComponent<toolkit::UIMenuBase>()) {
            menu->Show();
        } else {
            object.SetActive(true);
        }
        for (const engine::Vector2 spot : spots) EXPECT_TRUE(toolkit::UIUtils::IsInputBlocked(spot)) << spot.x << ", " << spot.y;
        object.SetActive(false);
    }
}

}  // namespace
