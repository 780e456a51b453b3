#include "engine/platform/inputscript/InputScriptParser.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/math/FloatText.h"

namespace engine {
namespace {

using Kind = InputScriptCommand::Kind;

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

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
    const size_t split = rest.find_last_of(" \t");
    const bool byPath = !rest.empty() && rest.front() == '@';
    if (split == std::string_view::npos || (!byPath && Words(rest).size() != 3)) {
        error = "expected X Y SECONDS or @Path SECONDS";
        return false;
    }
    return Place(Trim(rest.substr(0, split)), out, error) && Seconds(rest.substr(split + 1), out.seconds, error);
}

bool ReadKey(std::string_view rest, InputScriptCommand&, std::string& error) {
    if (rest == "back") return true;
    error = "unknown key \"" + std::string(rest) + "\" (known: back)";
    return false;
}

bool ReadShot(std::string_view rest, InputScriptCommand& out, std::string& error) {
    out.file = std::string(rest);
    if (out.file.size() < 5 || out.file.substr(out.file.size() - 4) != ".png") {
        error = "expected a file name ending in .png, got \"" + out.file + "\"";
        return false;
    }
    return true;
}

bool ReadExpect(std::string_view rest, InputScriptCommand& out, std::string& error) {
    const size_t split = rest.find_last_of(" \t");
    const std::string_view state = split == std::string_view::npos ? std::string_view{} : rest.substr(split + 1);
    if (state != "active" && state != "inactive") {
        error = "expected @Path active or @Path inactive";
        return false;
    }
    out.expectActive = state == "active";
    const std::string_view place = Trim(rest.substr(0, split));
    if (place.empty() || place.front() != '@') {
        error = "expected an object path starting with '@'";
        return false;
    }
    return Place(place, out, error);
}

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
};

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
        ++number;
        if (line.empty() || line.front() == '#') continue;

        const size_t split = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, split);
        const std::string_view rest = split == std::string_view::npos ? std::string_view{} : Trim(line.substr(split));
        const Directive* directive = nullptr;
        for (const Directive& d : kDirectives) {
            if (d.name == name) directive = &d;
        }
        if (!directive) {
            script.error = InputScriptMessage(source, number, "unknown command \"" + std::string(name) + "\"");
            break;
        }
        InputScriptCommand command;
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
    return script;
}

ParsedInputScript LoadInputScript(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ParsedInputScript script;
        script.source = path;
        script.error = path + ": cannot read the input script";
        return script;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputScript(text.str(), path);
}

}  // namespace engine
