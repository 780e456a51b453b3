#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One line of an input script, read. A tester writes them by hand to reproduce a bug; tools may
// write them too (a recorder, the web page), so the format is plain lines of a directive and its
// words. Blank lines and lines starting with '#' are skipped; anything else unknown is an error.
struct InputScriptCommand {
    enum class Kind { Wait, Tap, Hold, Press, Move, Release, Key, Shot, Expect, Quit };

    Kind kind = Kind::Wait;
    int line = 0;          // 1-based, in the source
    std::string text;      // the line as written, for messages
    std::optional<Vector2> point;  // screen pixels from the top-left, as in a screenshot
    std::string path;      // "@Root/Child" without the '@': an object whose rectangle is meant, or the one expected
    float seconds = 0;     // wait, hold
    std::string file;      // shot
    bool expectActive = true;
};

// A whole script, read before anything is played, so a typo on line 40 stops the run before line 1.
struct ParsedInputScript {
    std::string source;  // the file name (or what the text came from), for messages
    std::vector<InputScriptCommand> commands;
    std::string error;   // the first problem, "source:line: what"; empty when the script is sound

    bool ok() const { return error.empty(); }
};

ParsedInputScript ParseInputScript(std::string_view text, const std::string& source);
// Reads the file; a file that cannot be read is an error of the script.
ParsedInputScript LoadInputScript(const std::string& path);

// "source:line: message", the one form every problem of a script is told in.
std::string InputScriptMessage(const std::string& source, int line, const std::string& message);

}  // namespace engine
