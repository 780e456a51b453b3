#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/AppController.h"
#include "game/ui/UICoreGame.h"
#include "game/ui/UIHud.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/shop/UISkins.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/ui/UIIncrementableCounter.h"
#include "toolkit/ui/UIUtils.h"
#include "toolkit/ui/debug/UIDebugToggle.h"
#include "toolkit/ui/menus/UIMenuBase.h"

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The shipped scene's screens at the phone sizes we check by eye too: nothing on a screen takes a
// tap meant for a button, the coin counter covers none of a screen's words or buttons, words do not
// run into each other, and every text fits its box in every language.
class ScreensLayoutTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    struct Shown {
        std::string name;
        std::string screen;  // the screen's object under UI
        std::function<void()> open;
    };

    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
        Frames(10);
        app = world.FindObjectOfType<game::AppController>();
        ui = &world.Find("UI")->transform();
    }
    void TearDown() override {
        engine::Screen::Reset();
        engine::Application::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(1.0f / 60.0f);
    }
    template <class T>
    T* Screen(const std::string& name) {
        return ui->Find(name)->GetComponent<T>();
    }
    void OpenShopTab(engine::Button* tab) {
        Screen<game::UIMainMenu>("MainMenu")->ShowSkins();
        tab->onClick.Invoke();
    }
    // Every screen the player meets, opened as the game opens it, each from the main menu.
    std::vector<Shown> Screens() {
        auto* shop = Screen<game::UISkins>("Shop");
        return {
            {"main menu", "MainMenu", [] {}},
            {"main menu, settings unfolded", "MainMenu", [this] { Screen<game::UIMainMenu>("MainMenu")->ToggleMenu(true); }},
            {"shop, skins", "Shop", [this, shop] { OpenShopTab(shop->characTab.get()); }},
            {"shop, colours", "Shop", [this, shop] { OpenShopTab(shop->colorTab.get()); }},
            {"shop, weapons", "Shop", [this, shop] { OpenShopTab(shop->weaponTab.get()); }},
            {"coin shop", "CurrencyShop", [this] { Screen<game::UIHud>("Hud")->OpenShop(); }},
            {"in game", "CoreGame", [this] { app->Go(); }},
            {"quit popup", "ConfirmPopup", [this] {
                 app->Go();
                 Screen<game::UICoreGame>("CoreGame")->Quit();
             }},
            {"game over", "GameOver", [this] { Screen<toolkit::UIMenuBase>("GameOver")->Show(); }},
            {"level end", "Finish", [this] { Screen<toolkit::UIMenuBase>("Finish")->Show(); }},
            {"rating", "Rate", [this] { Screen<toolkit::UIMenuBase>("Rate")->Show(); }},
            {"debug panel", "Debug", [this] { Screen<toolkit::UIDebugToggle>("Debug")->SetEnabled(true); }},
        };
    }
    // Back to the main menu with nothing else open.
    void Reset() {
        Screen<toolkit::UIDebugToggle>("Debug")->SetEnabled(false);
        app->Quit();
        Screen<game::UIMainMenu>("MainMenu")->ToggleMenu(false);
        Frames(20);
    }
    template <class Check>
    void ForEveryScreen(Check check) {
        for (const Shown& shown : Screens()) {
            SCOPED_TRACE(shown.name);
            shown.open();
            Frames(60);  // transitions, animations and the shop's carousel settle
            check(*ui->Find(shown.screen));
            Reset();
        }
    }

    static std::string PathOf(const engine::Component* c) {
        std::string path;
        for (const engine::Transform* t = c ? &c->transform() : nullptr; t; t = t->parent()) {
            path = t->gameObject().name + (path.empty() ? "" : "/" + path);
        }
        return path.empty() ? "nothing" : path;
    }
    // Where a text's letters are on the screen, in pixels: each line from its first letter to its
    // width, from the baseline up to the height of capitals and digits, which our screens use.
    static engine::Rect Ink(const engine::TextGraphic& text) {
        constexpr float kCapHeight = 0.73f;  // of the font size, DejaVu Sans
        const engine::UiPlacement placement = text.GetComponent<engine::RectTransform>()->placement();
        const engine::TextLayout layout = text.Layout();
        engine::Rect ink;
        bool any = false;
        for (const engine::TextLine& line : layout.lines) {
            if (line.glyphCount == 0) continue;
            const engine::PlacedGlyph& first = layout.glyphs[line.firstGlyph];
            // Box coordinates run down from its top-left corner; the placement's run up from the pivot.
            const float left = placement.local.xMin() + first.pen.x;
            const float baseline = placement.local.yMax() - first.pen.y;
            const engine::Rect lineInk = engine::Rect::MinMaxRect(left, baseline, left + line.width,
                                                                  baseline + kCapHeight * first.size);
            ink = any ? engine::Rect::MinMaxRect(std::min(ink.xMin(), lineInk.xMin()), std::min(ink.yMin(), lineInk.yMin()),
                                                 std::max(ink.xMax(), lineInk.xMax()), std::max(ink.yMax(), lineInk.yMax()))
                      : lineInk;
            any = true;
        }
        const engine::Vector2 a = placement.ToScreen(ink.min());
        const engine::Vector2 b = placement.ToScreen(ink.max());
        return engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
    }
    // Whether an opaque picture drawn after `graphic` (later in the UI's order, not its own parent)
    // hides all of `area`: a dropdown over a title, the debug panel over the coin counter.
    bool Hidden(const engine::Component& graphic, const engine::Rect& area) const {
        bool after = false;
        for (const engine::Graphic* other : ui->GetComponentsInChildren<engine::Graphic>(false)) {
            if (other == &graphic) {
                after = true;
                continue;
            }
            if (!after || other->DrawColor(1).a < 0.85f || graphic.transform().IsChildOf(other->transform())) continue;
            const engine::Rect cover = ScreenRect(*other);
            if (cover.xMin() <= area.xMin() && cover.yMin() <= area.yMin() && cover.xMax() >= area.xMax() &&
                cover.yMax() >= area.yMax()) {
                return true;
            }
        }
        return false;
    }
    static engine::Rect ScreenRect(const engine::Component& c) {
        return c.GetComponent<engine::RectTransform>()->screenRect();
    }
    static bool Shows(const engine::TextGraphic& text) {
        return text.isActiveAndEnabled() && !text.text.empty() && text.DrawColor(1).a > 0.05f;
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    game::AppController* app = nullptr;
    engine::Transform* ui = nullptr;
};

