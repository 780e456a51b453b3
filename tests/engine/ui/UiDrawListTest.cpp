/*
 * Builds draw lists from small scenes and checks the geometry, colours and batches that come out.
 * Partly filled images are judged by the total area of their triangles and by where that area
 * lies, so the tests do not depend on how a shape is cut up. The other tests read vertex colours
 * and batch boundaries directly.
 */
#include "engine/ui/UiDrawList.h"

#include <cmath>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"

namespace engine {
namespace {

using ui_test::UiTestScene;

// Half the absolute cross product of two edges is a triangle's area, whichever way it winds.
// Overlapping triangles count twice, so a fill that covers a spot two times shows up as too large.
float Area(const UiDrawList& list) {
    float area = 0;
    for (const auto& batch : list.batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vector2 a = batch.vertices[batch.indices[i]].position;
            const Vector2 b = batch.vertices[batch.indices[i + 1]].position;
            const Vector2 c = batch.vertices[batch.indices[i + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    }
    return area;
}

// The mean position of the drawn area, weighting each triangle by its area.
Vector2 Centroid(const UiDrawList& list) {
    Vector2 sum;
    float total = 0;
    for (const auto& batch : list.batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vector2 a = batch.vertices[batch.indices[i]].position;
            const Vector2 b = batch.vertices[batch.indices[i + 1]].position;
            const Vector2 c = batch.vertices[batch.indices[i + 2]].position;
            const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            // A triangle's own centroid is the mean of its corners; weighting it by area keeps
            // many thin slices from pulling the result towards them.
            sum += (a + b + c) / 3.0f * area;
            total += area;
        }
    }
    // An empty list has no area to divide by and gives the zero vector.
    return total > 0 ? sum / total : Vector2{};
}

TEST(UiDrawListTest, FilledImagesCoverTheirShareOfTheRectangleFromTheirOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        int32_t origin;
        bool clockwise;
        float amount;
        // Only the signs matter: 0 means centred on that axis. A clockwise quarter from the top
        // covers the upper right, so it leans to +x and +y.
        Vector2 centroidSide;  // which way from the rectangle's centre the drawn part leans
    };
    const Case cases[] = {
        {"bar from the left", FillMethod::Horizontal, 0, true, 0.25f, {-1, 0}},
        {"bar from the right", FillMethod::Horizontal, 1, true, 0.25f, {1, 0}},
        {"bar from the bottom", FillMethod::Vertical, 0, true, 0.4f, {0, -1}},
        {"bar from the top", FillMethod::Vertical, 1, true, 0.4f, {0, 1}},
        {"quarter pie from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, {1, 1}},
        {"quarter pie from the top, anticlockwise", FillMethod::Radial360, 2, false, 0.25f, {-1, 1}},
        {"half pie from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.5f, {-1, 0}},
        // Eighths, because the sweep is even in angle, not in area, between the corners.
        {"three eighths from the right", FillMethod::Radial360, 1, true, 0.375f, {1, -1}},
        {"full pie", FillMethod::Radial360, 0, true, 1.0f, {0, 0}},
        {"empty", FillMethod::Radial360, 0, true, 0.0f, {0, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene, so the list holds this one image and nothing else.
        UiTestScene scene;
        Image* image = scene.AddImage("Fill", nullptr, {400, 200});
        image->imageType = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        const UiDrawList list = ui_test::BuildDrawList(scene);
        const Rect r = image->rectTransform()->screenRect();
        // The image is 200 x 100 pixels on screen, 20000 in area, so a quarter must cover 5000 and
        // three eighths 7500.
        EXPECT_NEAR(Area(list), r.width * r.height * c.amount, 0.5f) << c.name;
        // With nothing drawn the centroid is only the zero vector, which would look like a strong
        // lean to the bottom left.
        if (c.amount <= 0) continue;
        const Vector2 lean = Centroid(list) - r.center();
        for (int axis = 0; axis < 2; ++axis) {
            if (c.centroidSide[axis] == 0) {
                EXPECT_NEAR(lean[axis], 0, 0.5f) << c.name << " axis " << axis;
            } else {
                // Multiplying by the expected sign makes a lean to the right side positive. A
                // quarter bar from the left has its middle at 25 of 200 pixels, 75 left of the
                // centre, and -75 * -1 passes.
                EXPECT_GT(lean[axis] * c.centroidSide[axis], 1.0f) << c.name << " axis " << axis;
            }
        }
    }
}

TEST(UiDrawListTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
    UiTestScene scene;
    GameObject* outer = scene.Add("Outer", nullptr, {400, 400});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = scene.Add("Inner", outer, {400, 400});
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = scene.AddImage("Image", inner, {100, 100});
    image->color = {1, 0, 0, 0.8f};

    const UiDrawList list = ui_test::BuildDrawList(scene);
    ASSERT_EQ(list.batches().size(), 1u);
    // The image's own 0.8 is halved by each of the two groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(list.batches()[0].vertices[0].color.a, 0.2f);

    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    // The inner group now shuts out the outer one but still applies its own half, which gives 0.4.
    EXPECT_FLOAT_EQ(ui_test::BuildDrawList(scene).batches()[0].vertices[0].color.a, 0.4f);
    outer->GetComponent<CanvasGroup>()->alpha = 0;
    // The inner group must listen to its parent again, or the outer alpha of 0 would not reach the
    // image.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = false;
    EXPECT_EQ(ui_test::BuildDrawList(scene).triangleCount(), 0u) << "a fully faded tree draws nothing";
}

// C uses no texture, like A and B, but may not join their batch: it would then be painted before
// the label that comes ahead of it in the hierarchy.
TEST(UiDrawListTest, PaintsInHierarchyOrderAndBatchesOnlyNeighboursOfOneTexture) {
    UiTestScene scene;
    scene.AddImage("A", nullptr, {100, 100})->color = Color::red();
    scene.AddImage("B", nullptr, {100, 100})->color = Color::green();
    scene.Add("Label", nullptr, {400, 100})->AddComponent<Text>()->text = "Hi";
    scene.AddImage("C", nullptr, {100, 100})->color = Color::blue();
    const UiDrawList list = ui_test::BuildDrawList(scene);
    ASSERT_EQ(list.batches().size(), 3u) << "plain, letters, plain";
    // A and B share this batch, and their order shows in it: the first vertex belongs to A and the
    // last to B.
    EXPECT_EQ(list.batches()[0].vertices.front().color, Color::red());
    EXPECT_EQ(list.batches()[0].vertices.back().color, Color::green());
    EXPECT_NE(list.batches()[1].texture, nullptr);
    // Each letter is a quad of two triangles, six indices, so two letters make 12.
    EXPECT_EQ(list.batches()[1].indices.size(), 12u) << "two letters";
    EXPECT_EQ(list.batches()[2].vertices.front().color, Color::blue());
}

}  // namespace
}  // namespace engine
