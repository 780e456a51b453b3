#pragma once
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/platform/inputscript/InputScriptPlayer.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "toolkit/ab/ToolkitABCohortProvider.h"

namespace scenario {

// The shipped game scene from a first launch, played headless through input scripts: the same
// touches a tester's --input-script file gives, at the phone size a screenshot would have.
class GameScreensFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        engine::Input::Reset();
        engine::Screen::SetResolution(540, 960);
        engine::LaunchOptions::seed = 1;
        engine::Random::InitState(1);
        db.SetRoot(GOBBLER_ASSETS_DIR);
        db.Clear();
        ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
        ASSERT_TRUE(db.errors().empty()) << db.errors().front();
        // The cohort draw has its own clock-seeded source: fixed so the same variant plays every run.
        world.FindObjectOfType<toolkit::ToolkitABCohortProvider>()->random = engine::Prng(7);
        app = world.FindObjectOfType<game::AppController>();
        core = world.FindObjectOfType<game::CoreController>();
        ASSERT_TRUE(app && core);
    }
    void TearDown() override {
        engine::LaunchOptions::seed.reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Application::ResetForTests();
        db.Clear();
    }

    // Plays `script` to its end; a failed line fails the test with the player's message.
    void Play(const std::string& script, int maxFrames = 60 * 60) {
        engine::InputScriptPlayer player(engine::ParseInputScript(script, "script"), false);
        for (int frame = 0; frame < maxFrames && player.playing(); ++frame) {
            player.BeforeFrame(world, kFrame);
            if (player.failed()) break;
            world.Tick(kFrame);
        }
        ASSERT_FALSE(player.failed()) << player.error();
        ASSERT_FALSE(player.playing()) << "the script did not end within " << maxFrames << " frames";
    }
    // Frames until `done` holds, at most `maxFrames`; whether it came.
    template <class Done>
    bool FramesUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) world.Tick(kFrame);
        return done();
    }
    bool Active(const std::string& path) {
        const engine::GameObject* object = engine::FindObjectByPath(world, path);
        return object && object->activeInHierarchy();
    }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* object = engine::FindObjectByPath(world, path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The saved record as the game wrote it.
    nlohmann::json Record() const {
        return nlohmann::json::parse(platform_test::ReadSavedFile(dir.path() / "savedData.json"));
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    game::AppController* app = nullptr;
    game::CoreController* core = nullptr;
};

}  // namespace scenario
