/*
 * Plays short scripts against a small scene, frame by frame: the player's BeforeFrame feeds the
 * input due in that frame, the world's tick runs it, and a logging behaviour in the scene notes
 * what arrived. The tests compare those notes, the button's click count and the player's final
 * state or error. Scripts count y from the top of the 540 x 960 screen and the log counts it from
 * the bottom, so y 20 in a script is logged as 940.
 */
#include "engine/platform/inputscript/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestScene.h"
#include "engine/core/Time.h"
#include "tests/support/FrameSteps.h"

namespace engine {
namespace {

using ui_test::UiTestScene;


// Writes down, frame by frame, what the input gave the game.
class InputLog : public Behaviour {
public:
    std::vector<std::string>* lines = nullptr;
    void Update() override {
        const Vector2 at = Input::pointerPosition();
        // Cut to whole pixels, which keeps the expected lines short; the scripts here aim at whole
        // pixels anyway.
        const std::string where = "(" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + ")";
        std::string line;
        if (Input::pointerDown()) line += " down" + where;
        // In the frame of a press the pointer is both down and held. Leaving held out there gives
        // such a frame one word instead of two.
        if (Input::pointerHeld() && !Input::pointerDown()) line += " held" + where;
        if (Input::pointerUp()) line += " up" + where;
        if (Input::backKeyDown()) line += " back";
        // A frame without input is logged too, with the mark " -" that Events uses to drop it. The
        // number in front shows in which frame an edge arrived, so timing is checked along with
        // order.
        lines->push_back(std::to_string(Time::frameCount) + ":" + (line.empty() ? " -" : line));
    }
};

class InputScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Besides logging, this object serves as one that has no rectangle, which the failing "tap
        // @Log" needs.
        scene.world.CreateGameObject("Log")->AddComponent<InputLog>()->lines = &log;
        // A button at the centre of the 540 x 960 screen, 100 x 100 canvas units (50 x 50 pixels).
        Image* image = scene.AddImage("Play", nullptr, {100, 100});
        image->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        // Present in the scene but switched off, so a script can tell an inactive object from one
        // that does not exist.
        scene.AddImage("Hidden", nullptr, {100, 100})->gameObject().SetActive(false);
        scene.Add("Spot", nullptr, {10, 10});
        scene.world.CreateGameObject("Loose", &scene.canvasObject->transform());
    }
    // Plays `text` to its end (or `frames` frames); the player for a look at how it ended.
    InputScriptPlayer Play(const std::string& text, bool drawn = false, int frames = 600) {
        InputScriptPlayer player(ParseInputScript(text, "s.txt"), drawn);
        // The frame limit ends a script that never finishes; the returned player then still counts
        // as playing, and a check for Finished fails.
        for (int i = 0; i < frames && player.playing(); ++i) {
            player.BeforeFrame(scene.world, kFrame);
            // A step that fails in BeforeFrame stops the loop before the tick, so the failing
            // frame is neither run nor logged.
            if (player.failed()) break;
            scene.world.Tick(kFrame);
        }
        return player;
    }
    // The log's frames that saw something.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : log) {
            // The space in front matters: only the mark of a quiet frame contains it, while a
            // minus sign in a position would follow a bracket or a comma.
            if (line.find(" -") == std::string::npos) events.push_back(line);
        }
        return events;
    }

    UiTestScene scene;
    std::vector<std::string> log;
    int clicks = 0;
};

// Each tap takes two frames, and the second one starts in the frame right after the first has
// lifted, so two taps fill frames 1 to 4.
TEST_F(InputScriptPlayerTest, ATapPressesInOneFrameAndLiftsInTheNextFromTheTopLeftOfTheScreen) {
    const InputScriptPlayer player = Play("tap 10 20\ntap 30 940\n");
    EXPECT_EQ(player.state(), InputScriptPlayer::State::Finished);
    // Running out of lines also finishes the play; only a quit line asks the program to end.
    EXPECT_FALSE(player.quitRequested());
    EXPECT_EQ(Events(), (std::vector<std::string>{"1: down(10,940)", "2: up(10,940)", "3: down(30,20)", "4: up(30,20)"}));
}

TEST_F(InputScriptPlayerTest, ATapOnAnObjectClicksAtTheCentreOfItsRectangle) {
    Play("tap @Canvas/Play");
    EXPECT_EQ(clicks, 1);
    // The button sits in the middle of the screen, so the path resolves to 540 / 2 and 960 / 2.
    EXPECT_EQ(Events(), (std::vector<std::string>{"1: down(270,480)", "2: up(270,480)"}));
}

// The wait takes 30 frames, so the press lands in frame 31. The hold keeps the finger down for 15
// frames, 31 to 45, and lifts it in 46. The back key, press, move and release then take one frame
// each, 47 to 50.
TEST_F(InputScriptPlayerTest, WaitsAndHoldsCountRealTimeAndEachEdgeTakesAFrame) {
    Play("wait 0.5\nhold 1 1 0.25\nkey back\npress 2 2\nmove 3 3\nrelease");
    // Half a second of frames first; then the finger stays down a quarter second.
    std::vector<std::string> expected{"31: down(1,959)"};
    for (int frame = 32; frame <= 45; ++frame) expected.push_back(std::to_string(frame) + ": held(1,959)");
    for (const char* line : {"46: up(1,959)", "47: back", "48: down(2,958)", "49: held(3,957)", "50: up(3,957)"}) {
        expected.push_back(line);
    }
    EXPECT_EQ(Events(), expected);
}

