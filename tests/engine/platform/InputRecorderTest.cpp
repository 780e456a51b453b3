/*
 * Runs a list of made-up frames through a small scene while a recorder writes them to a file, then
 * plays that file in a fresh scene and compares what a logging behaviour saw in the two runs. Both
 * runs go through the static Input state, so each starts by resetting it. The live run feeds
 * events, tells the recorder and then ticks; the replay lets the player feed the events and set
 * the frame time instead. Two further tests check the text of the file itself, one after a normal
 * finish and one after a crash tail.
 */
#include "engine/platform/inputscript/InputRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/FloatText.h"
#include "engine/platform/Input.h"
#include "engine/platform/inputscript/InputScriptPlayer.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

// What the game saw, frame by frame: the frame's real time and the input's edges.
class SeenLog : public Behaviour {
public:
    // Not owned: it must be set before the first tick, since Update uses it unchecked, and the
    // vector must outlive the last one.
    std::vector<std::string>* lines = nullptr;
    void Update() override {
        // The frame time is part of the line, so a replay that feeds the right events in frames of
        // the wrong length still differs from the live log.
        std::string line = FormatFloat(Time::unscaledDeltaTime);
        const Vector2 at = Input::pointerPosition();
        if (Input::pointerDown()) line += " down";
        if (Input::pointerUp()) line += " up";
        if (Input::pointerHeld()) line += " held";
        line += " at " + FormatFloat(at.x) + "," + FormatFloat(at.y);
        if (Input::backKeyDown()) line += " back-down";
        if (Input::backKeyUp()) line += " back-up";
        if (!Input::inputString().empty()) line += " typed " + Input::inputString();
        lines->push_back(line);
    }
};

// One frame of a live run: what the window fed before it, and how long it lasted.
struct LiveFrame {
    float seconds;
    // Fed in this order before the frame, so a press followed by a release here is a click shorter
    // than the frame.
    std::vector<Input::PointerEvent> pointer;
    std::vector<bool> backKey;
    std::string text;
};

// A file that cannot be opened reads as an empty string, so the comparison that follows fails
// instead of the read.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InputRecorderTest : public ::testing::Test {
protected:
    // One file per test: ctest runs the tests of this fixture side by side.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("gobbler-input-recorder-" +
                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt"))
                           .string();
    // Removing a file that is already gone is no error, which the crash test needs because it
    // discards its recording itself.
    void TearDown() override { std::filesystem::remove(path); }

    static std::vector<std::string> Live(const std::vector<LiveFrame>& frames, InputRecorder* recorder) {
        // Input is shared by the whole process; a finger or key left down by an earlier run would
        // swallow the first press edge of this one.
        Input::Reset();
        ui_test::UiTestScene scene;
        std::vector<std::string> seen;
        scene.world.CreateGameObject("Log")->AddComponent<SeenLog>()->lines = &seen;
        for (const LiveFrame& frame : frames) {
            for (const auto& event : frame.pointer) Input::FeedPointer(event.pressed, event.position);
            for (bool pressed : frame.backKey) Input::FeedBackKey(pressed);
            if (!frame.text.empty()) Input::FeedText(frame.text);
            // The recorder is called after the feeds and before the tick, so the events are
            // written down as belonging to the frame that is about to see them.
            if (recorder) recorder->BeforeFrame(frame.seconds);
            scene.world.Tick(frame.seconds);
        }
        return seen;
    }

    static std::vector<std::string> Replayed(const std::string& file) {
        Input::Reset();
        ui_test::UiTestScene scene;
        std::vector<std::string> seen;
        scene.world.CreateGameObject("Log")->AddComponent<SeenLog>()->lines = &seen;
        InputScriptPlayer player(LoadInputScript(file), false);
        EXPECT_TRUE(player.playing()) << player.error();
        // The loop offers a wrong frame time on purpose: the recording's own must win.
        for (int i = 0; i < 100 && player.playing(); ++i) {
            // The time the player returns goes to both BeforeFrame and Tick, so the logged time
            // would read 0.5 if the offered value were passed through.
            const float seconds = player.FrameSeconds(0.5f);
            player.BeforeFrame(scene.world, seconds);
            scene.world.Tick(seconds);
        }
        EXPECT_EQ(player.state(), InputScriptPlayer::State::Finished) << player.error();
        return seen;
    }
};

TEST_F(InputRecorderTest, AReplayFeedsTheSameEventsInTheSameFramesOfTheSameLength) {
    // A click shorter than a frame, a drag, the back key held over a frame, typing, and frame
    // times as uneven as a window's.
    const std::vector<LiveFrame> frames = {
        {0.016f, {}, {}, ""},
        {0.017f, {{true, {100, 200}}, {false, {100, 200}}}, {}, ""},
        {0.0333f, {{true, {10.25f, 20}}}, {true}, ""},
        {0.016f, {{true, {12, 22}}}, {false}, "ok"},
        {0.016f, {}, {}, ""},
        {0.016f, {}, {}, ""},
        {0.1f, {{false, {12, 22}}}, {}, ""},
    };
    InputScriptHeader header;
    header.seed = 9;
    InputRecorder recorder(path, header);
    ASSERT_TRUE(recorder.ok()) << recorder.error();
    const std::vector<std::string> live = Live(frames, &recorder);
    // The recording has to be finished before it is replayed from disk; the live log is already
    // complete by then.
    recorder.Finish("frames 7");
    EXPECT_EQ(recorder.frames(), 7);
    EXPECT_EQ(Replayed(path), live);
}

TEST_F(InputRecorderTest, FramesWithoutEventsShareALineAndTheFileReadsAsAScript) {
    const float frame = 1.0f / 60.0f;
    InputScriptHeader header;
    header.build = "gobbler test";
    header.seed = 3;
    header.adsOff = true;
    header.files = {{"savedData.json", "{\"coins\": 1}"}};
    InputRecorder recorder(path, header);
    Live({{frame, {}, {}, ""}, {frame, {}, {}, ""}, {frame, {{true, {270, 900}}}, {}, ""}, {frame, {}, {}, ""}}, &recorder);
    recorder.Finish("frames 4 score 0");
    // The two quiet frames are counted together. The press fed before the third frame closes that
    // count and opens a new one, which takes in the third and fourth frames. Input measures y from
    // the bottom and the script from the top, so 900 on the 960 pixel screen is written as 60. The
    // outcome line is the text given to Finish.
    EXPECT_EQ(ReadAll(path),
              "# a recorded run: gobbler --replay FILE plays it again, frame by frame\n"
              "build gobbler test\n"
              "seed 3\n"
              "ads off\n"
              "file savedData.json \"{\\\"coins\\\": 1}\"\n"
              "size 540x960\n"
              "frames 2 0.016666668\n"
              "finger down 270 60\n"
              "frames 2 0.016666668\n"
              "outcome frames 4 score 0\n");
}

TEST_F(InputRecorderTest, ACrashLeavesEveryFrameCountedSoFarOnDisk) {
    InputRecorder recorder(path, InputScriptHeader{});
    Live({{0.02f, {}, {}, ""}, {0.02f, {{true, {1, 1}}}, {}, ""}, {0.02f, {}, {}, ""}, {0.02f, {}, {}, ""}}, &recorder);
    // Finish is not called here: the tail has to bring out the frames that were still being
    // counted. The first frame stands alone, and the press at y 1 (959 from the top) starts the
    // run of three.
    recorder.WriteCrashTail();
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("frames 1 0.02\nfinger down 1 959\nframes 3 0.02\n"), std::string::npos) << text;
    recorder.Discard();
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace engine