TEST_P(ScreensLayoutTest, EveryButtonAScreenShowsTakesATapAtItsCentre) {
    ForEveryScreen([&](const engine::Transform& screen) {
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>(false)) {
            const auto hits = engine::EventSystem::current()->RaycastAll(ScreenRect(*button).center());
            const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
            const bool reached = top && (top == &button->gameObject() || top->transform().IsChildOf(button->transform()));
            EXPECT_TRUE(reached) << PathOf(button) << " is under " << (top ? PathOf(&top->transform()) : "nothing");
        }
    });
}

TEST_P(ScreensLayoutTest, TheCoinCounterCoversNoWordsAndNoButtonOfTheScreenUnderIt) {
    const engine::Transform& counter = *ui->Find("Hud/Currency");
    ForEveryScreen([&](const engine::Transform& screen) {
        if (!counter.gameObject().activeInHierarchy()) return;
        const engine::Rect covered = ScreenRect(counter);
        if (Hidden(*counter.GetComponent<engine::Graphic>(), covered)) return;
        for (engine::TextGraphic* text : screen.GetComponentsInChildren<engine::TextGraphic>(false)) {
            if (Shows(*text)) {
                EXPECT_FALSE(Ink(*text).Overlaps(covered)) << PathOf(text);
            }
        }
        for (engine::Button* button : screen.GetComponentsInChildren<engine::Button>(false)) {
            EXPECT_FALSE(ScreenRect(*button).Overlaps(covered)) << PathOf(button);
        }
    });
}

