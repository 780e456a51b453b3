/*
 * Gives script text to the parser and checks the commands, the header and the error that come
 * back; no scene or input is involved. Two kinds of script share the one format: steps written by
 * hand, paced by waits and holds, and recordings, paced by their frames lines and opened by a
 * header. A bad line makes the whole script fail with one message, which starts with the script's
 * name and the line number.
 */
#include "engine/platform/inputscript/InputScriptParser.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Kind = InputScriptCommand::Kind;

TEST(InputScriptParserTest, EveryDirectiveReadsItsWords) {
    const ParsedInputScript script = ParseInputScript(
        "# a tester's steps\r\n"
        "\n"
        "wait 0.5\n"
        "tap 10 20.5\n"
        "tap @UI/Main Menu/Play\n"
        "hold 5 6 1.5\n"
        "hold @UI/Debug/Opener 2\n"
        "press @UI/Shop/Panels/CharacPanel/Cont/ShopCharacSlot[2]\n"
        "move 7 8\n"
        "release\n"
        "key back\n"
        "shot out/shop screen.png\n"
        "  expect @UI/Shop inactive  \n"
        "quit",
        "steps.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    // Asserted, not just expected, because the checks below index into the list.
    ASSERT_EQ(script.commands.size(), 12u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].seconds, 0.5f);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    // The point stays as written, measured from the top left; turning y over is left to the
    // player.
    EXPECT_EQ(*c[1].point, (Vector2{10, 20.5f}));
    // The '@' is dropped and the spaces inside the path are kept. A command aimed at a path has no
    // point, so the point must be tested before it is dereferenced.
    EXPECT_EQ(c[2].path, "UI/Main Menu/Play");
    EXPECT_FALSE(c[2].point);
    EXPECT_EQ(c[3].kind, Kind::Hold);
    EXPECT_EQ(*c[3].point, (Vector2{5, 6}));
    EXPECT_EQ(c[3].seconds, 1.5f);
    // With a path, the last word is the seconds and what stands before it is the path.
    EXPECT_EQ(c[4].path, "UI/Debug/Opener");
    EXPECT_EQ(c[4].seconds, 2.0f);
    EXPECT_EQ(c[5].kind, Kind::Press);
    // The parser keeps the index as part of the path text; FindObjectByPath gives it its meaning
    // while the script plays.
    EXPECT_EQ(c[5].path, "UI/Shop/Panels/CharacPanel/Cont/ShopCharacSlot[2]");
    EXPECT_EQ(c[6].kind, Kind::Move);
    EXPECT_EQ(c[7].kind, Kind::Release);
    EXPECT_EQ(c[8].kind, Kind::Key);
    EXPECT_EQ(c[9].kind, Kind::Shot);
    EXPECT_EQ(c[9].file, "out/shop screen.png");
    EXPECT_EQ(c[10].kind, Kind::Expect);
    EXPECT_EQ(c[10].path, "UI/Shop");
    EXPECT_FALSE(c[10].expectActive);
    // The line is kept without its outer spaces, and the player quotes it when the step fails.
    EXPECT_EQ(c[10].text, "expect @UI/Shop inactive");
    EXPECT_EQ(c[11].kind, Kind::Quit);
    EXPECT_EQ(c[11].line, 14);
}

// Besides a bad argument for many of the directives, the table holds a few rules of the whole
// script. Good lines before the bad one do not hide it, and lines after a quit are still checked.
// Directive names are case-sensitive, so Tap is unknown. A frames line makes the script a
// recording, in which a wait is refused although it is well formed.
TEST(InputScriptParserTest, TheFirstBadLineIsToldWithItsNumber) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 1 2", "s.txt:2: unknown command \"jump\""},
        {"# header\n\ntap 10", "s.txt:3: tap: expected X Y in screen pixels or @Path/To/Object, got \"10\""},
        {"tap 10 twenty", "s.txt:1: tap: expected X Y in screen pixels or @Path/To/Object, got \"10 twenty\""},
        {"tap @", "s.txt:1: tap: expected an object path after '@'"},
        {"wait -1", "s.txt:1: wait: expected seconds (a number from 0), got \"-1\""},
        {"wait", "s.txt:1: wait: expected one number of seconds"},
        {"hold 5 6", "s.txt:1: hold: expected X Y SECONDS or @Path SECONDS"},
        {"hold 5 6 soon", "s.txt:1: hold: expected seconds (a number from 0), got \"soon\""},
        {"hold 5", "s.txt:1: hold: expected X Y SECONDS or @Path SECONDS"},
        {"key home", "s.txt:1: key: unknown key \"home\" (known: back, back down, back up)"},
        {"frames 0 0.1", "s.txt:1: frames: expected COUNT SECONDS (frames from 1, each of that many real seconds)"},
        {"frames 2", "s.txt:1: frames: expected COUNT SECONDS (frames from 1, each of that many real seconds)"},
        {"finger sideways 1 2", "s.txt:1: finger: expected down X Y or up X Y"},
        {"size 540", "s.txt:1: size: expected WIDTHxHEIGHT in pixels"},
        {"text hello", "s.txt:1: text: expected the typed text as a quoted string"},
        {"seed many", "s.txt:1: seed: expected a whole number"},
        {"file ../savedData.json \"{}\"", "s.txt:1: file: expected a file name (no folders) and its text as a quoted string"},
        {"frames 1 0.1\nwait 1", "s.txt:2: \"wait 1\": a recording is paced by its frames lines; use finger and key back down/up in it"},
        {"shot shop.jpg", "s.txt:1: shot: expected a file name ending in .png, got \"shop.jpg\""},
        {"expect @UI/Shop open", "s.txt:1: expect: expected @Path active or @Path inactive"},
        {"expect UI/Shop active", "s.txt:1: expect: expected an object path starting with '@'"},
        {"release now", "s.txt:1: release: expected nothing after it, got \"now\""},
        {"quit\nTap 1 2", "s.txt:2: unknown command \"Tap\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedInputScript script = ParseInputScript(c.text, "s.txt");
        EXPECT_FALSE(script.ok());
        EXPECT_EQ(script.error, c.error);
    }
}

