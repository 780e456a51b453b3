/*
 * Checks how raw events become what the game reads in a frame. The Feed calls only queue events;
 * BeginFrame takes the queue and works out the edges, the held state, the position and the touch
 * count, and the getters report those until the next BeginFrame. This state is static and shared
 * by the tests, so the fixture clears it before and after each one. The last test drives the same
 * path through a scripted finger.
 */
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include "engine/platform/InputScript.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // The scripted finger test expects the centre at (270, 480), so the screen must be back at
        // its initial size.
        Screen::Reset();
    }
    void TearDown() override { Input::Reset(); }
};

struct Edges {
    bool down, held, up;
    friend bool operator==(const Edges&, const Edges&) = default;
};

Edges CurrentEdges() { return {Input::pointerDown(), Input::pointerHeld(), Input::pointerUp()}; }

// GoogleTest finds this operator through the type's namespace and prints the three flags when a
// comparison fails, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Edges& e) {
    return out << "down " << e.down << " held " << e.held << " up " << e.up;
}

struct EdgeCase {
    const char* name;
    // The outer list has one entry per frame, and an empty inner list is a frame without events.
    // It must be as long as expected, which is indexed by the same frame number.
    std::vector<std::vector<bool>> framesOfPresses;  // pointer states fed before each frame
    std::vector<Edges> expected;                     // edges seen in each frame
};

// Held is the state at the end of the frame, while down and up tell what happened during it. A
// press and release in one frame therefore gives down and up without held. A release and new press
// while held gives all three.
TEST_F(InputTest, QueuedPointerEventsBecomeThisFramesEdges) {
    const std::vector<EdgeCase> cases = {
        {"press and release in one frame", {{true, false}, {}}, {{true, false, true}, {false, false, false}}},
        {"held across frames, released later",
         {{true}, {}, {false}, {}},
         {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
        {"release and press again in one frame", {{true}, {false, true}}, {{true, true, false}, {true, true, true}}},
        {"a second press while held is no new edge", {{true}, {true}}, {{true, true, false}, {false, true, false}}},
        {"a release without a press is no edge", {{false}}, {{false, false, false}}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may end with the pointer still pressed, as the third one does; without the reset
        // the next case's first press would be no edge.
        Input::Reset();
        for (size_t frame = 0; frame < c.framesOfPresses.size(); ++frame) {
            for (bool pressed : c.framesOfPresses[frame]) Input::FeedPointer(pressed, {10, 20});
            Input::BeginFrame();
            EXPECT_EQ(CurrentEdges(), c.expected[frame]) << "frame " << frame;
        }
    }
}

// Each block reads the edges of the frame it has just begun. An edge lasts for that one frame, so
// the press edge is gone in the second frame although the key has not been released.
TEST_F(InputTest, TheBackKeyHasAPressAndAReleaseEdge) {
    Input::FeedBackKey(true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_FALSE(Input::backKeyUp());

    Input::BeginFrame();  // still held
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_FALSE(Input::backKeyUp());

    Input::FeedBackKey(false);
    Input::BeginFrame();
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());

    Input::FeedBackKey();  // a tap shorter than a frame gives both edges at once
    Input::BeginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::backKeyUp());

    Input::FeedBackKey(false);  // a release without a press is no edge
    Input::BeginFrame();
    EXPECT_FALSE(Input::backKeyUp());
}

TEST_F(InputTest, EventsFedDuringAFrameWaitForTheNextOne) {
    // Stands for a frame already running. What is fed after it must stay invisible until the next
    // BeginFrame, so that all behaviours in one frame read the same input.
    Input::BeginFrame();
    Input::FeedPointer(true, {1, 2});
    Input::FeedBackKey();
    Input::FeedTouchCount(3);
    EXPECT_EQ(CurrentEdges(), (Edges{false, false, false}));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);

    Input::BeginFrame();
    EXPECT_EQ(CurrentEdges(), (Edges{true, true, false}));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_EQ(Input::touchCount(), 3);

    Input::BeginFrame();  // the back key is one frame's news; the finger count lasts until changed
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_EQ(Input::touchCount(), 3);
}

// Of several events in one frame the last position wins, even when the second press makes no edge.
TEST_F(InputTest, PositionIsTheLatestEventsAndStaysAfterRelease) {
    Input::FeedPointer(true, {10, 20});
    Input::FeedPointer(true, {30, 40});
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerPosition(), Vector2(30, 40));

    Input::FeedPointer(false, {50, 60});
    Input::BeginFrame();
    // A second frame without events shows that the position is kept, not just passed on from the
    // release.
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerPosition(), Vector2(50, 60));
}

TEST_F(InputTest, ResetForgetsQueuedEventsAndState) {
    Input::FeedPointer(true, {5, 5});
    Input::BeginFrame();
    // Left in the queue on purpose: with the pointer held, this release would show as an up edge
    // in the next frame if the reset cleared only one of the two.
    Input::FeedPointer(false, {5, 5});
    Input::FeedBackKey();

    Input::Reset();
    Input::BeginFrame();

    EXPECT_EQ(CurrentEdges(), (Edges{false, false, false}));
    EXPECT_FALSE(Input::backKeyDown());
    EXPECT_EQ(Input::pointerPosition(), Vector2(0, 0));
}

// The finger feeds the same queue as a window would, so each step shows only after a BeginFrame. A
// press given no position lands at the centre of the 540 x 960 screen, and the release keeps the
// point of the last move.
TEST_F(InputTest, ScriptedFingerPressesAtTheScreenCentreDragsAndReleasesWhereItIs) {
    InputScript finger;
    finger.Press();
    Input::BeginFrame();
    EXPECT_EQ(CurrentEdges(), (Edges{true, true, false}));
    EXPECT_EQ(Input::pointerPosition(), Vector2(270, 480));

    finger.Move({100, 200});
    Input::BeginFrame();
    EXPECT_EQ(CurrentEdges(), (Edges{false, true, false}));
    EXPECT_EQ(Input::pointerPosition(), Vector2(100, 200));

    finger.Release();
    Input::BeginFrame();
    EXPECT_EQ(CurrentEdges(), (Edges{false, false, true}));
    EXPECT_EQ(Input::pointerPosition(), Vector2(100, 200));
}

}  // namespace
}  // namespace engine
