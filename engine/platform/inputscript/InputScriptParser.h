#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One line of an input script, read. A tester writes them by hand to reproduce a bug; tools may
// write them too (a recorder, the web page), so the format is plain lines of a directive and its
// words. Blank lines and lines starting with '#' are skipped; anything else unknown is an error.
struct InputScriptCommand {
    enum class Kind {
        Wait, Tap, Hold, Press, Move, Release, Key, Shot, Expect, Quit,
        // A recording's lines: raw events as the window gave them, and the frames they fell in.
        Frames, Finger, BackKey, Touches, Text, Size
    };

    Kind kind = Kind::Wait;
    int line = 0;          // 1-based, in the source
    std::string text;      // the line as written, for messages
    std::optional<Vector2> point;  // screen pixels from the top-left, as in a screenshot
    std::string path;      // "@Root/Child" without the '@': an object whose rectangle is meant, or the one expected
    float seconds = 0;     // wait, hold; frames: the real time of each of them
    std::string file;      // shot
    bool expectActive = true;
    bool down = false;     // finger, key back: pressed
    int32_t count = 0;     // frames: how many; touches: how many fingers; size: the width
    int32_t height = 0;    // size
    std::string typed;     // text
};

// A recording's header: what the run started from, so a replay starts from the same.
struct InputScriptHeader {
    std::string build;                // "gobbler 1.0.0 main-e29b3c9": the build that recorded it
    std::optional<uint64_t> seed;     // every random stream's seed
    std::string cohort;               // the A/B cohort the player was in
    std::string scene;                // the scene played ("Game")
    std::optional<int32_t> level;     // --level, 1-based
    bool adsOff = false;              // ads were switched off (a bot played)
    bool dev = false;                 // development mode
    std::vector<std::pair<std::string, std::string>> files;  // the data folder's files at the start
    std::string outcome;              // how the recorded run ended, for the replay to compare
};

// A whole script, read before anything is played, so a typo on line 40 stops the run before line 1.
struct ParsedInputScript {
    std::string source;  // the file name (or what the text came from), for messages
    std::vector<InputScriptCommand> commands;
    InputScriptHeader header;
    bool recorded = false;  // paced by `frames` lines: a recording, played frame by frame
    std::string error;   // the first problem, "source:line: what"; empty when the script is sound

    bool ok() const { return error.empty(); }
};

ParsedInputScript ParseInputScript(std::string_view text, const std::string& source);
// Reads the file; a file that cannot be read is an error of the script.
ParsedInputScript LoadInputScript(const std::string& path);

// A JSON string literal of `text` (one line, quotes and escapes), as `file` and `text` lines hold it.
std::string QuoteText(const std::string& text);

// "source:line: message", the one form every problem of a script is told in.
std::string InputScriptMessage(const std::string& source, int line, const std::string& message);

}  // namespace engine
