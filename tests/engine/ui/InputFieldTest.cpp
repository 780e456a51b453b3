/*
 * Drives a text field the way a player would, with taps and fed text, and checks focus, editing
 * and the end of an edit. Each tap or piece of typing is followed by one world tick, and the
 * results are read after it. The fixture wires a field to a label and a placeholder and records
 * every finished edit in a list.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/support/FrameSteps.h"

namespace engine {
namespace {

using ui_test::UiTestScene;


class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        field = scene.AddImage("Field", nullptr, {600, 120})->gameObject().AddComponent<InputField>();
        label = scene.Add("Label", &field->gameObject(), {600, 120})->AddComponent<Text>();
        // Both texts cover the whole field, so they are taken out of raycasts to leave the field
        // itself under the finger.
        label->raycastTarget = false;
        hint = scene.Add("Hint", &field->gameObject(), {600, 120})->AddComponent<Text>();
        hint->raycastTarget = false;
        field->textComponent = label;
        field->placeholder = hint;
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    }
    // Press and release are both given before the tick, so a whole tap falls within one frame.
    void Tap(Vector2 at) {
        finger.Press(at);
        finger.Release();
        scene.world.Tick(kFrame);
    }
    void Type(const std::string& typed) {
        Input::FeedText(typed);
        scene.world.Tick(kFrame);
    }

    UiTestScene scene;
    InputScript finger;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndReturnEndsTheEdit) {
    Type("ignored");
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(hint->enabled()) << "the placeholder shows while empty";

    // The middle of the 540 x 960 screen, where the field covers 300 x 60 pixels.
    Tap({270, 480});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current()->selected(), &field->gameObject());
    Type("Zoë");
    // One feed mixes letters and backspaces: the first removes the x, the second the whole
    // two-byte ë, and the exclamation mark then lands after "Zo".
    Type("x\b\b!");
    EXPECT_EQ(field->text, "Zo!");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(label->text.rfind("Zo!", 0), 0u) << "the label shows the text (and maybe the caret)";

    // The line break ends the edit, and the letters after it in the same feed must not reach the
    // text.
    Type("\nafter");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "Zo!");
    EXPECT_EQ(ended, std::vector<std::string>{"Zo!"});
    EXPECT_EQ(label->text, "Zo!");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheLimitCapsTheLetters) {
    field->characterLimit = 3;
    Tap({270, 480});
    Type("abcdé");
    EXPECT_EQ(field->text, "abc");
    // Close to the bottom-left corner, well outside the field, so the press takes the selection
    // away.
    Tap({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    EXPECT_EQ(EventSystem::current()->selected(), nullptr);
}

}  // namespace
}  // namespace engine
