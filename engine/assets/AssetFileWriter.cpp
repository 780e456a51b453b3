/*
 * Writes an asset's changed field values back into its JSON file while leaving the rest of the
 * text as it stands. Save reads the file's text, has the database load a second copy of the asset
 * from that file, and turns both the copy and the live asset into JSON through the same field
 * writer. Patch scans the text into a tree of positions, Diff walks that tree beside the two JSON
 * values and collects edits, and Patch applies them from the end backwards. Positions refer to the
 * unedited text, so scanning and diffing must finish before the first replacement.
 */
#include "engine/assets/AssetFileWriter.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/math/FloatText.h"
#include "engine/platform/AtomicFile.h"
#include "engine/reflect/JsonFieldWriter.h"

namespace engine {
namespace {

using ordered_json = nlohmann::ordered_json;

// Where each value of a JSON text sits: enough to replace one value or add a member, and to keep
// every other byte of the file as it is.
struct Span {
    // Offset of the value's own first character; for an object member that is the value, not its
    // key.
    size_t begin = 0;
    size_t end = 0;  // one past the value (for objects and arrays, past the closing bracket)
    char kind = 0;   // '{', '[', or 0 for a scalar
    // Kept in file order, so the last entry is also the last in the text, which Diff relies on
    // when it appends.
    std::vector<std::pair<std::string, Span>> members;  // objects
    std::vector<Span> elements;                          // arrays
};

// Recursive descent over one cursor, `at_`, which each successful step leaves just past what it
// consumed. The spans hold offsets, not pointers, so they outlive the scanner; the text itself
// must outlive it.
class Scanner {
public:
    explicit Scanner(const std::string& text) : text_(text) {}

    std::optional<Span> Document() {
        std::optional<Span> value = Value();
        Blank();
        // Anything but whitespace after the value fails the whole document.
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void Blank() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool String(std::string* out) {
        if (at_ >= text_.size() || text_[at_] != '"') return false;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. A trailing backslash can carry the cursor past the end, which the check below
        // catches.
        const size_t begin = at_++;
        while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        if (at_ >= text_.size()) return false;
        ++at_;
        if (out) {
            // The slice includes both quotes, so it parses as a JSON string and its escapes are
            // decoded; keys then compare equal to those in the parsed JSON.
            const ordered_json parsed = ordered_json::parse(text_.substr(begin, at_ - begin), nullptr, false);
            if (!parsed.is_string()) return false;
            *out = parsed.get<std::string>();
        }
        return true;
    }
    std::optional<Span> Value() {
        Blank();
        Span span;
        span.begin = at_;
        if (at_ >= text_.size()) return std::nullopt;
        const char c = text_[at_];
        if (c == '{' || c == '[') {
            span.kind = c;
            ++at_;
            Blank();
            const char close = c == '{' ? '}' : ']';
            // An empty container ends here, because the loop below expects a member or element on
            // each round.
            if (at_ < text_.size() && text_[at_] == close) {
                span.end = ++at_;
                return span;
            }
            for (;;) {
                std::string key;
                if (c == '{') {
                    Blank();
                    if (!String(&key)) return std::nullopt;
                    Blank();
                    if (at_ >= text_.size() || text_[at_++] != ':') return std::nullopt;
                }
                std::optional<Span> member = Value();
                if (!member) return std::nullopt;
                if (c == '{') {
                    span.members.emplace_back(key, std::move(*member));
                } else {
                    span.elements.push_back(std::move(*member));
                }
                Blank();
                if (at_ >= text_.size()) return std::nullopt;
                if (text_[at_] == ',') {
                    ++at_;
                    continue;
                }
                if (text_[at_] != close) return std::nullopt;
                span.end = ++at_;
                return span;
            }
        }
        if (c == '"') {
            if (!String(nullptr)) return std::nullopt;
        } else {
            // Only the extent of a number or literal is found, not whether it is well formed.
            while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) && text_[at_] != ',' &&
                   text_[at_] != '}' && text_[at_] != ']') {
                ++at_;
            }
        }
        span.end = at_;
        return span;
    }

