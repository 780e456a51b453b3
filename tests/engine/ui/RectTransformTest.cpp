/*
 * Checks how the canvas scales to the screen and how anchors, pivot, size and position become a
 * rectangle in pixels. The reference is 1080 x 1920 units and most tests use a 540 x 960 screen,
 * so one unit is half a pixel there, with the origin at the bottom left and y pointing up.
 * Rectangles are read right after a property changes, with no tick between.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace engine {
namespace {

using ui_test::UiTestScene;

::testing::AssertionResult Near(Rect actual, Rect expected) {
    // A hundredth of a pixel absorbs float rounding, and a failure prints the actual rectangle.
    const float e = 0.01f;
    if (std::fabs(actual.x - expected.x) < e && std::fabs(actual.y - expected.y) < e &&
        std::fabs(actual.width - expected.width) < e && std::fabs(actual.height - expected.height) < e) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                         << actual.height << ")";
}

// On 1080 x 960 the width ratio is 1 and the height ratio 0.5. Halfway between them is the square
// root of 1 * 0.5, about 0.7071, where a plain average would give 0.75.
TEST(CanvasScaleTest, ReferenceResolutionScalesByWidthHeightOrABlend) {
    struct Case {
        int width, height;
        float match;
        float expected;
    };
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f},     // same shape as the reference: every match agrees
        {540, 960, 1.0f, 0.5f},
        {1080, 960, 0.0f, 1.0f},    // twice as wide as tall for its height
        {1080, 960, 1.0f, 0.5f},
        {1080, 960, 0.5f, 0.7071f}, // the blend is geometric
    };
    // All cases share one scene, so the factor must follow each new resolution and match value.
    UiTestScene scene;
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        scene.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scene.canvas->scaleFactor(), c.expected, 1e-3f) << c.width << "x" << c.height << " match " << c.match;
    }
    scene.canvas->referenceResolution = {0, 0};
    EXPECT_EQ(scene.canvas->scaleFactor(), 1.0f) << "no reference: one unit per pixel";
}

// Size is added to the span between the anchors: stretched across 1080 units with -100 leaves 980,
// or 490 pixels. Position moves the pivot away from the anchor: the moved box has its centre at
// 270 + 50 and 480 - 100, so its 100 x 50 pixels start at 270, 355. The strip hangs by its top
// edge at 960 - 50 = 910 and starts 150 lower, at 760.
TEST(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangleOnScreen) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
        Rect expectedScreen;  // pixels; the canvas is 1080 x 1920 units on 540 x 960 pixels
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {220, 455, 100, 50}},
        {"centred and moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {100, -200}, {270, 355, 100, 50}},
        {"bottom-left corner, pivot at its own corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 40}, {10, 20, 100, 50}},
        {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {0, 0}, {440, 910, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}, {25, 50, 490, 860}},
        {"a strip across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, -100}, {0, 760, 540, 150}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps earlier boxes and their settings out of the next one.
        UiTestScene scene;
        GameObject* go = scene.Add("Box", nullptr, c.sizeDelta, c.position);
        auto* rt = go->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        EXPECT_TRUE(Near(rt->screenRect(), c.expectedScreen)) << c.name;
    }
}

TEST(RectTransformTest, ChildrenLayOutInsideTheirParentAndFollowItsScale) {
    UiTestScene scene;
    GameObject* panel = scene.Add("Panel", nullptr, {400, 400}, {200, 0});
    GameObject* corner = scene.Add("Corner", panel, {100, 100}, {0, 0}, {1, 0});
    corner->GetComponent<RectTransform>()->pivot = {1, 0};
    // The panel spans 270 to 470 across and 380 to 580 up. The child's bottom-right pivot sits on
    // the panel's bottom-right corner, 470, 380, and its 50 pixels reach back to 420.
    EXPECT_TRUE(Near(corner->GetComponent<RectTransform>()->screenRect(), {420, 380, 50, 50}));

    // A pop animation scales the panel about its pivot: the child shrinks and moves in with it.
    panel->transform().localScale = {0.5f, 0.5f, 1};
    // The panel's centre stays at 370, 480 while its sides halve to 100. Its corner moves to 420,
    // 430, and the child, now 25 pixels wide, starts at 395.
    EXPECT_TRUE(Near(panel->GetComponent<RectTransform>()->screenRect(), {320, 430, 100, 100}));
    EXPECT_TRUE(Near(corner->GetComponent<RectTransform>()->screenRect(), {395, 430, 25, 25}));
}

// Written from one side and read from the other, both ways round, so the two cannot drift apart as
// separate copies.
TEST(RectTransformTest, AnchoredPositionIsTheTransformsLocalPosition) {
    UiTestScene scene;
    GameObject* go = scene.Add("Box", nullptr, {100, 100});
    auto* rt = go->GetComponent<RectTransform>();
    rt->SetAnchoredPosition({30, -40});
    EXPECT_EQ(go->transform().localPosition, Vector3(30, -40, 0));
    go->transform().localPosition = {-10, 5, 0};
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, 5));
}

TEST(RectTransformTest, TheCanvasCoversTheScreenInItsOwnUnits) {
    UiTestScene scene;
    auto* rt = scene.canvasObject->GetComponent<RectTransform>();
    // Local rectangles are measured from the pivot, here the centre, so the canvas starts at minus
    // half its size.
    EXPECT_TRUE(Near(rt->rect(), {-540, -960, 1080, 1920}));
    EXPECT_TRUE(Near(rt->screenRect(), {0, 0, 540, 960}));
}

}  // namespace
}  // namespace engine
