#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/core/InputController.h"
#include "tests/game/core/CoreTestSupport.h"

namespace coretest {

// The input routing with a user interface that takes presses wherever the test says.
class BlockableInput : public game::InputController {
public:
    bool blocked = false;

protected:
    bool IsInputBlocked(engine::Vector2) const override { return blocked; }
};

}  // namespace coretest

namespace {

using engine::Vector2;
using engine::Vector3;

class InputControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();  // 540 x 960
        core = world.CreateGameObject("Core")->AddComponent<coretest::ScriptedCore>();
        input = world.CreateGameObject("Input")->AddComponent<coretest::BlockableInput>();
        input->core = core;
        input->maxDirDistScreenRatioWidth = 0.5f;  // a drag of 270 pixels is one unit
        core->Go();
        core->GS_STARTED.inputMoveAction = [this](Vector3 dir) { moves.push_back(dir); };
    }
    void Frame(float dt = 1.0f / 60.0f) { world.Tick(dt); }

    engine::World world;
    engine::InputScript finger;
    coretest::ScriptedCore* core = nullptr;
    coretest::BlockableInput* input = nullptr;
    std::vector<Vector3> moves;
};

TEST_F(InputControllerTest, APressDragAndReleaseBecomeDownMoveAndUp) {
    finger.Press({100, 200});
    Frame();
    ASSERT_EQ(core->eats.size(), 1u);
    EXPECT_FLOAT_EQ(core->eats[0].z, 0);  // no camera: the touch hits nothing
    EXPECT_TRUE(input->downValid);
    EXPECT_TRUE(moves.empty());  // the press frame does nothing else

    finger.Move({154, 308});
    Frame();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].x, 0.2f);
    EXPECT_FLOAT_EQ(moves[0].y, 0.4f);
    EXPECT_FLOAT_EQ(moves[0].z, 0);

    finger.Release();
    Frame();
    EXPECT_EQ(core->stops, 1);
    EXPECT_FALSE(input->downValid);
}

TEST_F(InputControllerTest, APressTakenByTheInterfaceNeitherShootsNorMovesButItsReleaseStillArrives) {
    input->blocked = true;
    finger.Press({100, 200});
    Frame();
    finger.Move({300, 200});
    Frame();
    EXPECT_TRUE(core->eats.empty());
    EXPECT_TRUE(moves.empty());

    finger.Release();
    Frame();
    EXPECT_EQ(core->stops, 1);
}

TEST_F(InputControllerTest, BothEdgesOfOneFrameReachTheGameInTheOrderTheyHappened) {
    finger.Press({10, 10});
    finger.Release();  // a tap shorter than a frame
    Frame();
    EXPECT_EQ(core->eats.size(), 1u);
    EXPECT_EQ(core->stops, 1);
    EXPECT_FALSE(input->downValid);

    finger.Press({10, 10});
    Frame();
    finger.Release();
    finger.Press({20, 20});  // lifted and pressed again within a frame
    Frame();
    EXPECT_EQ(core->eats.size(), 3u);
    EXPECT_EQ(core->stops, 2);
    EXPECT_TRUE(input->downValid);
}

TEST_F(InputControllerTest, ThePressPassesTheWorldPointTheTouchRayHits) {
    engine::GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();  // at the origin, looking along +z
    engine::GameObject* wall = world.CreateGameObject("Wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<engine::BoxCollider>();
    Frame(0.05f);  // one physics step takes the wall in

    finger.Press({270, 480});  // the screen's centre
    Frame();
    ASSERT_EQ(core->eats.size(), 1u);
    EXPECT_NEAR(core->eats[0].z, 9.5f, 1e-3f);
}

}  // namespace
