/*
 * Supplies the shared fixture for the theme tests: a small world with the objects a theme changes,
 * and helpers that create themes, materials and textures and raise the game's events. A test
 * normally prepares its themes and special materials, calls MakeController to wake the controller
 * over them, and then uses SetPlayerLevel or SetOnFire to move on. Objects in the world are held
 * here as plain pointers owned by the world, while themes, material templates and textures are
 * owned by the fixture's vectors.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "game/ambiance/AmbianceController.h"
#include "game/ambiance/AmbianceDef.h"
#include "game/ambiance/AmbiancesDef.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/creature/Eater.h"
#include "game/meta/SavedDataController.h"
#include "game/meta/SavedDataTUType.h"
#include "tests/game/core/StagedCore.h"

namespace ambiancetest {

// The pieces a theme touches, made in code: the sky and special materials with their shaders, the
// background container, the post-processing volume, and an app and core game left asleep (the
// controller only reads their fields and listens to their events). Themes are made with Theme();
// MakeController wakes the controller over them.
class AmbianceScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The render settings are global, so they are reset before and after each test to keep one
        // test's sky and fog out of the next.
        engine::RenderSettings::Reset();
        skyShader.properties = {Declare("_SkyColor1"), Declare("_SkyColor2"), Declare("_SkyColor3"),
                                Declare("_Middle", "Float")};
        litShader.properties = {Declare("_Color"), Declare("_MainTex", "Texture"), Declare("_TintColor"),
                                Declare("_ColorAdd"), Declare("_EmissionColor")};
        litShader.keywords = {"_EMISSION"};
        plainShader.properties = {Declare("_Color"), Declare("_MainTex", "Texture")};
        skyTemplate.name = "Sky";
        skyTemplate.shader = &skyShader;

        engine::GameObject* coreObject = world.CreateGameObject("Core");
        // Switched off before the components are added, so they do not wake. The eater below is a
        // child of this object and stays asleep with it.
        coreObject->SetActive(false);
        core = coreObject->AddComponent<coretest::StagedCore>();
        eater = world.CreateGameObject("Eater", &coreObject->transform())->AddComponent<game::Eater>();
        core->currentEater_ = eater;
        saved = world.CreateGameObject("SavedData")->AddComponent<game::SavedDataController>();
        // Needs `saved`, which is assigned just above.
        SetPlayerLevel(0);
        engine::GameObject* appObject = world.CreateGameObject("App");
        appObject->SetActive(false);
        app = appObject->AddComponent<game::AppController>();
        app->coreGame = core;
        app->savedDataController = saved;
        background = &world.CreateGameObject("Background")->transform();
        // The odd x and z values let a test see that a theme moves only the height.
        background->SetPosition({3, 1, 7});
        volume = world.CreateGameObject("PostProcess")->AddComponent<engine::PostProcessVolume>();
    }
    void TearDown() override { engine::RenderSettings::Reset(); }

    static engine::ShaderProperty Declare(const std::string& name, const std::string& type = "Color") {
        engine::ShaderProperty property;
        property.name = name;
        property.type = type;
        return property;
    }

    // A theme whose every value is derived from `tone`, so two themes never look alike.
    game::AmbianceDef* Theme(const std::string& name, float tone = 0.5f) {
        // Each theme is allocated separately, so the returned pointer stays valid when the vector
        // grows. A tone of 0.8 gives a middle of 0.3 and a waterY of -8; bloom, music and the
        // special lists keep their defaults.
        auto& theme = themes.emplace_back(std::make_unique<game::AmbianceDef>());
        theme->name = name;
        theme->skyColor1 = {tone, 0, 0, 1};
        theme->skyColor2 = {0, tone, 0, 1};
        theme->skyColor3 = {0, 0, tone, 1};
        theme->middle = tone - 0.5f;
        theme->fogColor = {tone, tone, 0, 1};
        theme->waterY = -10 * tone;
        return theme.get();
    }
    engine::Material* Template(const std::string& name, engine::Shader& shader) {
        auto& material = templates.emplace_back(std::make_unique<engine::Material>(&shader));
        material->name = name;
        return material.get();
    }
    engine::Texture* Picture() {
        // A single pixel with all four bytes at 255. Tests tell pictures apart by pointer, as
        // their contents are the same.
        return pictures.emplace_back(std::make_unique<engine::Texture>(1, 1, std::vector<uint8_t>(4, 255))).get();
    }
    // Declares a special material `id` made from `material`.
    void Special(const std::string& id, engine::Material* material) { ambiances.specialsMatRef.push_back({id, material}); }

    void SetPlayerLevel(int32_t level) {
        // A new record replaces the stored one as a whole, so nothing but the level is carried in
        // it. No event is raised; the caller does that.
        game::SavedData record;
        record.inventory.SetCount(game::SavedDataTUType::LEVEL_IDX, level);
        saved->SetSavedData(record);
    }
    void SetOnFire(bool onFire) {
        // The flag is set before the event, because listeners read it while the event is running.
        eater->OnFire = onFire;
        core->onFireChange.Invoke();
    }

    // The controller over the scene's pieces; `adjust` runs before it wakes.
    game::AmbianceController* MakeController(const std::function<void(game::AmbianceController&)>& adjust = {}) {
        engine::GameObject* go = world.CreateGameObject("Ambiance");
        // Kept inactive until all the fields are set, as the controller reads them when it wakes.
        go->SetActive(false);
        controller = go->AddComponent<game::AmbianceController>();
        controller->ambiancesDef = &ambiances;
        controller->skyMatRef = &skyTemplate;
        controller->ppVolume = volume;
        controller->bgCont = background;
        controller->app = app;
        // Added before waking, so the announcement of the first theme is counted as well.
        controller->OnAmbianceChange.AddListener([this] { ++changes; });
        // The default is an empty function, and calling one would throw.
        if (adjust) adjust(*controller);
        go->SetActive(true);
        return controller;
    }

    // Needs a controller with a sky material, so it cannot be used when skyMatRef was cleared.
    engine::Color Sky(const char* property) const { return controller->SkyMat->GetColor(property); }

    engine::World world;
    engine::Shader skyShader;
    engine::Shader litShader;    // declares every property a theme may set
    engine::Shader plainShader;  // main colour and texture only
    engine::Material skyTemplate;
    std::vector<std::unique_ptr<game::AmbianceDef>> themes;
    std::vector<std::unique_ptr<engine::Material>> templates;
    std::vector<std::unique_ptr<engine::Texture>> pictures;
    game::AmbiancesDef ambiances;
    coretest::StagedCore* core = nullptr;
    game::Eater* eater = nullptr;
    game::SavedDataController* saved = nullptr;
    game::AppController* app = nullptr;
    engine::Transform* background = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    game::AmbianceController* controller = nullptr;
    int changes = 0;
};

}  // namespace ambiancetest