TEST_F(InputScriptPlayerTest, ExpectChecksWhetherAnObjectIsShown) {
    EXPECT_EQ(Play("expect @Canvas/Play active\nexpect @Canvas/Hidden inactive\nquit").state(),
              InputScriptPlayer::State::Finished);
}

// Most cases fail while playing, and the message quotes the line as well as its number. The last
// one is refused by the parser, so the unknown command is reported although a quit stands before
// it.
TEST_F(InputScriptPlayerTest, AFailedLineStopsThePlayWithItsNumberAndWhatWentWrong) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 0.1\nexpect @Canvas/Hidden active", "s.txt:2: \"expect @Canvas/Hidden active\": it is inactive"},
        {"expect @Canvas/Play inactive", "s.txt:1: \"expect @Canvas/Play inactive\": it is active"},
        {"tap @Canvas/Nope", "s.txt:1: \"tap @Canvas/Nope\": there is no object @Canvas/Nope"},
        {"expect @Nope active", "s.txt:1: \"expect @Nope active\": there is no object @Nope"},
        {"tap @Canvas/Hidden", "s.txt:1: \"tap @Canvas/Hidden\": @Canvas/Hidden is inactive"},
        {"tap @Log", "s.txt:1: \"tap @Log\": @Log has no rectangle on the screen"},
        {"press 1 1\npress 2 2", "s.txt:2: \"press 2 2\": the finger is already down (release it first, or move it)"},
        {"press 1 1\ntap 2 2", "s.txt:2: \"tap 2 2\": the finger is already down (release it first)"},
        {"release", "s.txt:1: \"release\": the finger is not down"},
        {"move 1 1", "s.txt:1: \"move 1 1\": the finger is not down (press first)"},
        {"quit\nfly", "s.txt:2: unknown command \"fly\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Every case gets a new player on the same scene. A finger that one case leaves pressed
        // does not count as down for the next, which the "release" and "move" cases rely on.
        const InputScriptPlayer player = Play(c.script);
        EXPECT_TRUE(player.failed());
        EXPECT_EQ(player.error(), c.error);
    }
}

TEST_F(InputScriptPlayerTest, ShotsAreForDrawnRunsAndAreTakenOnce) {
    InputScriptPlayer headless(ParseInputScript("wait 1\nshot a.png", "s.txt"), false);
    // No frame has been played yet: a shot in a run that is not drawn fails at once, not after the
    // second of waiting before it.
    EXPECT_TRUE(headless.failed());
    EXPECT_EQ(headless.error(), "s.txt:2: \"shot a.png\": a shot needs a drawn run (leave out --headless)");

    InputScriptPlayer drawn(ParseInputScript("shot a.png\nshot b.png", "s.txt"), true);
    drawn.BeforeFrame(scene.world, kFrame);
    EXPECT_EQ(drawn.TakeShot(), "a.png");
    // Taking the shot clears it, so a loop that asks after every frame saves one picture per shot
    // line. The next BeforeFrame moves on to b.png.
    EXPECT_EQ(drawn.TakeShot(), std::nullopt);
    drawn.BeforeFrame(scene.world, kFrame);
    EXPECT_EQ(drawn.TakeShot(), "b.png");
}

// The tap is well formed, so the script parses, but no event of it reaches the input.
TEST_F(InputScriptPlayerTest, QuitEndsThePlayAndWhatFollowsIsNotPlayed) {
    const InputScriptPlayer player = Play("quit\ntap 1 1");
    EXPECT_TRUE(player.quitRequested());
    EXPECT_EQ(player.state(), InputScriptPlayer::State::Finished);
    EXPECT_TRUE(Events().empty());
}

// Indexes count from 1 among children of the same name, and a name without an index means the
// first. An index of 0, one past the last twin or one that is no number finds nothing. The walk
// starts at the top level, so "Twin" without its canvas is not found either.
TEST_F(InputScriptPlayerTest, PathsGoDownByNamesAndPickTheNthOfTwins) {
    GameObject* first = scene.world.CreateGameObject("Twin", &scene.canvasObject->transform());
    GameObject* second = scene.world.CreateGameObject("Twin", &scene.canvasObject->transform());
    GameObject* deep = scene.world.CreateGameObject("Inner Name", &second->transform());
    EXPECT_EQ(FindObjectByPath(scene.world, "Canvas/Twin"), first);
    EXPECT_EQ(FindObjectByPath(scene.world, "Canvas/Twin[1]"), first);
    EXPECT_EQ(FindObjectByPath(scene.world, "Canvas/Twin[2]"), second);
    EXPECT_EQ(FindObjectByPath(scene.world, "Canvas/Twin[2]/Inner Name"), deep);
    EXPECT_EQ(FindObjectByPath(scene.world, "Canvas"), scene.canvasObject);
    for (const char* missing : {"Canvas/Twin[3]", "Canvas/Twin[0]", "Canvas/Twin[x]", "Canvas/", "Twin", ""}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(FindObjectByPath(scene.world, missing), nullptr);
    }
}

}  // namespace
}  // namespace engine
