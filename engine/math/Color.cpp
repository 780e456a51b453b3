/*
 * Converts colours to and from HSV and hex text. Both HSV directions split the hue circle into six
 * sectors, starting at red. The hex helpers report bad digits as an empty optional, which lets
 * TryParseHtml check all channels before it writes the result.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <optional>

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Needs at + 1 to be inside text; TryParseHtml checks the length first. "80" gives 128 / 255.
std::optional<float> HexByte(std::string_view text, size_t at) {
    auto high = HexDigit(text[at]);
    auto low = HexDigit(text[at + 1]);
    if (!high || !low) return std::nullopt;
    return static_cast<float>(*high * 16 + *low) / 255.0f;
}

// Clamping first keeps HDR values within two hex digits.
int ToByte(float component) { return static_cast<int>(Mathf::Round(Mathf::Clamp01(component) * 255.0f)); }

}  // namespace

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float max = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float range = max - min;
    v = max;
    s = max > 0.0f ? range / max : 0.0f;
    // Greys have no hue, and dividing by range would fail.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // Magenta (1, 0, 1) takes the red branch with sector -1, which wraps to hue 5/6.
    if (max == c.r)
        sector = (c.g - c.b) / range;
    else if (max == c.g)
        sector = 2.0f + (c.b - c.r) / range;
    else
        sector = 4.0f + (c.r - c.g) / range;
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
    // A tiny negative hue can round up to 1 when wrapped; 1 and 0 are the same red.
    if (h >= 1.0f) h = 0.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Guards against the same rounding, keeping i within 0 to 5.
    if (sector >= 6.0f) sector = 0.0f;
    int i = static_cast<int>(sector);
    float f = sector - static_cast<float>(i);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.5 at full saturation and value gives i = 3, p = 0 and q = 1, which is cyan.
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    auto r = HexByte(text, 1), g = HexByte(text, 3), b = HexByte(text, 5);
    auto a = text.size() == 9 ? HexByte(text, 7) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) return false;
    out = {*r, *g, *b, *a};
    return true;
}

std::string Color::ToHtmlRGBA() const {
    // Nine characters and the terminating zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return text;
}

}  // namespace engine
