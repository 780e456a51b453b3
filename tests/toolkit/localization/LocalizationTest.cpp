/*
 * Checks the way from a chosen language to the text on screen. SetLanguage picks a LocaleDef from
 * the manager's list, falling back to the first entry, makes it current and raises OnLangChanged.
 * Localize and LocalizedText then take their texts from the current locale. The fixture builds the
 * locales and the list in memory and owns them, so no asset files are involved, and it counts the
 * change events. The device language is global state and is reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "toolkit/localization/LocaleDef.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/LocalizedText.h"

namespace {

using engine::SystemLanguage;
using toolkit::LocaleDef;
using toolkit::LocalizationManager;
using toolkit::LocalizationUtils;

std::unique_ptr<LocaleDef> MakeLocale(SystemLanguage language, std::vector<std::pair<std::string, std::string>> texts) {
    auto locale = std::make_unique<LocaleDef>();
    locale->language = language;
    // The name matters because the manager's fallback message quotes it.
    locale->name = engine::SystemLanguageName(language);
    for (auto& [key, text] : texts) locale->keys.Add(key, text);
    return locale;
}

TEST(LocalizationUtilsTest, LookupFallsBackVisibly) {
    const auto english = MakeLocale(SystemLanguage::English, {{"TAP_TO_PLAY", "TAP TO PLAY"}});
    struct Case {
        const LocaleDef* locale;
        std::string key;
        std::string expected;
    };
    // The empty key is tested first, then the locale, then the key itself. With no locale even a
    // key that exists elsewhere gives "#####", so the two kinds of gap can be told apart.
    const Case cases[] = {
        {nullptr, "", ""},                          // an empty key wins even without a locale
        {english.get(), "", ""},
        {nullptr, "TAP_TO_PLAY", "#####"},
        {english.get(), "TAP_TO_PLAY", "TAP TO PLAY"},
        {english.get(), "CONTINUE", "#CONTINUE#"},  // a missing key shows between hash signs
    };
    for (const Case& c : cases) EXPECT_EQ(LocalizationUtils::Localize(c.locale, c.key), c.expected) << c.key;
}

class LocalizationManagerTest : public ::testing::Test {
protected:
    // Some tests set the device language, which would otherwise leak into the following ones.
    void TearDown() override { engine::Application::ResetForTests(); }

    LocalizationManager* MakeManager(std::vector<LocaleDef*> locales) {
        // The order given here is kept and matters, because the first locale is the default.
        // Entries are appended to the fixture's list, so a second call in one test would add to
        // the first.
        for (LocaleDef* locale : locales) list.locales.emplace_back(locale);
        auto* manager = world.CreateGameObject("Localization")->AddComponent<LocalizationManager>();
        manager->localesList.Reset(&list);
        // The listener is added after the component is created, so the count covers only changes
        // made from here on.
        manager->OnLangChanged.AddListener([this] { ++changes; });
        return manager;
    }

    engine::World world;
    toolkit::LocalesList list;
    int changes = 0;
    std::unique_ptr<LocaleDef> english = MakeLocale(SystemLanguage::English, {{"HELLO", "Hello"}});
    std::unique_ptr<LocaleDef> german = MakeLocale(SystemLanguage::German, {{"HELLO", "Hallo"}});
};

TEST_F(LocalizationManagerTest, AnUnmatchedLanguageGetsTheFirstLocaleAndSaysSo) {
    LocalizationManager* manager = MakeManager({english.get(), german.get()});
    engine::LogCapture capture;
    manager->SetLanguage(SystemLanguage::French);

    EXPECT_EQ(manager->CurrentLocale(), english.get());
    EXPECT_TRUE(capture.Contains("No specific locale found for languageFrench. Using default : English"));
    // Falling back to the default raises the event just as a real match does.
    EXPECT_EQ(changes, 1);

    manager->SetLanguage(SystemLanguage::German);
    EXPECT_EQ(manager->Localize("HELLO"), "Hallo");
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationManagerTest, TheUnknownLanguageMeansTheDevicesOne) {
    engine::Application::SetSystemLanguage("de");
    LocalizationManager* manager = MakeManager({english.get(), german.get()});
    manager->SetLanguage(SystemLanguage::Unknown);
    // German is second in the list, so this result cannot come from the fallback to the first
    // locale.
    EXPECT_EQ(manager->CurrentLocale(), german.get());
}

TEST_F(LocalizationManagerTest, OfTwoLocalesForOneLanguageTheFirstWins) {
    auto otherGerman = MakeLocale(SystemLanguage::German, {{"HELLO", "Servus"}});
    LocalizationManager* manager = MakeManager({english.get(), german.get(), otherGerman.get()});
    manager->SetLanguage(SystemLanguage::German);
    // Both German locales match, so the pointers are compared to tell which one was taken.
    EXPECT_EQ(manager->CurrentLocale(), german.get());
}

TEST_F(LocalizationManagerTest, AnEmptyListIsReportedAndLeavesNoLocale) {
    LocalizationManager* manager = MakeManager({german.get()});
    // Gives the manager a current locale first, so that the failing call below has something to
    // lose.
    manager->SetLanguage(SystemLanguage::German);
    list.locales.clear();
    // Drops the event of the successful call, leaving the counter to show only what the failing
    // one raises.
    changes = 0;
    engine::LogCapture capture;
    manager->SetLanguage(SystemLanguage::German);

    // The earlier German locale is not kept as a fallback. It goes without a change event, and
    // lookups then give the text for a missing locale.
    EXPECT_EQ(manager->CurrentLocale(), nullptr);
    EXPECT_EQ(capture.Texts(engine::LogLevel::Error), std::vector<std::string>{"No locale defined"});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(manager->Localize("HELLO"), "#####");
}

TEST_F(LocalizationManagerTest, TestingALocaleMakesItCurrentWithoutMatching) {
    LocalizationManager* manager = MakeManager({english.get(), german.get()});
    manager->SetLanguage(SystemLanguage::English);
    german->Test();
    EXPECT_EQ(manager->CurrentLocale(), german.get());
    // One event comes from SetLanguage and one from Test, so listeners refresh here too.
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationManagerTest, ChoosesAtCreationWhenAsked) {
    engine::Application::SetSystemLanguage("de");
    list.locales = {engine::Ref<LocaleDef>(english.get()), engine::Ref<LocaleDef>(german.get())};
    engine::GameObject* go = world.CreateGameObject("Localization");
    // The object is inactive while the component is added, so the list and the flag are in place
    // before activation. MakeManager is not used because it adds the component to an active
    // object.
    go->SetActive(false);
    auto* manager = go->AddComponent<LocalizationManager>();
    manager->localesList.Reset(&list);
    manager->autoSetLang = true;
    go->SetActive(true);
    // SetLanguage was never called; activation alone chose the device's language.
    EXPECT_EQ(manager->CurrentLocale(), german.get());
}

TEST_F(LocalizationManagerTest, LocalizedTextsFollowTheLanguage) {
    LocalizationManager* manager = MakeManager({english.get(), german.get()});
    manager->SetLanguage(SystemLanguage::English);

    engine::GameObject* label = world.CreateGameObject("Label");
    auto* shown = label->AddComponent<engine::Text>();
    label->AddComponent<toolkit::TextWrapper>();
    auto* localized = label->AddComponent<toolkit::LocalizedText>();
    localized->key = "HELLO";
    // The text is filled in by the first frame, after the key has been set.
    world.Tick(1.0f / 60);
    EXPECT_EQ(shown->text, "Hello");

    manager->SetLanguage(SystemLanguage::German);
    // No Tick comes between, so the label must react to the language change at once. The same
    // holds for ChangeKey below.
    EXPECT_EQ(shown->text, "Hallo");

    localized->ChangeKey("");
    EXPECT_EQ(shown->text, "");
    localized->ChangeKey("BYE");
    EXPECT_EQ(shown->text, "#BYE#");
}

TEST(SystemLanguageTest, CodesMapToTheListAndUnknownIs42) {
    // Pins the number itself, so a change to the enum that shifts it is caught.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en", SystemLanguage::English},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},   {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
        {"nb", SystemLanguage::Norwegian}, {"zh", SystemLanguage::Chinese},    {"xx", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [code, language] : cases) EXPECT_EQ(engine::SystemLanguageFromCode(code), language) << code;
    EXPECT_STREQ(engine::SystemLanguageName(SystemLanguage::French), "French");
    // A number outside the enum still gets a readable name.
    EXPECT_STREQ(engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

}  // namespace
