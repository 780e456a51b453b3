/*
 * Loads the demo scene from its data file, finds its button and toggle, and taps each of them once
 * through scripted input. It covers the whole chain from scene file to layout, raycast and widget
 * events, so a failure here can come from any of these.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The demo screen written as scene data: it loads cleanly and its widgets answer the pointer.
TEST(UiDemoSceneTest, LoadsFromItsFileAndItsWidgetsAnswerThePointer) {
    // Screen and Input are global, so whatever earlier tests left in them is cleared before the
    // scene loads.
    Screen::Reset();
    Input::Reset();
    AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
    // Earlier tests may have left errors behind; clearing them makes the check after loading speak
    // for this scene alone.
    AssetDatabase::Get().ClearErrors();
    World world;
    ASSERT_FALSE(AssetDatabase::Get().LoadScene("scenes/UiDemo", world).empty());
    // GoogleTest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(AssetDatabase::Get().errors().empty()) << AssetDatabase::Get().errors().front();

    auto* play = world.Find("PlayButton")->GetComponent<Button>();
    auto* toggle = world.FindObjectOfType<Toggle>();
    ASSERT_TRUE(play && toggle);
    ASSERT_TRUE(toggle->graphic) << "the check mark is found by its path";
    int plays = 0;
    play->onClick.AddListener([&plays] { ++plays; });
    world.Tick(1.0f / 60);

    const Vector2 onPlay = play->GetComponent<RectTransform>()->screenRect().center();
    const std::vector<RaycastResult> hits = EventSystem::current()->RaycastAll(onPlay);
    // Hits come front to back: the label is drawn over its button and is met first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "Label");
    EXPECT_EQ(hits[1].gameObject->name, "PlayButton");

    InputScript finger;
    for (Vector2 at : {onPlay, toggle->GetComponent<RectTransform>()->screenRect().center()}) {
        finger.Press(at);
        finger.Release();
        world.Tick(1.0f / 60);
    }
    // Exactly one click shows that the tap on the label reached the button and that the second
    // tap, on the toggle, did not.
    EXPECT_EQ(plays, 1);
    // One tap flips the toggle, so the scene file must have it switched on at the start.
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(toggle->graphic->enabled());
    // Leaves no finger or text in the global input for the next test.
    Input::Reset();
}

}  // namespace
}  // namespace engine
