/*
 * Checks how the camera rig eases towards the creature and how its phases reach the animator. The
 * smoothing step is tested by itself against worked numbers; the other tests tick a world holding
 * a rig, its child camera and a creature it targets. The tree ending comes from a feature switch
 * that the rig takes in on Reset, so a test changes the switch first, then resets, then starts a
 * phase.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/creature/CamController.h"
#include "toolkit/ab/ABFeaturesController.h"
#include "toolkit/ab/ABFeaturesDef.h"

namespace {

using game::CamController;

TEST(CameraSmoothingTest, OneStepMatchesTheSpringWorkedOutByHand) {
    struct Case {
        const char* what;
        // In the last case a smoothing time of 0.0001 s makes the distance limit maxSpeed *
        // 0.0001, so 1e9 leaves the 10 units unclipped where 100 would cut them to 0.01. Then x =
        // 2000, e is about 5.31e-10, t = -20000 and v = 4e8 e = 0.2125.
        float current, target, velocity, smoothTime, maxSpeed, dt;
        float expected, expectedVelocity;
    };
    // e = 1 / (1 + x + 0.48 x^2 + 0.235 x^3) with x = 2 dt / smoothTime.
    const std::vector<Case> cases = {
        // x = 0.2, e = 0.818947: t = -2, v = 4e, result = 10 - 12e
        {"free", 0, 10, 0, 1, 100, 0.1f, 0.172636f, 3.275789f},
        // the distance is limited to maxSpeed * smoothTime = 2: t = -0.4, v = 0.8e, result = 2 - 2.4e
        {"speed limit", 0, 10, 0, 1, 2, 0.1f, 0.034526f, 0.655158f},
        // x = 0.4, e = 0.670313: 10 + 0.486e would pass the target, so it stops on it
        {"no overshoot", 9.99f, 10, 5, 0.5f, 100, 0.1f, 10, 0},
        // a smoothing time of zero counts as 0.0001 s: there in one step
        {"no smoothing time", 0, 10, 0, 0, 1e9f, 0.1f, 10, 0.2125f},
    };
    for (const Case& c : cases) {
        // Smooth reads the velocity and writes the new one back through the same argument, so it
        // gets a copy that can be compared afterwards.
        float velocity = c.velocity;
        const float result = CamController::Smooth(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
        EXPECT_NEAR(result, c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-3f) << c.what;
    }
}

class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/creature");
        db.Clear();
        engine::GameObject* ab = world.CreateGameObject("AB");
        // Kept inactive until the definition is in place, so that the controller does not wake
        // without it.
        ab->SetActive(false);
        features = ab->AddComponent<toolkit::ABFeaturesController>();
        featuresDef.features = {{"TreeEnding", false, {}}};
        features->def = &featuresDef;
        ab->SetActive(true);

        engine::GameObject* rigObject = world.CreateGameObject("Rig");
        // The same order as above: animator, camera, smoothing and culling values are wired before
        // the rig wakes.
        rigObject->SetActive(false);
        anim = rigObject->AddComponent<engine::Animator>();
        anim->runtimeAnimatorController = db.Load<engine::AnimatorController>("anims/CamRig");
        rig = rigObject->AddComponent<CamController>();
        rig->anim = anim;
        rig->cam = world.CreateGameObject("Camera", &rigObject->transform())->AddComponent<engine::Camera>();
        rig->smoothTime = {0.2f, 0.2f, 0.2f};
        rig->maxSpeed = {100, 100, 100};
        rig->nearCullingLayerName = "Water";
        rig->nearCullingDist = 25;
        rigObject->SetActive(true);
        creature = &world.CreateGameObject("Creature")->transform();
        rig->target = creature;
        world.Tick(kFrame);
    }
    // The database is shared by the whole process, so what this fixture loaded is dropped here
    // instead of staying for the next test.
    void TearDown() override { db.Clear(); }

    void SetTreeEnding(bool on) {
        featuresDef.features[0].defaultOn = on;
        // Without this the controller could go on answering with the value it looked up earlier.
        // The rig itself follows only at its next Reset.
        features->ClearCache();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kFrame);
    }
    engine::Vector3 RigPosition() const { return rig->transform().position(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    engine::AssetDatabase& db = engine::AssetDatabase::Get();
    engine::World world;
    toolkit::ABFeaturesDef featuresDef;
    toolkit::ABFeaturesController* features = nullptr;
    engine::Animator* anim = nullptr;
    CamController* rig = nullptr;
    engine::Transform* creature = nullptr;
};

TEST_F(CameraControllerTest, TheRigFollowsEachAxisAndNeverMovesALockedOne) {
    rig->fixedX = true;
    creature->SetPosition({4, 2, 10});
    // Two seconds, ten times the smoothing time of 0.2 s, which brings the remaining distance well
    // under the tolerance of 0.001.
    Frames(120);
    EXPECT_FLOAT_EQ(RigPosition().x, 0);
    EXPECT_NEAR(RigPosition().y, 2, 1e-3f);
    EXPECT_NEAR(RigPosition().z, 10, 1e-3f);
    // Locked while the rig stands at y = 2, so it must stay there: a lock holds the present
    // coordinate and does not return the axis to 0.
    rig->fixedY = true;
    creature->SetPosition({-3, 7, 20});
    Frames(120);
    EXPECT_FLOAT_EQ(RigPosition().x, 0);
    EXPECT_NEAR(RigPosition().y, 2, 1e-3f);
    EXPECT_NEAR(RigPosition().z, 20, 1e-3f);
}

TEST_F(CameraControllerTest, AfterVictoryTheRigStopsOnlyForTheTreeEnding) {
    for (bool treeEnding : {false, true}) {
        SetTreeEnding(treeEnding);
        rig->Reset();
        rig->Victory();
        // Measured anew in each pass, because the first one, without the tree ending, has already
        // carried the rig forward.
        const float before = RigPosition().z;
        creature->SetPosition({0, 0, before + 10});
        // Half a second is 2.5 smoothing times, enough for a following rig to cover most of the 10
        // units, so a threshold of 1 separates moving from standing clearly.
        Frames(30);
        EXPECT_EQ(RigPosition().z > before + 1, !treeEnding) << "tree ending " << treeEnding;
        EXPECT_TRUE(anim->GetBool("Victory"));
        EXPECT_EQ(anim->GetBool("TreeEnding"), treeEnding);
    }
}

TEST_F(CameraControllerTest, ResetClearsThePhasesAndReadsTheTreeEndingAgain) {
    rig->Reset();
    rig->Throwing();
    rig->ThrowEnd();
    rig->Victory();
    // All three flags must be up before the second Reset, or finding them down afterwards would
    // prove nothing.
    EXPECT_TRUE(anim->GetBool("Throwing") && anim->GetBool("ThrowEnd") && anim->GetBool("Victory"));
    SetTreeEnding(true);
    rig->Reset();
    EXPECT_FALSE(anim->GetBool("Throwing") || anim->GetBool("ThrowEnd") || anim->GetBool("Victory"));
    EXPECT_FALSE(rig->victory);
    EXPECT_TRUE(rig->treeEnding);
    EXPECT_TRUE(anim->GetBool("TreeEnding"));
}

TEST_F(CameraControllerTest, ResetDrawsTheNamedLayerOnlyUpClose) {
    rig->Reset();
    // One entry per layer, 32 in all, and only the named layer's differs from 0.
    std::vector<float> expected(32, 0.0f);
    expected[static_cast<size_t>(engine::LayerMask::NameToLayer("Water"))] = 25;
    EXPECT_EQ(rig->cam->layerCullDistances, expected);

    rig->nearCullingLayerName = "Nowhere";
    engine::LogCapture capture;
    rig->Reset();
    EXPECT_TRUE(capture.Contains("CamController: no layer named \"Nowhere\" to draw up close"));
    // The 25 set for "Water" by the earlier Reset is gone too: an unknown name leaves the whole
    // list at 0 and keeps no previous distance.
    EXPECT_EQ(rig->cam->layerCullDistances, std::vector<float>(32, 0.0f));
}

}  // namespace