TEST_P(ScreensLayoutTest, NoTwoTextsOfAScreenRunIntoEachOther) {
    ForEveryScreen([&](const engine::Transform& screen) {
        std::vector<engine::TextGraphic*> texts;  // in drawing order
        for (engine::TextGraphic* text : screen.GetComponentsInChildren<engine::TextGraphic>(false)) {
            if (Shows(*text)) texts.push_back(text);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j) {
                // A text and its drop shadow share their parent.
                if (texts[i]->transform().parent() == texts[j]->transform().parent()) continue;
                const engine::Rect a = Ink(*texts[i]);
                const engine::Rect b = Ink(*texts[j]);
                if (!a.Overlaps(b)) continue;
                // Fine when a panel drawn between the two hides the first where they meet.
                const engine::Rect both = engine::Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()),
                                                                   std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax()));
                EXPECT_TRUE(Hidden(*texts[i], both)) << PathOf(texts[i]) << " and " << PathOf(texts[j]);
            }
        }
    });
}

TEST_P(ScreensLayoutTest, EveryTextFitsItsBoxInEveryLanguage) {
    const auto lines = [](const engine::TextLayout& layout) { return std::to_string(layout.lines.size()) + " lines, "; };
    auto* localization = toolkit::LocalizationManager::Instance();
    ASSERT_NE(localization, nullptr);
    // Counters at the widest values a player reaches.
    for (auto* counter : world.FindObjectsOfType<toolkit::UIIncrementableCounter>(true)) counter->SetCurrentValue(999999);
    std::vector<engine::TextGraphic*> texts = ui->GetComponentsInChildren<engine::TextGraphic>(true);
    for (const auto& locale : localization->localesList->locales) {
        SCOPED_TRACE(locale->name);
        for (auto* localized : ui->GetComponentsInChildren<toolkit::LocalizedText>(true)) {
            const std::string words = toolkit::LocalizationUtils::Localize(locale.get(), localized->key);
            for (auto* text : localized->GetComponentsInChildren<engine::TextGraphic>(true)) text->text = words;
        }
        for (engine::TextGraphic* text : texts) {
            if (text->text.empty()) continue;
            const engine::Vector2 box = text->GetComponent<engine::RectTransform>()->rect().size();
            const engine::TextLayout layout = text->Layout();
            // One line may stand a little taller than its box (the font's line height has room above
            // and below the letters); more lines must fit whole.
            const bool fits = layout.size.x <= box.x + 0.5f &&
                              (layout.lines.size() <= 1 ? text->fontSize <= box.y * 1.1f : layout.size.y <= box.y + 0.5f);
            EXPECT_TRUE(fits) << PathOf(text) << " \"" << text->text << "\" needs " << layout.size.x << " x "
                              << layout.size.y << " in " << lines(layout) << box.x << " x " << box.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreensLayoutTest,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{360, 640}, ScreenSize{1080, 2400}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Popups and full-screen panels keep touches from the game; the in-game screen keeps only those on
// its buttons.
class PopupsBlockTest : public ScreensLayoutTest {};

TEST_P(PopupsBlockTest, EveryPopupAndFullScreenPanelKeepsTouchesFromTheGame) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 spots[] = {{w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.08f}, {w * 0.9f, h * 0.6f}, {w * 0.1f, h * 0.3f}};
    app->Go();
    Frames(2);
    EXPECT_FALSE(toolkit::UIUtils::IsInputBlocked({w * 0.5f, h * 0.5f}));
    Reset();
    ForEveryScreen([&](const engine::Transform& screen) {
        if (screen.gameObject().name == "CoreGame") return;
        for (const engine::Vector2 spot : spots) {
            EXPECT_TRUE(toolkit::UIUtils::IsInputBlocked(spot)) << spot.x << ", " << spot.y;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Phone, PopupsBlockTest, ::testing::Values(ScreenSize{540, 960}),
                         [](const ::testing::TestParamInfo<ScreenSize>&) { return std::string("540x960"); });

}  // namespace