// Loading does not throw: the failure comes back in the same error field as a bad line, with no
// line number, so callers have one place to look.
TEST(InputScriptParserTest, AnUnreadableFileIsAnErrorOfTheScript) {
    const ParsedInputScript script = LoadInputScript("/nonexistent/steps.txt");
    EXPECT_EQ(script.error, "/nonexistent/steps.txt: cannot read the input script");
    EXPECT_TRUE(script.commands.empty());
}

// Of the 16 lines, nine fill the header (the closing outcome among them) and seven become
// commands, in the order they were written.
TEST(InputScriptParserTest, ARecordingsHeaderSaysWhatTheRunStartedFrom) {
    const ParsedInputScript script = ParseInputScript(
        "build gobbler 1.0.0-main-abc\n"
        "seed 42\n"
        "cohort NewEnviro_TreeEnding\n"
        "scene Game\n"
        "level 3\n"
        "ads off\n"
        "dev\n"
        "file savedData.json \"{\\\"coins\\\": 5}\\n\"\n"
        "size 540x960\n"
        "frames 3 0.016666668\n"
        "finger down 10 20.5\n"
        "key back down\n"
        "touches 2\n"
        "text \"h\\u00e9\"\n"
        "frames 1 0.02\n"
        "outcome frames 4 level 3\n",
        "run.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_TRUE(script.recorded);
    const InputScriptHeader& h = script.header;
    EXPECT_EQ(h.build, "gobbler 1.0.0-main-abc");
    EXPECT_EQ(h.seed, 42u);
    EXPECT_EQ(h.cohort, "NewEnviro_TreeEnding");
    EXPECT_EQ(h.scene, "Game");
    EXPECT_EQ(h.level, 3);
    EXPECT_TRUE(h.adsOff);
    EXPECT_TRUE(h.dev);
    ASSERT_EQ(h.files.size(), 1u);
    EXPECT_EQ(h.files[0].first, "savedData.json");
    // The quoted text is unescaped on reading, so the file's content comes back with its real
    // quotes and line break.
    EXPECT_EQ(h.files[0].second, "{\"coins\": 5}\n");
    EXPECT_EQ(h.outcome, "frames 4 level 3");
    const auto& c = script.commands;
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Kind::Size);
    // A size command reuses count for the width; only the height has a field of its own.
    EXPECT_EQ(c[0].count, 540);
    EXPECT_EQ(c[0].height, 960);
    EXPECT_EQ(c[1].kind, Kind::Frames);
    EXPECT_EQ(c[1].count, 3);
    // Compared exactly: a frame time that came back slightly different would make the replayed
    // frames differ from the recorded ones.
    EXPECT_EQ(c[1].seconds, 0.016666668f);
    EXPECT_EQ(c[2].kind, Kind::Finger);
    EXPECT_TRUE(c[2].down);
    EXPECT_EQ(*c[2].point, (Vector2{10, 20.5f}));
    // With down or up after it, the back key is a BackKey command for one edge; plain "key back"
    // gives the Key kind instead.
    EXPECT_EQ(c[3].kind, Kind::BackKey);
    EXPECT_TRUE(c[3].down);
    EXPECT_EQ(c[4].count, 2);
    EXPECT_EQ(c[5].typed, "h\xc3\xa9");
    // QuoteText goes the other way, escaping quotes and line breaks so that any such text fits on
    // one script line.
    EXPECT_EQ(QuoteText("a \"b\"\n"), "\"a \\\"b\\\"\\n\"");
}

}  // namespace
}  // namespace engine
