/*
 * Plays scripted touches into a small UI scene and checks what is hit, what is clicked and how the
 * controls respond. A touch is queued in an InputScript and takes effect in a following world
 * Tick, where the event system finds the topmost target and the click reaches the button or toggle
 * that handles it. Listeners note the results in vectors or counters that the tests compare
 * afterwards. The tests of hit order skip the input and ask the current event system directly.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/FrameSteps.h"

namespace engine {
namespace {

using ui_test::UiTestScene;


// Keeps the order RaycastAll returns, topmost first, so a test can compare the whole stack under a
// point. A scene with an event system must exist before this is called.
std::vector<std::string> NamesUnder(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::current()->RaycastAll(point)) names.push_back(hit.gameObject->name);
    return names;
}

// Counts clicks, and notes whether a behaviour's Update had already run when one arrived.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    // Update sets this and nothing in the class clears it, so a test has to reset it before the
    // frame it wants to watch.
    bool updatedThisFrame = false;
    bool clickedBeforeUpdate = false;
    void Update() override { updatedThisFrame = true; }
    void Count() {
        ++clicks;
        // Overwritten by each click, so it tells about the latest one only.
        clickedBeforeUpdate = !updatedThisFrame;
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    // The image gives the button an area to hit, and both sit on the same object. The listener
    // keeps its own copy of the name and appends it to clicked, which therefore records the order
    // of clicks as well as their number.
    Button* AddButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {}) {
        Image* image = scene.AddImage(name, parent, size, position);
        auto* button = image->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicked.push_back(name); });
        return button;
    }
    void Click(Vector2 at) { Click(at, at); }
    // The press gets a frame of its own. The move is queued ahead of the release, so the finger is
    // already at releaseAt when it lifts.
    void Click(Vector2 pressAt, Vector2 releaseAt) {
        finger.Press(pressAt);
        scene.world.Tick(kFrame);
        finger.Move(releaseAt);
        finger.Release();
        scene.world.Tick(kFrame);
    }

    UiTestScene scene;
    InputScript finger;
    std::vector<std::string> clicked;
    const Vector2 centre{270, 480};
};

// Within one canvas a later sibling lies over an earlier one and a child lies over its parent,
// which puts LaterSibling ahead of Child and Child ahead of Panel.
TEST_F(EventSystemTest, HitsComeTopmostFirstBySortingOrderThenHierarchy) {
    Image* panel = scene.AddImage("Panel", nullptr, {400, 400});
    scene.AddImage("Child", &panel->gameObject(), {200, 200});
    scene.AddImage("LaterSibling", nullptr, {100, 100});
    Image* ignored = scene.AddImage("NotATarget", nullptr, {100, 100});
    // It was added last and covers the point, so it would head the list if this flag were ignored.
    ignored->raycastTarget = false;
    EXPECT_EQ(NamesUnder(centre), (std::vector<std::string>{"LaterSibling", "Child", "Panel"}));

    // A second canvas sorted above the first takes the point first, whatever was created earlier.
    GameObject* overlay = scene.world.CreateGameObject("Overlay");
    overlay->AddComponent<RectTransform>();
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    scene.Add("Popup", overlay, {100, 100})->AddComponent<Image>();
    EXPECT_EQ(NamesUnder(centre).front(), "Popup");
    // The scene's own canvas sorts between -1 and 5, so this change alone moves Popup from the
    // front of the list to the back.
    overlay->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(NamesUnder(centre).back(), "Popup");

    EXPECT_TRUE(NamesUnder({5, 5}).empty()) << "nothing covers the corner";
}

TEST_F(EventSystemTest, AClickReachesTheTopmostButtonBeforeAnyUpdate) {
    AddButton("Below", nullptr, {400, 400});
    Button* above = AddButton("Above", nullptr, {200, 200});
    // The label over the button takes the hit; the click goes up to the button holding it.
    scene.Add("Label", &above->gameObject(), {200, 200})->AddComponent<Text>()->text = "Go";
    auto* counter = scene.world.CreateGameObject("Counter")->AddComponent<ClickCounter>();
    above->onClick.AddListener([counter] { counter->Count(); });
    scene.world.Tick(kFrame);
    // The tick above ran Update and set the flag. Cleared here, it shows whether the next tick
    // delivers the click before or after Update.
    counter->updatedThisFrame = false;

    finger.Press(centre);
    // Press and release fall in the same frame, and that must still count as a click.
    finger.Release();
    scene.world.Tick(kFrame);
    EXPECT_EQ(clicked, std::vector<std::string>{"Above"});
    EXPECT_TRUE(counter->clickedBeforeUpdate);

    // Sizes are in canvas units and touches in screen points: here the 200-wide button ends less
    // than 80 points from the centre, while the 400-wide one reaches further.
    Click({270 + 80, 480});  // inside Below only
    EXPECT_EQ(clicked, (std::vector<std::string>{"Above", "Below"}));
}

// Hears the press and the release, as a long-press component beside a button does.
class PressListener : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Borrowed from the test, and must be set before a touch arrives because both handlers use it
    // without a check.
    std::vector<std::string>* heard = nullptr;
    void OnPointerDown(const PointerEventData&) override { heard->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { heard->push_back("up"); }
};

TEST_F(EventSystemTest, EveryHandlerOnTheObjectThatTakesTheTouchHearsIt) {
    Button* button = AddButton("Opener", nullptr, {200, 200});
    std::vector<std::string> heard;
    button->gameObject().AddComponent<PressListener>()->heard = &heard;
    auto* off = button->gameObject().AddComponent<PressListener>();
    off->heard = &heard;
    // Both listeners write to the same list, so a call to the disabled one would show up as a
    // second "down" or "up".
    off->SetEnabled(false);
    Click(centre);
    EXPECT_EQ(clicked, std::vector<std::string>{"Opener"});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vector2 press, release;
        bool interactable, groupInteractable;
        bool clicks;
    };
    const Case cases[] = {
        {"press and release on it", {270, 480}, {270, 480}, true, true, true},
        {"released off it", {270, 480}, {10, 10}, true, true, false},
        {"pressed off it, released on it", {10, 10}, {270, 480}, true, true, false},
        {"switched off", {270, 480}, {270, 480}, false, true, false},
        {"under a group that is not interactable", {270, 480}, {270, 480}, true, false, false},
    };
    for (const Case& c : cases) {
        // A scene and script of its own keeps buttons and unfinished touches of one case out of
        // the next.
        UiTestScene local;
        InputScript f;
        int clicks = 0;
        GameObject* group = local.Add("Group", nullptr, {1080, 1920});
        // In the last case the button's own flag stays true, so the group above it must be what
        // stops the click.
        group->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        auto* button = local.AddImage("Button", group, {200, 200})->gameObject().AddComponent<Button>();
        button->interactable = c.interactable;
        button->onClick.AddListener([&clicks] { ++clicks; });
        f.Press(c.press);
        local.world.Tick(kFrame);
        // Moving first makes the release happen at c.release, which is what separates the second
        // and third cases from the first.
        f.Move(c.release);
        f.Release();
        local.world.Tick(kFrame);
        // Where a click is expected, two clicks fail just as none does.
        EXPECT_EQ(clicks == 1, c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, APressedButtonTintsItsGraphicUntilReleased) {
    Button* button = AddButton("Button", nullptr, {200, 200});
    // The tint is read from the image that shares the button's object.
    Graphic* graphic = button->GetComponent<Image>();
    finger.Press(centre);
    scene.world.Tick(kFrame);
    EXPECT_EQ(graphic->tint, button->pressedColor);
    finger.Release();
    scene.world.Tick(kFrame);
    EXPECT_EQ(graphic->tint, button->normalColor);
    button->interactable = false;
    // No touch is involved: the tint follows the flag at the next tick.
    scene.world.Tick(kFrame);
    EXPECT_EQ(graphic->tint, button->disabledColor);
}

TEST_F(EventSystemTest, GroupsThatDoNotBlockRaycastsLetTouchesThrough) {
    AddButton("Game", nullptr, {400, 400});
    GameObject* hud = scene.Add("Hud", nullptr, {1080, 1920});
    auto* group = hud->AddComponent<CanvasGroup>();
    // Added after Game and as large as the group, so it covers the button until the group lets
    // touches through.
    scene.AddImage("Veil", hud, {1080, 1920});
    EXPECT_EQ(NamesUnder(centre).front(), "Veil");
    group->blocksRaycasts = false;
    EXPECT_EQ(NamesUnder(centre), std::vector<std::string>{"Game"});
    hud->SetActive(false);
    // Blocking is switched back on so that only the inactive object can explain why Veil is
    // missing from the hits.
    group->blocksRaycasts = true;
    EXPECT_EQ(NamesUnder(centre), std::vector<std::string>{"Game"}) << "inactive objects are never hit";
}

TEST_F(EventSystemTest, AToggleFlipsOnClickAndShowsItsGraphicOnlyWhileOn) {
    Image* box = scene.AddImage("Box", nullptr, {200, 200});
    Image* check = scene.AddImage("Check", &box->gameObject(), {100, 100});
    // The check mark lies over the box, so without this it would be the topmost hit in the middle.
    check->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });
    scene.world.Tick(kFrame);
    // Nothing has set isOn, so this shows that a new toggle starts on. The first click below
    // therefore turns it off.
    EXPECT_TRUE(check->enabled());

    Click(centre);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->enabled());
    Click(centre);
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOnWithoutNotify(false);
    // The two clicks reported false and then true; the silent change to false adds no third entry,
    // yet it hides the graphic at once, without another tick.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(check->enabled());
}

}  // namespace
}  // namespace engine
