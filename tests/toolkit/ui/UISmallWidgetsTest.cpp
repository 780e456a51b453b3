/*
 * Checks three small components: one shows a picture while a toggle is off, one copies sorting
 * settings to a mesh renderer, and one places a best score panel and fills its counter. The first
 * two take up their settings when their object is activated, so the tests wire them on inactive
 * objects. Later changes arrive through SetIsOn, Apply or Setup, and the results are read without
 * ticking a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "toolkit/ui/SortingLayer.h"
#include "toolkit/ui/UIBestScorePanel.h"
#include "toolkit/ui/UIToggleOffGraphic.h"

namespace {

TEST(UIToggleOffGraphicTest, TheOffPictureShowsExactlyWhileTheToggleIsOff) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Sound");
    go->SetActive(false);
    auto* toggle = go->AddComponent<engine::Toggle>();
    // Written directly while the object is inactive, so the picture has to pick up the starting
    // state on activation, not from a change event.
    toggle->isOn = false;
    auto* cross = world.CreateGameObject("Cross", &go->transform())->AddComponent<engine::Image>();
    go->AddComponent<toolkit::UIToggleOffGraphic>()->offGraphic.Reset(cross);
    go->SetActive(true);
    EXPECT_TRUE(cross->gameObject().activeSelf());

    // The picture must follow the change during this call, as no frame runs before the check.
    toggle->SetIsOn(true);
    EXPECT_FALSE(cross->gameObject().activeSelf());
    toggle->SetIsOn(false);
    EXPECT_TRUE(cross->gameObject().activeSelf());
}

TEST(UIToggleOffGraphicTest, WithoutAToggleItSaysSo) {
    engine::World world;
    // Must exist before the component is added, because the message is logged while AddComponent
    // runs.
    engine::LogCapture capture;
    world.CreateGameObject("Lonely")->AddComponent<toolkit::UIToggleOffGraphic>();
    EXPECT_TRUE(capture.Contains("UIToggleOffGraphic Lonely: no Toggle on the object"));
}

TEST(SortingLayerTest, AppliesToTheMeshRendererAtCreationAndOnDemand) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Piece");
    // Name and order are set before the component awakes, as they would be in a loaded scene.
    go->SetActive(false);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* sorting = go->AddComponent<toolkit::SortingLayer>();
    sorting->SortingLayerName = "UI";
    sorting->SortingOrder = 5;
    go->SetActive(true);
    EXPECT_EQ(renderer->sortingLayerName, "UI");
    EXPECT_EQ(renderer->sortingOrder, 5);

    sorting->SortingOrder = -2;
    // Copies the changed order at once; negative orders pass through unchanged.
    sorting->Apply();
    EXPECT_EQ(renderer->sortingOrder, -2);
}

TEST(UIBestScorePanelTest, SetupPlacesThePanelAndShowsTheScoreAtOnce) {
    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Best");
    auto* shown = go->AddComponent<engine::Text>();
    auto* counter = go->AddComponent<toolkit::UIIncrementableCounter>();
    counter->text.Reset(go->AddComponent<toolkit::TextWrapper>());
    auto* panel = go->AddComponent<toolkit::UIBestScorePanel>();
    panel->scoreCounter.Reset(counter);

    panel->Setup({1, 2, 30}, 420);
    EXPECT_EQ(go->transform().position(), (engine::Vector3{1, 2, 30}));
    // No frame has run since Setup, so the score is shown directly instead of counting up to it.
    EXPECT_EQ(shown->text, "420");
    // The target has to match as well, or the following frames would move the number away from
    // 420.
    EXPECT_EQ(counter->targetValue, 420);
}

}  // namespace
