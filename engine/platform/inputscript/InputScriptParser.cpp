/*
 * Reads an input script line by line into a ParsedInputScript. The first word of a line is looked
 * up in two tables, one for header lines that fill the script's header and one for commands that
 * are appended in order; the row's reader checks the remaining text and stores the values. A
 * reader reports a problem through its error string, which ParseInputScript prefixes with source
 * and line, and the first problem ends the reading. Once all lines are sound, CheckPacing judges
 * the script as a whole.
 */
#include "engine/platform/inputscript/InputScriptParser.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/math/FloatText.h"

namespace engine {
namespace {

using Kind = InputScriptCommand::Kind;

// Carriage return counts as blank here, so files with Windows line ends read the same as others.
// The result is a view into the caller's text and lives no longer than it.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Runs of blanks count as one separator, so "10   20" gives two words and there are no empty ones.
// The words are views into the given text.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < s.size()) {
        const size_t start = s.find_first_not_of(" \t", i);
        if (start == std::string_view::npos) break;
        const size_t end = s.find_first_of(" \t", start);
        words.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        i = end == std::string_view::npos ? s.size() : end;
    }
    return words;
}

// Refuses infinities and NaN as well as text that is no number. The output may already be written
// when this returns false, so callers must go by the result.
bool Number(std::string_view word, float& out) {
    const std::optional<float> number = ParseFloat(word);
    if (number) out = *number;
    return number && std::isfinite(*number);
}

bool Seconds(std::string_view word, float& out, std::string& error) {
    if (Number(word, out) && out >= 0) return true;
    error = "expected seconds (a number from 0), got \"" + std::string(word) + "\"";
    return false;
}

// "@Root/Child" (the rest of the line, so names may hold spaces) or "X Y" in screen pixels.
bool Place(std::string_view rest, InputScriptCommand& out, std::string& error) {
    if (!rest.empty() && rest.front() == '@') {
        out.path = std::string(Trim(rest.substr(1)));
        if (out.path.empty()) error = "expected an object path after '@'";
        return !out.path.empty();
    }
    // Both numbers are read into a local first, so the command gets its point only when the pair
    // is complete; a set point is what tells a pixel position from an object path.
    const std::vector<std::string_view> words = Words(rest);
    Vector2 point;
    if (words.size() != 2 || !Number(words[0], point.x) || !Number(words[1], point.y)) {
        error = "expected X Y in screen pixels or @Path/To/Object, got \"" + std::string(rest) + "\"";
        return false;
    }
    out.point = point;
    return true;
}

bool NoArguments(std::string_view rest, InputScriptCommand&, std::string& error) {
    if (!rest.empty()) error = "expected nothing after it, got \"" + std::string(rest) + "\"";
    return rest.empty();
}

bool ReadWait(std::string_view rest, InputScriptCommand& out, std::string& error) {
    if (Words(rest).size() != 1) {
        error = "expected one number of seconds";
        return false;
    }
    return Seconds(rest, out.seconds, error);
}

// The place, then the seconds as the last word.
bool ReadHold(std::string_view rest, InputScriptCommand& out, std::string& error) {
    // Splitting at the last blank lets a path hold spaces: "@Root/My Button 2" becomes the place
    // "@Root/My Button" and 2 seconds. For pixels the word count must be exactly three, so "10 20"
    // is not taken for a place and a time.
    const size_t split = rest.find_last_of(" \t");
    const bool byPath = !rest.empty() && rest.front() == '@';
    if (split == std::string_view::npos || (!byPath && Words(rest).size() != 3)) {
        error = "expected X Y SECONDS or @Path SECONDS";
        return false;
    }
    return Place(Trim(rest.substr(0, split)), out, error) && Seconds(rest.substr(split + 1), out.seconds, error);
}

bool ReadKey(std::string_view rest, InputScriptCommand& out, std::string& error) {
    // The plain form keeps Kind::Key from the table, a whole key press for hand-written scripts.
    // The two edge forms below switch the command to BackKey, which CheckPacing lets through in a
    // recording.
    if (rest == "back") return true;
    // A recording keeps the key's two edges apart, as the window gave them.
    if (rest == "back down" || rest == "back up") {
        out.kind = Kind::BackKey;
        out.down = rest == "back down";
        return true;
    }
    error = "unknown key \"" + std::string(rest) + "\" (known: back, back down, back up)";
    return false;
}

