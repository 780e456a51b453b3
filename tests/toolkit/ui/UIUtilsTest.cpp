/*
 * Checks two ways of relating the UI to the screen and the world: whether a touch point is taken
 * by the UI, and where an element must sit to cover a world point. Touch points are in pixels of a
 * 540 x 960 screen, while element sizes and positions are in canvas units, two to a pixel. The
 * aligners build on the same placement and add when it happens: on the first frame, on each frame
 * or on request.
 */
#include "toolkit/ui/UIUtils.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestScene.h"
#include "toolkit/ui/UIAlignToWorldPosition.h"
#include "toolkit/ui/UIAlignToWorldTarget.h"
#include "toolkit/ui/UIInputBlocker.h"
#include "toolkit/ui/UITouchable.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using toolkit::UIUtils;

TEST(UIUtilsInputTest, OnlyButtonsAndBlockersTakeTheTouchFromTheGame) {
    ui_test::UiTestScene scene;
    // The middle of the screen in pixels, where the images added below are centred.
    const Vector2 centre{270, 480};
    EXPECT_FALSE(UIUtils::IsInputBlocked(centre)) << "an empty canvas";

    // 600 units are 300 pixels, so the backdrop covers x from 120 to 420.
    engine::GameObject* backdrop = &scene.AddImage("Backdrop", nullptr, {600, 600})->gameObject();
    EXPECT_FALSE(UIUtils::IsInputBlocked(centre)) << "a plain image";

    // Topmost first: a plain image over a button still lets the button below block.
    engine::GameObject* button = &scene.AddImage("Button", nullptr, {200, 200})->gameObject();
    button->AddComponent<engine::Button>();
    scene.AddImage("Label", button, {100, 100});
    EXPECT_TRUE(UIUtils::IsInputBlocked(centre));
    // The button covers x from 220 to 320, so 370 misses it but still hits the backdrop.
    EXPECT_FALSE(UIUtils::IsInputBlocked({270 + 100, 480})) << "beside the button, over the backdrop only";

    backdrop->AddComponent<toolkit::UIInputBlocker>();
    // The same point as before: only the blocker added to the backdrop changes the answer.
    EXPECT_TRUE(UIUtils::IsInputBlocked({270 + 100, 480}));

    // 100 pixels high, 30 to 130 above the bottom of the screen.
    scene.Add("Catcher", nullptr, {1080, 200}, {0, -800})->AddComponent<toolkit::UITouchable>()->gameObject().AddComponent<toolkit::UIInputBlocker>();
    EXPECT_FALSE(UIUtils::IsInputBlocked({270, 10}));
    // The backdrop ends at y 330, far above this point, so only the catcher can block here.
    EXPECT_TRUE(UIUtils::IsInputBlocked({270, 80})) << "an invisible catcher blocks too";
}

TEST(UIUtilsInputTest, AWorldWithoutUIBlocksNothing) {
    engine::World world;
    EXPECT_FALSE(UIUtils::IsInputBlocked({10, 10}));
}

// A camera at the origin looking along +z over the 540 x 960 test screen, whose canvas is
// 1080 x 1920 units.
class UIAlignTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = scene.world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        element = scene.Add("Marker", nullptr, {50, 50})->GetComponent<engine::RectTransform>();
        // An offset that matches no expected result, so an element left alone can be told from one
        // placed at the centre.
        element->SetAnchoredPosition({11, 22});
    }
    Vector2 Placed() const { return element->anchoredPosition(); }

    ui_test::UiTestScene scene;
    engine::Camera* camera = nullptr;
    engine::RectTransform* element = nullptr;
};

TEST_F(UIAlignTest, APointAheadLandsWhereTheCameraSeesIt) {
    UIUtils::AlignToWorldPosition({0, 0, 10}, element);
    EXPECT_NEAR(Placed().x, 0, 1e-3f);
    EXPECT_NEAR(Placed().y, 0, 1e-3f);

    const Vector3 aside = camera->ViewportToWorldPoint({0.75f, 0.25f, 10});
    UIUtils::AlignToWorldPosition(aside, element);
    // Positions count from the centre of the canvas: 0.75 across is 0.25 * 1080 = 270 to the
    // right, and 0.25 up is 480 below the middle.
    EXPECT_NEAR(Placed().x, 0.25f * 1080, 0.05f);
    EXPECT_NEAR(Placed().y, -0.25f * 1920, 0.05f);
}

TEST_F(UIAlignTest, APointBehindTheCameraLeavesTheElementAlone) {
    // Dividing by the negative depth would project this point to the middle of the screen, so it
    // has to be left out and not placed at (0, 0).
    UIUtils::AlignToWorldPosition({0, 0, -10}, element);
    EXPECT_EQ(Placed(), (Vector2{11, 22}));
}

TEST_F(UIAlignTest, AlignersPlaceOnTheirFirstFrameAndFollowOnlyWhenAsked) {
    engine::GameObject* creature = scene.world.CreateGameObject("Creature");
    creature->transform().localPosition = camera->ViewportToWorldPoint({0.75f, 0.5f, 10});
    auto* follower = element->gameObject().AddComponent<toolkit::UIAlignToWorldTarget>();
    follower->target.Reset(&creature->transform());
    // Set for the follower only; the fixed aligner below keeps its default and places itself once.
    follower->keepAligned = true;

    engine::GameObject* fixedObject = scene.Add("Fixed", nullptr, {50, 50});
    auto* fixed = fixedObject->AddComponent<toolkit::UIAlignToWorldPosition>();
    fixed->targetPosition = camera->ViewportToWorldPoint({0.25f, 0.5f, 10});
    scene.world.Tick(1.0f / 60);
    EXPECT_NEAR(Placed().x, 270, 0.05f);
    // 0.25 across is a quarter of the canvas left of the centre: -0.25 * 1080 = -270.
    EXPECT_NEAR(fixedObject->GetComponent<engine::RectTransform>()->anchoredPosition().x, -270, 0.05f);

    // Both targets move to the middle of the view, so after the next frame only an aligner that
    // keeps following reads 0.
    creature->transform().localPosition = {0, 0, 10};
    fixed->targetPosition = {0, 0, 10};
    scene.world.Tick(1.0f / 60);
    EXPECT_NEAR(Placed().x, 0, 0.05f) << "keeps following";
    EXPECT_NEAR(fixedObject->GetComponent<engine::RectTransform>()->anchoredPosition().x, -270, 0.05f)
        << "aligned once only";
    // Places the element within the call, with no frame in between, even though its one automatic
    // placement is already done.
    fixed->AlignNow();
    EXPECT_NEAR(fixedObject->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0, 0.05f);
}

}  // namespace
