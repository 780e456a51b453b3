/*
 * Scans the markup once, collecting letters in a pending string and cutting a run whenever a valid
 * tag changes the style. Colours and sizes are stacks and bold is a counter, so a closing tag
 * brings back the enclosing value. The three are independent, so tags of different kinds may close
 * in any order.
 */
#include "engine/ui/RichTextMarkup.h"

#include <optional>

#include "engine/math/FloatText.h"

namespace engine {
namespace {

struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int boldDepth = 0;
};

std::string_view Unquote(std::string_view v) {
    // Needs two characters, so a lone quote is not taken as both its own opening and closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies one tag's body (between < and >) to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") {
        ++style.boldDepth;
        return true;
    }
    if (tag == "/b") {
        // Refusing an unmatched closing tag makes the caller keep it as text.
        if (style.boldDepth == 0) return false;
        --style.boldDepth;
        return true;
    }
    if (tag == "/color") {
        if (style.colors.empty()) return false;
        style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) return false;
        style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        Color c;
        if (!Color::TryParseHtml(Unquote(tag.substr(6)), c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view v = Unquote(tag.substr(5));
        const std::optional<float> size = ParseFloat(v);
        if (!size || *size <= 0) return false;
        style.sizes.push_back(*size);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, const TextRun& base) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    auto current = [&] {
        // The innermost open tag wins, and the base fills in where none is open. A bold base stays
        // bold whatever the tags say.
        return TextRun{"", style.colors.empty() ? base.color : style.colors.back(), base.bold || style.boldDepth > 0,
                       style.sizes.empty() ? base.size : style.sizes.back()};
    };
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run = current();
        run.text = std::move(pending);
        pending.clear();
        // Neighbours that look the same are one run.
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold && runs.back().size == run.size) {
            // In "a<b></b>c" the empty bold stretch yields no run, so "c" joins "a" again.
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                // Tried on a copy, because flush() must still see the old style for the letters
                // before the tag.
                Style next = style;
                if (ApplyTag(markup.substr(i + 1, close - i - 1), next)) {
                    flush();
                    style = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' is kept as a letter, not the whole failed tag, so in "1 < 2 <b>x" the scan
        // still reaches the real <b>.
        pending += markup[i++];
    }
    flush();
    return runs;
}

}  // namespace engine
