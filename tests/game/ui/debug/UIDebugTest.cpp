/*
 * Tests the debug panel in a bare world, with the app, the cohort provider and the panel wired by
 * hand instead of loaded from a prefab. SetUp leaves the panel switched off, so that a test can
 * add further references before Wake switches it on and runs a frame. The cohort makes a round
 * trip through the fixture's saved string, which the provider's two callbacks read and write.
 * Tests then act through the panel's methods, its choice buttons or its input field's event, and
 * check the camera, the texts and the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/creature/Tongue.h"
#include "game/ui/debug/HtmlColor.h"
#include "game/services/VersionData.h"
#include "game/ui/debug/UIDebug.h"
#include "toolkit/ab/ABCohortsDef.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace {

using engine::Color;

class UIDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* game = world.CreateGameObject("Game");
        // The fixture does not switch this object on again; the tests use the app for its provider
        // reference and its cohort event.
        game->SetActive(false);
        app = game->AddComponent<game::AppController>();
        cohorts.cohorts = {"TreeEnding", "NewEnviro"};
        provider = world.CreateGameObject("Cohorts")->AddComponent<toolkit::ToolkitABCohortProvider>();
        provider->cohortsDef.Reset(&cohorts);
        // Both callbacks go to a member of the fixture, so a forced cohort lasts for one test and
        // reaches no real storage.
        provider->Setup([this] { return saved; }, [this](const std::string& cohort) { saved = cohort; });
        provider->currentCohort = "TreeEnding";
        app->cohortProvider.Reset(provider);

        panel = world.CreateGameObject("Debug");
        // The panel is off while its references are filled in; Wake switches it on once they are
        // set.
        panel->SetActive(false);
        debug = panel->AddComponent<game::UIDebug>();
        debug->app.Reset(app);
        debug->camera.Reset(world.CreateGameObject("Camera")->AddComponent<engine::Camera>());
        debug->infos.Reset(world.CreateGameObject("Infos", &panel->transform())->AddComponent<toolkit::TextWrapper>());
        debug->uniBgColor = Color{1, 0.5f, 0, 1};
        debug->bgHex.Reset(world.CreateGameObject("Hex", &panel->transform())->AddComponent<engine::InputField>());
        debug->searchResultList.Reset(&world.CreateGameObject("Results", &panel->transform())->transform());
        debug->searchResultMenu.Reset(world.CreateGameObject("Choices", &panel->transform())->AddComponent<game::UIMenu>());
        // Starts hidden so that a test can see OpenCohorts show it.
        debug->searchResultMenu->gameObject().SetActive(false);
        // The choice template sits apart from the list, which is emptied at every opening.
        engine::GameObject* choice = world.CreateGameObject("Choice", &panel->transform());
        choice->SetActive(false);
        world.CreateGameObject("Label", &choice->transform())->AddComponent<engine::RichText>();
        debug->searchResultButtonPrefab.Reset(choice->AddComponent<engine::Button>());
    }
    void Wake() {
        panel->SetActive(true);
        world.Tick(0.02f);
    }
    std::vector<std::string> ChoiceLabels() const {
        std::vector<std::string> labels;
        for (engine::Transform* child : debug->searchResultList->children()) {
            labels.push_back(child->gameObject().GetComponentInChildren<engine::RichText>(true)->text);
        }
        return labels;
    }
    // The index follows the order of the list: with the fixture's two cohorts, 0 is NO COHORT and
    // 3 is NewEnviro.
    void Choose(size_t index) {
        debug->searchResultList->children().at(index)->gameObject().GetComponent<engine::Button>()->OnPointerClick({});
    }

    // The raw pointers below come from this world, and the fixture deletes none of them.
    engine::World world;
    game::AppController* app = nullptr;
    toolkit::ABCohortsDef cohorts;
    toolkit::ToolkitABCohortProvider* provider = nullptr;
    std::string saved;  // where the provider keeps the cohort
    engine::GameObject* panel = nullptr;
    game::UIDebug* debug = nullptr;
};

TEST_F(UIDebugTest, AtCreationThePlainBackgroundIsSetAndTheInfoFollowsTheCohort) {
    Wake();
    EXPECT_EQ(debug->camera->backgroundColor, debug->uniBgColor);
    // Half green is 0.5 * 255 = 127.5 and must read 80 in hex (128), so the conversion rounds up;
    // truncating would give 7F.
    EXPECT_EQ(debug->bgHex->text, "#FF8000");
    const std::string version = "Version : [CREATIVE]" + game::VersionData{}.GetFullDebugVersion();
    EXPECT_EQ(debug->infos->text(), version + "\nAB Cohort : TreeEnding");

    provider->currentCohort = "NewEnviro";
    // No tick follows, so the new text must be in place by the time Invoke returns.
    app->onABCohortChanged.Invoke();
    EXPECT_EQ(debug->infos->text(), version + "\nAB Cohort : NewEnviro");
}

TEST_F(UIDebugTest, TheCohortListOffersNoCohortThenEveryCohortAndAChoiceForcesIt) {
    Wake();
    debug->OpenCohorts();
    EXPECT_TRUE(debug->searchResultMenu->gameObject().activeSelf());
    // The definition holds only two names; the two entries in front come from the code under test
    // and fix the indices chosen below.
    EXPECT_EQ(ChoiceLabels(), (std::vector<std::string>{"NO COHORT", "Control", "TreeEnding", "NewEnviro"}));

    int changes = 0;
    app->onABCohortChanged.AddListener([&] { ++changes; });
    Choose(3);
    EXPECT_EQ(provider->GetPlayerCohort(), "NewEnviro");
    Choose(0);
    EXPECT_EQ(provider->GetPlayerCohort(), "");
    // Choosing NO COHORT raises the change event as well, so two choices count two changes.
    EXPECT_EQ(changes, 2);

    // A second opening replaces the list rather than adding to it.
    debug->OpenCohorts();
    // The frame gives the old entries time to go; the count must be 4 again, not 8.
    world.Tick(0.02f);
    EXPECT_EQ(ChoiceLabels().size(), 4u);
}

TEST_F(UIDebugTest, TheBackgroundColourTakesOnlyWhatParses) {
    Wake();
    // The order of the rows matters, since they share one camera: "Red" sets red, and the four
    // texts after it do not parse and must leave that red alone. In "#00F" each digit is doubled,
    // and the last pair of "#FFFFFF80" is the alpha, 128 of 255.
    const struct {
        const char* text;
        Color expected;  // the colour before the edit when it does not parse
    } cases[] = {
        {"#00ff00", {0, 1, 0, 1}},
        {"#00F", {0, 0, 1, 1}},
        {"#FFFFFF80", {1, 1, 1, 128 / 255.0f}},
        {"Red", {1, 0, 0, 1}},
        {"nonsense", {1, 0, 0, 1}},
        {"#12345", {1, 0, 0, 1}},
        {"#GGGGGG", {1, 0, 0, 1}},
        {"", {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        debug->bgHex->onEndEdit.Invoke(c.text);
        EXPECT_EQ(debug->camera->backgroundColor, c.expected) << c.text;
    }
}

TEST_F(UIDebugTest, TheSwitchesTurnPartsOfThePictureOnAndOff) {
    // Layer names are static state that outlives the test, hence the reset at the end. The checks
    // are EXPECTs, so a failed one still gets there.
    engine::LayerMask::SetLayerName(9, "BG");
    debug->uiObject.Reset(world.CreateGameObject("GameUI")->AddComponent<engine::CanvasGroup>());
    debug->fingerTrackingObject.Reset(world.CreateGameObject("Finger"));
    Wake();

    debug->ToggleUi(false);
    EXPECT_EQ(debug->uiObject->alpha, 0.0f);
    debug->ToggleFingerTracking(false);
    EXPECT_FALSE(debug->fingerTrackingObject->activeSelf());
    debug->ToggleTonge(false);
    EXPECT_TRUE(game::Tongue::DebugForceHidden);
    // The flag is static too; ending on true leaves the tongue visible for later tests.
    debug->ToggleTonge(true);
    EXPECT_FALSE(game::Tongue::DebugForceHidden);

    debug->ToggleBg(false);
    // Layer 9 is bit 1 << 9 = 512 of the mask.
    EXPECT_EQ(debug->camera->cullingMask & (1 << 9), 0);
    EXPECT_EQ(debug->camera->clearFlags, engine::CameraClearFlags::SolidColor);
    debug->ToggleBg(true);
    EXPECT_NE(debug->camera->cullingMask & (1 << 9), 0);
    EXPECT_EQ(debug->camera->clearFlags, engine::CameraClearFlags::Skybox);
    engine::LayerMask::ResetLayerNames();
}

}  // namespace