    const std::string& text_;
    size_t at_ = 0;
};

// The asset's fields as the files spell them: "@path" for another asset, a name for the rest.
ordered_json Fields(Asset& asset) {
    JsonFieldWriter writer([](const Object* target) -> ordered_json {
        const auto* referenced = dynamic_cast<const Asset*>(target);
        // A null target also fails the cast, so it needs its own case before `name` is read.
        return referenced && !referenced->assetPath.empty() ? ordered_json("@" + referenced->assetPath)
                                                            : ordered_json(target ? target->name : "");
    });
    asset.VisitFields(writer);
    return writer.result();
}

// Floats are narrowed first because a float such as 0.1 widened to double would dump as
// 0.10000000149011612. Integers skip this, since 16777217 would come out of a float as 16777216.
std::string Number(const ordered_json& value) {
    if (value.is_number_float()) return FormatFloat(static_cast<float>(value.get<double>()));
    return value.dump();
}

// Replaces the range from `begin` up to `end` in the original text; equal positions make it a pure
// insertion.
struct Edit {
    size_t begin;
    size_t end;
    std::string text;
};

// The indentation of the line the value starts on.
std::string LineIndent(const std::string& text, size_t at) {
    const size_t lineStart = text.rfind('\n', at);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    size_t to = from;
    while (to < text.size() && (text[to] == ' ' || text[to] == '\t')) ++to;
    return text.substr(from, to - from);
}

// `before` is what the file's text reads as and `now` what the asset holds, both in the writer's
// own spelling; only where they differ does the file's text change.
void Diff(const std::string& text, const Span& span, const ordered_json& before, const ordered_json& now,
          std::vector<Edit>& edits) {
    if (before == now) return;
    if (span.kind == '{' && now.is_object() && before.is_object()) {
        std::string added;
        // Only keys in `now` are visited, so a member of the file that it does not list stays
        // untouched.
        for (const auto& [key, value] : now.items()) {
            const Span* member = nullptr;
            for (const auto& [name, child] : span.members) {
                // With no early exit, the last of several equal keys is taken, the one whose value
                // nlohmann's parser keeps.
                if (name == key) member = &child;
            }
            const ordered_json none;
            const ordered_json& was = before.contains(key) ? before[key] : none;
            if (member) {
                Diff(text, *member, was, value, edits);
                continue;
            }
            // Left out of the file, it read as the default; it is written once it differs.
            if (was == value) continue;
            std::string separator = added.empty() && span.members.empty() ? "" : ", ";
            // A multi-line object gets each new member on its own line, indented like the last
            // one. On a single line, {"a": 1} becomes {"a": 1, "b": 2}.
            if (!span.members.empty() && text.substr(span.begin, span.end - span.begin).find('\n') != std::string::npos) {
                separator = ",\n" + LineIndent(text, span.members.back().second.begin);
            }
            added += separator + ordered_json(key).dump() + ": " + AssetFileWriter::Compact(value);
        }
        if (!added.empty()) {
            // Inserting right after the last value leaves the whitespace before the closing
            // bracket in place.
            const size_t at = span.members.empty() ? span.end - 1 : span.members.back().second.end;
            edits.push_back({at, at, added});
        }
        return;
    }
    // With equal lengths, changing [1, 2] to [1, 5] edits just the 2. A different length falls
    // through and the whole array is rewritten on one line.
    if (span.kind == '[' && now.is_array() && before.is_array() && now.size() == span.elements.size() &&
        before.size() == span.elements.size()) {
        for (size_t i = 0; i < span.elements.size(); ++i) Diff(text, span.elements[i], before[i], now[i], edits);
        return;
    }
    edits.push_back({span.begin, span.end, AssetFileWriter::Compact(now)});
}

}  // namespace

// Recurses instead of dumping the whole value, so nested floats also go through Number. A text
// longer than its opening bracket means an item precedes, hence the comma.
std::string AssetFileWriter::Compact(const ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (const auto& [key, member] : value.items()) {
            text += (text.size() > 1 ? ", " : "") + ordered_json(key).dump() + ": " + Compact(member);
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const auto& element : value) text += (text.size() > 1 ? ", " : "") + Compact(element);
        return text + "]";
    }
    if (value.is_number()) return Number(value);
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Touches no file. `before` must be what `original` reads as, or differences are missed or
// invented; with no differences the text comes back unchanged.
std::optional<std::string> AssetFileWriter::Patch(const std::string& original, const ordered_json& before,
                                                  const ordered_json& now, std::string& error) {
    const std::optional<Span> root = Scanner(original).Document();
    if (!root || root->kind != '{') {
        error = "the file is not a JSON object";
        return std::nullopt;
    }
    std::vector<Edit> edits;
    Diff(original, *root, before, now, edits);
    std::string text = original;
    // Back to front, so the earlier positions stay true.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
    // Edits do not overlap: Diff either descends into a value or replaces it whole. An added
    // member begins where the last value ends, so it goes in before that value is replaced.
    for (const Edit& edit : edits) text.replace(edit.begin, edit.end - edit.begin, edit.text);
    return text;
}

bool AssetFileWriter::Save(Asset& asset, std::string& error) {
    AssetDatabase& database = AssetDatabase::Get();
    if (asset.assetPath.empty()) {
        error = asset.name + " was made at run time and has no file";
        return false;
    }
    const std::string file = database.root() + "/" + asset.assetPath + ".json";
    // Binary mode keeps line endings as they are on disk, so the unchanged parts carry over byte
    // for byte.
    std::ifstream in(file, std::ios::binary);
    std::stringstream original;
    original << in.rdbuf();
    if (!in) {
        error = database.DisplayName(asset.assetPath + ".json") + ": cannot be read";
        return false;
    }
    // What the file says now, read the way the game reads it, against the values in use.
    const std::unique_ptr<Asset> asRead = database.ReadFresh(asset.assetPath, error);
    // `error` stays as ReadFresh set it; the later failures get the file's name put in front here.
    if (!asRead) return false;
    // A listed field that was changed on disk since loading is set to the value in use.
    const std::optional<std::string> text = Patch(original.str(), Fields(*asRead), Fields(asset), error);
    if (!text) {
        error = database.DisplayName(asset.assetPath + ".json") + ": " + error;
        return false;
    }
    std::string failure;
    if (!WriteFileAtomically(file, *text, failure)) {
        error = database.DisplayName(asset.assetPath + ".json") + ": " + failure;
        return false;
    }
    return true;
}

}  // namespace engine
