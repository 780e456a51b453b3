/*
 * Turns typed colour text into an engine colour. Text starting with '#' has its short form widened
 * and goes to the engine's parser; other text is lowered and looked up in the name table, whose
 * hex value takes the same parser.
 */
#include "game/ui/debug/HtmlColor.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace game {

namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"red", "#FF0000"},     {"cyan", "#00FFFF"},   {"aqua", "#00FFFF"},    {"blue", "#0000FF"},
    {"darkblue", "#0000A0"}, {"lightblue", "#ADD8E6"}, {"purple", "#800080"}, {"yellow", "#FFFF00"},
    {"lime", "#00FF00"},    {"fuchsia", "#FF00FF"}, {"magenta", "#FF00FF"}, {"white", "#FFFFFF"},
    {"silver", "#C0C0C0"},  {"grey", "#808080"},   {"gray", "#808080"},    {"black", "#000000"},
    {"orange", "#FFA500"},  {"brown", "#A52A2A"},  {"maroon", "#800000"},  {"green", "#008000"},
    {"olive", "#808000"},   {"navy", "#000080"},   {"teal", "#008080"},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// "#RGB(A)" to "#RRGGBB(AA)"; anything else as it is.
std::string ExpandShortForm(std::string_view text) {
    std::string expanded(text);
    if (text.size() == 4 || text.size() == 5) {
        expanded = "#";
        // Doubling each digit gives the full form: "#F80" becomes "#FF8800" and "#F80C" becomes
        // "#FF8800CC".
        for (char digit : text.substr(1)) expanded += std::string(2, digit);
    }
    return expanded;
}

}  // namespace

bool HtmlColor::TryParse(std::string_view text, engine::Color& out) {
    if (text.empty()) return false;
    if (text.front() == '#') return engine::Color::TryParseHtml(ExpandShortForm(text), out);
    // The table's names are all lower case, so lowering the input makes "Red" match "red". Text
    // without '#' is only tried as a name, so "FF0000" fails.
    const std::string name = Lower(text);
    for (const auto& [known, hex] : kNamedColors) {
        if (known == name) return engine::Color::TryParseHtml(hex, out);
    }
    return false;
}

}  // namespace game
