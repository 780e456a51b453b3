/*
 * Wakes an AmbianceController over the staged scene and checks what a theme changes: sky material,
 * fog, bloom, water height and special materials. Most tests fill the theme list and the special
 * materials first and then call MakeController, because the controller builds its copies and shows
 * its first theme as it wakes. Later changes are driven by the level and fire events or by forcing
 * a theme. Results are read from the controller, the global RenderSettings and the `changes`
 * counter, which also includes the announcement made on waking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/services/Features.h"
#include "tests/game/ambiance/AmbianceScene.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ab/ABFeaturesDef.h"

namespace ambiancetest {
namespace {

using engine::Color;
using engine::RenderSettings;

using AmbianceControllerTest = AmbianceScene;

TEST_F(AmbianceControllerTest, AThemeDressesSkyFogBloomAndWaterThenAnnouncesIt) {
    game::AmbianceDef* theme = Theme("Dusk", 0.8f);
    theme->bloom = true;
    ambiances.ambiances = {theme};
    // Bloom starts switched off, so finding it on afterwards shows that the theme did it.
    volume->profile.bloom.enabled = false;
    MakeController();

    ASSERT_TRUE(controller->SkyMat);
    EXPECT_EQ(RenderSettings::skybox.get(), controller->SkyMat.get());
    EXPECT_EQ(Sky("_SkyColor1"), theme->skyColor1);
    EXPECT_EQ(Sky("_SkyColor2"), theme->skyColor2);
    EXPECT_EQ(Sky("_SkyColor3"), theme->skyColor3);
    EXPECT_FLOAT_EQ(controller->SkyMat->GetFloat("_Middle"), theme->middle);
    // The controller writes to its own copy of the sky material; writing to the template would
    // carry one theme's colours into everything else that uses it.
    EXPECT_EQ(skyTemplate.GetColor("_SkyColor1"), Color::white()) << "the template stays untouched";
    EXPECT_EQ(RenderSettings::fogColor, theme->fogColor);
    EXPECT_TRUE(volume->profile.bloom.enabled);
    // Only the height is taken from the theme: the container starts at (3, 1, 7) and ends at (3,
    // -8, 7), as a tone of 0.8 gives a waterY of -10 * 0.8.
    EXPECT_EQ(background->position(), engine::Vector3(3, theme->waterY, 7));
    EXPECT_EQ(controller->CurrentAmbiance.get(), theme);
    EXPECT_EQ(changes, 1);
}

TEST_F(AmbianceControllerTest, TheThemeFollowsThePlayerLevelRoundTheCycle) {
    for (int i = 0; i < 4; ++i) ambiances.ambiances.push_back(Theme("T" + std::to_string(i), 0.1f * (i + 1)));
    MakeController();
    struct Case {
        int32_t playerLevel;
        int theme;
    };
    // The theme index is the player level modulo the length of the list: with four themes level 4
    // starts again at 0, and level 9 gives 9 % 4 = 1.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{4, 0}, Case{9, 1}}) {
        SetPlayerLevel(c.playerLevel);
        // The core game is asleep and sends nothing by itself, so the test raises the event after
        // storing the level.
        core->onLevelStarted.Invoke();
        EXPECT_EQ(controller->CurrentAmbiance.get(), themes[c.theme].get()) << "level " << c.playerLevel;
        EXPECT_EQ(Sky("_SkyColor1"), themes[c.theme]->skyColor1) << "level " << c.playerLevel;
    }
}

TEST_F(AmbianceControllerTest, TheNewCycleNeedsBothTheFeatureAndThemes) {
    struct Case {
        bool featureOn;
        bool newThemes;
        bool expectNew;
    };
    game::AmbianceDef* standard = Theme("Standard");
    game::AmbianceDef* fresh = Theme("Fresh");
    ambiances.ambiances = {standard};
    toolkit::ABFeaturesDef features;
    auto* switches = world.CreateGameObject("ABTests")->AddComponent<toolkit::ABFeaturesController>();
    switches->def = &features;
    // The second case is the fallback: with the feature on but no new themes, the standard list is
    // still returned, so callers get a list with something in it.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        features.features = {{game::Features::FEAT_NEW_ENVIRO, c.featureOn, {}}};
        // The definition changes between the cases, so answers remembered from the one before have
        // to be dropped.
        switches->ClearCache();
        ambiances.ambiancesNew.clear();
        if (c.newThemes) ambiances.ambiancesNew = {fresh};
        EXPECT_EQ(ambiances.GetAmbiancesList().front().get(), c.expectNew ? fresh : standard)
            << "feature " << c.featureOn << ", new themes " << c.newThemes;
    }
}

TEST_F(AmbianceControllerTest, FireShowsTheVariantWhileTheBaseThemeStaysCurrent) {
    game::AmbianceDef* base = Theme("Meadow", 0.2f);
    game::AmbianceDef* fire = Theme("MeadowFire", 0.9f);
    base->fireAmbiance = fire;
    ambiances.ambiances = {base};
    MakeController();

    SetOnFire(true);
    EXPECT_EQ(Sky("_SkyColor1"), fire->skyColor1);
    EXPECT_EQ(RenderSettings::fogColor, fire->fogColor);
    EXPECT_EQ(controller->CurrentAmbiance.get(), base);
    // CurrentAmbiance names the theme chosen by the cycle, while CurrentAmbianceToUse gives the
    // one on show, which is the fire variant while the creature burns.
    EXPECT_EQ(controller->CurrentAmbianceToUse(), fire);

    SetOnFire(false);
    EXPECT_EQ(Sky("_SkyColor1"), base->skyColor1);
    EXPECT_EQ(controller->CurrentAmbianceToUse(), base);
    // One announcement on waking, one when the fire starts and one when it ends.
    EXPECT_EQ(changes, 3);
}

TEST_F(AmbianceControllerTest, FireWithoutAVariantShowsTheSameThemeAndStillAnnouncesIt) {
    game::AmbianceDef* base = Theme("Plain", 0.3f);
    ambiances.ambiances = {base};
    MakeController();
    SetOnFire(true);
    EXPECT_EQ(Sky("_SkyColor1"), base->skyColor1);
    EXPECT_EQ(controller->CurrentAmbianceToUse(), base);
    // Listeners are told about the fire change even though the theme on show is the same: once on
    // waking and once here.
    EXPECT_EQ(changes, 2);
}

TEST_F(AmbianceControllerTest, AForcedThemeWinsOverTheCycleUntilCleared) {
    ambiances.ambiances = {Theme("Cycle0", 0.1f), Theme("Cycle1", 0.2f)};
    game::AmbianceDef* forced = Theme("Forced", 0.7f);
    forced->fireAmbiance = Theme("ForcedFire", 0.9f);
    MakeController();
    // The flag is set without raising the fire event, so the variant seen below can only come from
    // ForceAmbiance reading the flag itself.
    eater->OnFire = true;

    controller->ForceAmbiance(forced);
    EXPECT_EQ(Sky("_SkyColor1"), forced->fireAmbiance->skyColor1) << "forced with the creature's fire state";
    SetPlayerLevel(1);
    // Level 1 would select Cycle1, but a forced theme is not displaced by a level start.
    core->onLevelStarted.Invoke();
    EXPECT_EQ(controller->CurrentAmbiance.get(), forced);

    // Passing null ends the forcing and goes back to the cycle at once, with no further level
    // event; at level 1 that is themes[1], as themes are stored in the order they were made.
    controller->ForceAmbiance(nullptr);
    EXPECT_EQ(controller->CurrentAmbiance.get(), themes[1].get());
}

TEST_F(AmbianceControllerTest, TryingAThemeShowsItThroughTheSceneController) {
    ambiances.ambiances = {Theme("Cycle", 0.1f)};
    game::AmbianceDef* preview = Theme("Preview", 0.6f);
    preview->fireAmbiance = Theme("PreviewFire", 0.9f);
    MakeController();
    // Try and TryFire are called on the theme and are given no controller; the one in the scene
    // picks the theme up, though it is not part of the cycle.
    preview->TryFire();
    EXPECT_EQ(Sky("_SkyColor1"), preview->fireAmbiance->skyColor1);
    preview->Try();
    EXPECT_EQ(Sky("_SkyColor1"), preview->skyColor1);
    EXPECT_EQ(controller->CurrentAmbiance.get(), preview);
}

TEST_F(AmbianceControllerTest, SpecialMaterialsArePrivateCopiesNamedAfterTemplateAndId) {
    engine::Material* leaf = Template("Leaf", litShader);
    engine::Material* bark = Template("Bark", litShader);
    Special("Tree", leaf);
    Special("Tree", bark);  // a later entry replaces an earlier one
    Special("Water", leaf);
    ambiances.ambiances = {Theme("Any")};
    MakeController();

    // Three declarations leave two materials, because both Tree entries share one id.
    ASSERT_EQ(controller->SpecialMats.size(), 2u);
    EXPECT_EQ(controller->GetSpecialMat("Tree")->name, "Bark_Tree");
    EXPECT_EQ(controller->GetSpecialMat("Water")->name, "Leaf_Water");
    EXPECT_NE(controller->GetSpecialMat("Water"), leaf);
    EXPECT_EQ(controller->GetSpecialMat("Sand"), nullptr);
}

// The same paint is given to a material whose shader declares all the properties and to one that
// has only the main colour and texture. Properties the shader lacks must be skipped, not added to
// the material.
TEST_F(AmbianceControllerTest, SpecialColoursSetOnlyWhatTheShaderDeclares) {
    Special("Glow", Template("Glow", litShader));
    Special("Flat", Template("Flat", plainShader));
    game::AmbianceDef* theme = Theme("Neon");
    // The emission goes above 1 and is expected back unclamped. The id is left blank here and
    // filled in for each copy below.
    const game::SpecialColorDef paint{"", Color(1, 0, 0, 1), Color(0, 0.2f, 0, 0), Color(2, 2, 0, 1), {}};
    for (const char* id : {"Glow", "Flat"}) {
        theme->specialColors.push_back(paint);
        theme->specialColors.back().id = id;
    }
    ambiances.ambiances = {theme};
    MakeController();

    const engine::Material& glow = *controller->GetSpecialMat("Glow");
    EXPECT_EQ(glow.color(), paint.color);
    EXPECT_EQ(glow.GetColor("_TintColor"), paint.color);
    EXPECT_EQ(glow.GetColor("_ColorAdd"), paint.colorAdd);
    EXPECT_EQ(glow.GetColor("_EmissionColor"), paint.colorEmission);
    EXPECT_TRUE(glow.IsKeywordEnabled("_EMISSION"));

    const engine::Material& flat = *controller->GetSpecialMat("Flat");
    EXPECT_EQ(flat.color(), paint.color);
    // Only receives the output of TryGetColor; the test looks at the returned false.
    Color unused;
    for (const char* property : {"_TintColor", "_ColorAdd", "_EmissionColor"}) {
        EXPECT_FALSE(flat.TryGetColor(property, unused)) << property;
    }
    EXPECT_FALSE(flat.IsKeywordEnabled("_EMISSION"));
}

TEST_F(AmbianceControllerTest, AThemeWithoutTextureBringsBackTheTemplatesOne) {
    engine::Material* stone = Template("Stone", litShader);
    engine::Texture* original = Picture();
    engine::Texture* snow = Picture();
    // Set before the controller wakes, so that the template already holds the texture to be
    // restored later.
    stone->SetMainTexture(original);
    Special("Ground", stone);
    game::AmbianceDef* winter = Theme("Winter");
    winter->specialColors = {{"Ground", Color::white(), {}, {}, snow}};
    game::AmbianceDef* summer = Theme("Summer");
    // An entry with no texture means the template's own texture, not whatever the previous theme
    // left there; otherwise the snow would stay on in summer.
    summer->specialColors = {{"Ground", Color::white(), {}, {}, {}}};
    ambiances.ambiances = {winter, summer};
    MakeController();
    EXPECT_EQ(controller->GetSpecialMat("Ground")->mainTexture(), snow);

    SetPlayerLevel(1);
    core->onLevelStarted.Invoke();
    EXPECT_EQ(controller->GetSpecialMat("Ground")->mainTexture(), original);
}

TEST_F(AmbianceControllerTest, UnlistedSpecialsKeepWhatThePreviousThemeGaveThem) {
    Special("Rock", Template("Rock", litShader));
    game::AmbianceDef* red = Theme("Red");
    red->specialColors = {{"Rock", Color::red(), {}, {}, {}}};
    // Bare has no entry for Rock at all. Unlike an entry without a texture, this leaves the
    // material untouched, so its look depends on the theme shown before.
    ambiances.ambiances = {red, Theme("Bare")};
    MakeController();
    SetPlayerLevel(1);
    core->onLevelStarted.Invoke();
    EXPECT_EQ(controller->GetSpecialMat("Rock")->color(), Color::red());
}

TEST_F(AmbianceControllerTest, AnUndefinedSpecialIsReportedAndTheOthersStillApplied) {
    Special("Rock", Template("Rock", litShader));
    game::AmbianceDef* theme = Theme("Cave");
    // The unknown id comes first, so the blue Rock shows that the remaining entries are still
    // handled after the report.
    theme->specialColors = {{"Moss", Color::green(), {}, {}, {}}, {"Rock", Color::blue(), {}, {}, {}}};
    ambiances.ambiances = {theme};
    // The capture must exist before MakeController, since the first theme is applied, and its
    // errors logged, during waking.
    engine::LogCapture log;
    MakeController();
    EXPECT_TRUE(log.Contains("Ambiance Cave is trying to set undefined special material Moss. Please check ambiance "
                             "or define it in AmbianceController "));
    EXPECT_EQ(controller->GetSpecialMat("Rock")->color(), Color::blue());
}

TEST_F(AmbianceControllerTest, AnEmptyThemeListIsReportedAndTheLookLeftAlone) {
    // A colour that no theme sets here, so finding it again shows that the fog was not written.
    RenderSettings::fogColor = Color::magenta();
    engine::LogCapture log;
    MakeController();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AmbianceController has no ambiance to show: the ambiance list is empty"});
    EXPECT_EQ(RenderSettings::fogColor, Color::magenta());
    EXPECT_FALSE(controller->CurrentAmbiance);
    EXPECT_EQ(changes, 0);
}

TEST_F(AmbianceControllerTest, WithoutAppOrSkyItReportsThemAndStillShowsTheFirstTheme) {
    game::AmbianceDef* theme = Theme("Lone", 0.4f);
    ambiances.ambiances = {theme, Theme("Second")};
    // Level 1 would select Second if it could be read; without an app the controller falls back to
    // the first theme.
    SetPlayerLevel(1);
    engine::LogCapture log;
    MakeController([](game::AmbianceController& c) {
        c.app = nullptr;
        c.skyMatRef = nullptr;
    });
    // The whole list is compared, so the order counts too: the sky is reported before the app, and
    // no other error may appear.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "AmbianceController has no skyMatRef: the scene's sky is left as it is",
                  "AmbianceController has no app with a core game: themes will not follow levels or fire mode"}));
    EXPECT_FALSE(controller->SkyMat);
    EXPECT_EQ(controller->CurrentAmbiance.get(), theme);
    EXPECT_EQ(RenderSettings::fogColor, theme->fogColor);
}

}  // namespace
}  // namespace ambiancetest
