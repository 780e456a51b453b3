/*
 * Loads the real game scene from the asset folder and runs it frame by frame, to check that the
 * shipped objects are wired together and not only that each class works alone. Each test has its
 * own world and data folder, so a launch without a saved record is the normal case and a later
 * launch is imitated by writing a record first. Controllers are looked up by type once the scene
 * is loaded. Log captures open before loading, so messages written while the scene wakes are heard
 * too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/core/AppController.h"
#include "game/core/CoreController.h"
#include "game/core/InputController.h"
#include "game/meta/SavedDataController.h"
#include "game/target/ThowTargetTree.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ads/FakeAdsProvider.h"
#include "toolkit/fx/FXCamAnimator.h"
#include "toolkit/pause/PauseController.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

class GameSceneStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::Application::SetPersistentDataPath(dir.path().string());
        db.SetRoot(GOBBLER_ASSETS_DIR);
        // The asset database is a single object shared by the whole process, so it is cleared to
        // keep one test's loads from reaching the next.
        db.Clear();
    }
    void TearDown() override { engine::Application::ResetForTests(); }
    // Advances the world in steps of 1/60 s, so 30 frames make half a second.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Tick(1.0f / 60.0f);
    }

    platform_test::TempDir dir;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
};

TEST_F(GameSceneStartTest, TheGameSceneLoadsCleanlyWithOneOfEachController) {
    // The load is asserted first, since the lookups below make no sense in an empty world. The
    // exact count of one catches a doubled controller as well as a missing one.
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
    EXPECT_EQ(world.FindObjectsOfType<game::CoreController>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::AppController>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::InputController>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<game::SavedDataController>().size(), 1u);
    EXPECT_NE(toolkit::PoolsManager::Instance(), nullptr);
    ASSERT_NE(toolkit::ABFeaturesController::Instance(), nullptr);
    EXPECT_TRUE(toolkit::ABFeaturesController::Instance()->def);
}

TEST_F(GameSceneStartTest, AFirstLaunchCreatesTheRecordSettlesTheCohortAndReachesWarmUp) {
    engine::LogCapture capture;
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    Run(10);

    auto* core = world.FindObjectOfType<game::CoreController>();
    EXPECT_EQ(core->CurrentState(), &core->GS_WARMUP);
    EXPECT_TRUE(capture.Contains("Warm-up of level index 0"));
    const std::string record = platform_test::ReadSavedFile(dir.path() / "savedData.json");
    auto* saved = world.FindObjectOfType<game::SavedDataController>();
    // The test does not expect a particular cohort. It takes the one that was settled and checks
    // that the file and the log name the same one.
    const std::string cohort = saved->SavedData().abCohort;
    EXPECT_FALSE(cohort.empty());
    EXPECT_NE(record.find(R"("abCohort":")" + cohort + "\""), std::string::npos);
    EXPECT_TRUE(capture.Contains("Ab cohort is " + cohort));
}

TEST_F(GameSceneStartTest, ALaterLaunchKeepsTheStoredCohortAndLevel) {
    // The record has to be in place before the scene loads. Its cohort must be kept instead of a
    // new one being settled, and the stored 6 must come back as the level index.
    platform_test::PutSavedFile(dir.path() / "savedData.json",
                             R"({"inventory":{"keys":[{"type":11,"id":""}],"values":[6]},"abCohort":"NewEnviro"})");
    engine::LogCapture capture;
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    Run(2);
    EXPECT_TRUE(capture.Contains("Ab cohort is NewEnviro"));
    EXPECT_EQ(world.FindObjectOfType<game::CoreController>()->LevelIdx(), 6);
    EXPECT_TRUE(capture.Contains("Warm-up of level index 6"));
}

TEST_F(GameSceneStartTest, ATreeHitShakesTheMainCameraOfTheShippedScene) {
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    Run(2);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* fx = camera->GetComponent<toolkit::FXCamAnimator>();
    ASSERT_NE(fx, nullptr);
    ASSERT_TRUE(fx->animator);
    const engine::Transform& shake = fx->animator->transform();
    // The animation moves this transform and not the camera itself, so the camera must hang below
    // it or the shake would not be seen.
    ASSERT_TRUE(camera->transform().IsChildOf(shake));

    const engine::GameObject* zone = db.LoadPrefab("zones/TreeEnd");
    ASSERT_NE(zone, nullptr);
    auto* tree = world.Instantiate(*zone)->GetComponentInChildren<game::ThowTargetTree>();
    ASSERT_NE(tree, nullptr);
    // The tree comes from a separate prefab that was instantiated after the scene, yet it has to
    // end up with the scene's own camera animator.
    EXPECT_EQ(tree->camAnim.get(), fx);
    tree->Init(4);
    tree->OnHit();
    // Three frames are 0.05 s, early enough to find the shake still under way and the camera's
    // parent clearly off its rest position.
    Run(3);
    EXPECT_TRUE(fx->animator->IsInState("Shake"));
    EXPECT_GT(shake.localPosition.magnitude(), 0.05f);  // the camera rides on it
    Run(30);  // half a second later the kick has died out
    EXPECT_TRUE(fx->animator->IsInState("Still"));
    // The transform has to come back to its rest position, or hits would leave the camera
    // displaced.
    EXPECT_EQ(shake.localPosition, engine::Vector3::zero());
    EXPECT_TRUE(db.errors().empty()) << db.errors().front();
}

TEST_F(GameSceneStartTest, ALevelInPlayPausesWhenTheShippedGameIsSentAway) {
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    Run(2);
    auto* app = world.FindObjectOfType<game::AppController>();
    auto* pause = world.FindObjectOfType<toolkit::PauseController>();
    ASSERT_TRUE(app && pause);
    // Going away pauses only while a game runs, so the level is started before the application is
    // sent off.
    app->Go();
    Run(1);
    world.SendApplicationPause(true);
    // Pause and clock are checked with no frame in between, so both must change within the call
    // itself.
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(engine::Time::timeScale, 0);
    world.SendApplicationPause(false);
    EXPECT_FALSE(pause->Paused());
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(GameSceneStartTest, TheShippedFakeAdsProviderIsReadyWithItsTwoScenePanels) {
    ASSERT_FALSE(db.LoadScene("scenes/Game", world).empty());
    Run(2);
    auto* provider = world.FindObjectOfType<toolkit::FakeAdsProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_TRUE(provider->InterstitialReady());
    EXPECT_TRUE(provider->RewardedReady());
    // Two separate panels are required; one object wired into both fields would otherwise pass the
    // readiness checks.
    EXPECT_NE(provider->fakeVideoAdObj.get(), provider->fakeRewardedVideoAdObj.get());
    // Both panels must start hidden, so no advert covers the game at launch, and each needs its
    // own button and gauge references set in the scene.
    for (const auto* panel : {provider->fakeVideoAdObj.get(), provider->fakeRewardedVideoAdObj.get()}) {
        EXPECT_FALSE(panel->gameObject().activeSelf()) << panel->gameObject().name;
        EXPECT_TRUE(panel->finishButton && panel->gaugeImage) << panel->gameObject().name;
    }
}

}  // namespace