bool WholeNumber(std::string_view word, int64_t& out) {
    if (word.empty()) return false;
    int64_t value = 0;
    for (char c : word) {
        // The limit is tested before the multiplication, so the value cannot overflow whatever
        // digit follows. Signs, blanks and decimal points are refused as well, so callers need no
        // check for negative numbers.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

bool ReadFrames(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const std::vector<std::string_view> words = Words(rest);
    int64_t count = 0;
    // The count is held to the int32_t range here, which makes the narrowing below exact. A length
    // of 0 is refused, unlike for wait and hold.
    if (words.size() != 2 || !WholeNumber(words[0], count) || count < 1 || count > INT32_MAX ||
        !Number(words[1], out.seconds) || out.seconds <= 0) {
        error = "expected COUNT SECONDS (frames from 1, each of that many real seconds)";
        return false;
    }
    out.count = static_cast<int32_t>(count);
    return true;
}

bool ReadFinger(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const size_t split = rest.find_first_of(" \t");
    const std::string_view edge = rest.substr(0, split);
    // An edge without anything after it has no split position, and the test for that must come
    // before the substr below, which would throw on it.
    if ((edge != "down" && edge != "up") || split == std::string_view::npos) {
        error = "expected down X Y or up X Y";
        return false;
    }
    out.down = edge == "down";
    // Place also accepts an object path, so the point is checked afterwards: a finger line needs
    // pixel coordinates.
    return Place(Trim(rest.substr(split)), out, error) && out.point.has_value();
}

bool ReadTouches(std::string_view rest, InputScriptCommand& out, std::string& error) {
    int64_t count = 0;
    if (!WholeNumber(rest, count) || count > 10) {
        error = "expected a number of fingers from 0 to 10";
        return false;
    }
    out.count = static_cast<int32_t>(count);
    return true;
}

std::optional<std::string> Unquote(std::string_view rest) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which is not a
    // string. Valid JSON of another type, such as 12 or a list, is refused by the same test.
    const nlohmann::json value = nlohmann::json::parse(rest, nullptr, false);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

bool ReadText(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const std::optional<std::string> text = Unquote(rest);
    if (!text) error = "expected the typed text as a quoted string";
    out.typed = text.value_or("");
    return text.has_value();
}

bool ReadSize(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const size_t x = rest.find('x');
    int64_t width = 0;
    int64_t height = 0;
    // For "1080x1920" the split is at index 4, giving 1080 and 1920. Blanks around the x are
    // refused, since WholeNumber takes digits alone.
    if (x == std::string_view::npos || !WholeNumber(rest.substr(0, x), width) ||
        !WholeNumber(rest.substr(x + 1), height) || width < 1 || height < 1 || width > 16384 || height > 16384) {
        error = "expected WIDTHxHEIGHT in pixels";
        return false;
    }
    // The width travels in count; the command has no width field of its own.
    out.count = static_cast<int32_t>(width);
    out.height = static_cast<int32_t>(height);
    return true;
}

bool ReadShot(std::string_view rest, InputScriptCommand& out, std::string& error) {
    out.file = std::string(rest);
    // Five characters are the least that leave a name before ".png", and the length test also
    // keeps size() - 4 from wrapping around on shorter text.
    if (out.file.size() < 5 || out.file.substr(out.file.size() - 4) != ".png") {
        error = "expected a file name ending in .png, got \"" + out.file + "\"";
        return false;
    }
    return true;
}

bool ReadExpect(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const size_t split = rest.find_last_of(" \t");
    // The state is the last word, so the path before it may hold spaces. Without any blank the
    // state stays empty and is refused, which means split is a real position from here on.
    const std::string_view state = split == std::string_view::npos ? std::string_view{} : rest.substr(split + 1);
    if (state != "active" && state != "inactive") {
        error = "expected @Path active or @Path inactive";
        return false;
    }
    out.expectActive = state == "active";
    const std::string_view place = Trim(rest.substr(0, split));
    // Place would take pixel coordinates too, but an expectation is about an object, so the '@' is
    // demanded first.
    if (place.empty() || place.front() != '@') {
        error = "expected an object path starting with '@'";
        return false;
    }
    return Place(place, out, error);
}

// One row of the command table: the first word, the kind the command starts with, and the reader
// for the remaining text. BackKey has no row, because ReadKey sets it.
struct Directive {
    std::string_view name;
    Kind kind;
    bool (*read)(std::string_view rest, InputScriptCommand& out, std::string& error);
};

// New directives (a recorder's header lines, say) are one more row.
constexpr Directive kDirectives[] = {
    {"wait", Kind::Wait, ReadWait},       {"tap", Kind::Tap, Place},          {"hold", Kind::Hold, ReadHold},
    {"press", Kind::Press, Place},        {"move", Kind::Move, Place},        {"release", Kind::Release, NoArguments},
    {"key", Kind::Key, ReadKey},          {"shot", Kind::Shot, ReadShot},     {"expect", Kind::Expect, ReadExpect},
    {"quit", Kind::Quit, NoArguments},
    {"frames", Kind::Frames, ReadFrames}, {"finger", Kind::Finger, ReadFinger}, {"touches", Kind::Touches, ReadTouches},
    {"text", Kind::Text, ReadText},       {"size", Kind::Size, ReadSize},
};

// A recording's header lines: what the run started from.
struct HeaderDirective {
    std::string_view name;
    bool (*read)(std::string_view rest, InputScriptHeader& out, std::string& error);
};

// Takes the whole remaining text as the value, inner blanks included, so a build of several words
// stays in one piece.
bool Something(std::string_view rest, std::string& out, std::string& error) {
    out = std::string(rest);
    if (out.empty()) error = "expected a value";
    return !out.empty();
}

// The readers are lambdas without captures, which convert to the plain function pointers of the
// table. Several of them report success as error.empty(), so they rely on being handed an empty
// error string. A repeated line replaces the earlier value, except for file, which adds an entry
// each time.
constexpr HeaderDirective kHeaderDirectives[] = {
    {"build", [](std::string_view rest, InputScriptHeader& out, std::string& error) { return Something(rest, out.build, error); }},
    {"cohort", [](std::string_view rest, InputScriptHeader& out, std::string& error) { return Something(rest, out.cohort, error); }},
    {"scene", [](std::string_view rest, InputScriptHeader& out, std::string& error) { return Something(rest, out.scene, error); }},
    {"outcome", [](std::string_view rest, InputScriptHeader& out, std::string& error) { return Something(rest, out.outcome, error); }},
    {"seed",
     [](std::string_view rest, InputScriptHeader& out, std::string& error) {
         int64_t seed = 0;
         if (!WholeNumber(rest, seed)) error = "expected a whole number";
         // This is stored even when the number was bad; the error makes the whole script unusable,
         // so the value does not matter then.
         out.seed = static_cast<uint64_t>(seed);
         return error.empty();
     }},
    {"level",
     [](std::string_view rest, InputScriptHeader& out, std::string& error) {
         int64_t level = 0;
         if (!WholeNumber(rest, level) || level < 1 || level > INT32_MAX) error = "expected a level number from 1";
         out.level = static_cast<int32_t>(level);
         return error.empty();
     }},
    {"ads",
     [](std::string_view rest, InputScriptHeader& out, std::string& error) {
         if (rest != "on" && rest != "off") error = "expected on or off";
         out.adsOff = rest == "off";
         return error.empty();
     }},
    {"dev",
     [](std::string_view rest, InputScriptHeader& out, std::string& error) {
         if (!rest.empty()) error = "expected nothing after it";
         out.dev = true;
         return error.empty();
     }},
    {"file",
     [](std::string_view rest, InputScriptHeader& out, std::string& error) {
         const size_t split = rest.find_first_of(" \t");
         const std::string name(rest.substr(0, split));
         // A name with nothing after it has no text and fails in the check below. Quoted empty
         // text is accepted and stands for an empty file.
         const std::optional<std::string> text =
             split == std::string_view::npos ? std::nullopt : Unquote(Trim(rest.substr(split)));
         // A bare file name: a replay writes it into a folder of its own, never elsewhere.
         if (!text || name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
             name == "." || name == "..") {
             error = "expected a file name (no folders) and its text as a quoted string";
             return false;
         }
         out.files.emplace_back(name, *text);
         return true;
     }},
};

// Shot, Expect and Quit are left out on purpose of the test: they may stand in a recording too.
bool HandWrittenOnly(Kind kind) {
    return kind == Kind::Wait || kind == Kind::Tap || kind == Kind::Hold || kind == Kind::Press ||
           kind == Kind::Move || kind == Kind::Release || kind == Kind::Key;
}

// A recording is paced by its frames alone; a line that waits or counts on one edge per frame
// would shift every event after it.
void CheckPacing(ParsedInputScript& script) {
    // A single frames line anywhere makes the script a recording, so all commands are looked at
    // before any is judged; a wait above the first frames line is caught as well.
    for (const InputScriptCommand& command : script.commands) script.recorded |= command.kind == Kind::Frames;
    if (!script.recorded) return;
    for (const InputScriptCommand& command : script.commands) {
        if (!HandWrittenOnly(command.kind)) continue;
        script.error = InputScriptMessage(script.source, command.line,
                                          "\"" + command.text + "\": a recording is paced by its frames lines; "
                                          "use finger and key back down/up in it");
        return;
    }
}

}  // namespace

std::string InputScriptMessage(const std::string& source, int line, const std::string& message) {
    return source + ":" + std::to_string(line) + ": " + message;
}

ParsedInputScript ParseInputScript(std::string_view text, const std::string& source) {
    ParsedInputScript script;
    script.source = source;
    int number = 0;
    size_t start = 0;
    while (start <= text.size() && script.ok()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // what an editor shows.
        ++number;
        if (line.empty() || line.front() == '#') continue;

        const size_t split = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, split);
        const std::string_view rest = split == std::string_view::npos ? std::string_view{} : Trim(line.substr(split));
        const HeaderDirective* header = nullptr;
        // No name stands in both tables, so searching the header first does not hide a command.
        for (const HeaderDirective& h : kHeaderDirectives) {
            if (h.name == name) header = &h;
        }
        if (header) {
            std::string error;
            if (!header->read(rest, script.header, error)) {
                // No break is needed: the error makes ok() false, and the loop condition ends the
                // reading.
                script.error = InputScriptMessage(source, number, std::string(name) + ": " + error);
            }
            continue;
        }
        const Directive* directive = nullptr;
        for (const Directive& d : kDirectives) {
            if (d.name == name) directive = &d;
        }
        if (!directive) {
            script.error = InputScriptMessage(source, number, "unknown command \"" + std::string(name) + "\"");
            break;
        }
        InputScriptCommand command;
        // The kind is set before the reader runs, because ReadKey may replace it.
        command.kind = directive->kind;
        command.line = number;
        command.text = std::string(line);
        std::string error;
        if (!directive->read(rest, command, error)) {
            script.error = InputScriptMessage(source, number, std::string(name) + ": " + error);
            break;
        }
        script.commands.push_back(std::move(command));
    }
    // Runs only on a script without errors, so a malformed line is reported ahead of a pacing
    // problem, even one further up.
    if (script.ok()) CheckPacing(script);
    return script;
}

std::string QuoteText(const std::string& text) {
    // The indent of -1 keeps the output on one line, with line breaks in the text escaped, as a
    // format of one directive per line requires. Bytes that are not valid UTF-8 are replaced
    // instead of making dump throw, so such text does not come back byte for byte.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ParsedInputScript LoadInputScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // There is no line to point at yet, so the message carries the path alone.
    if (!file) {
        ParsedInputScript script;
        script.source = path;
        script.error = path + ": cannot read the input script";
        return script;
    }
    std::ostringstream text;
    // An empty file leaves the text empty and parses to a script without commands and without an
    // error.
    text << file.rdbuf();
    return ParseInputScript(text.str(), path);
}

}  // namespace engine
