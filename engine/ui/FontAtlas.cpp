#include "engine/ui/FontAtlas.h"

#include <algorithm>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Blank pixels around each glyph so filtering (and the first mip level) never bleeds a neighbour in.
constexpr int32_t kPadding = 2;

int32_t SideFor(float pixelSize) {
    int32_t side = 256;
    while (side < 2048 && side < pixelSize * 24) side *= 2;
    return side;
}

}  // namespace

FontAtlas::FontAtlas(const stbtt_fontinfo& face, int pixelSize)
    : face_(face), pixelScale_(stbtt_ScaleForMappingEmToPixels(&face, static_cast<float>(pixelSize))),
      side_(SideFor(static_cast<float>(pixelSize))),
      coverage_(static_cast<size_t>(side_) * side_, 0) {
    texture_.name = "FontAtlas";
}

const FontAtlas::Glyph& FontAtlas::Get(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_, static_cast<int>(cp), pixelScale_, pixelScale_, &x0, &y0, &x1, &y1);
    Glyph glyph;
    glyph.width = std::max(0, x1 - x0);
    glyph.height = std::max(0, y1 - y0);
    // The box's y runs down from the baseline; ours runs up.
    glyph.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
    if (glyph.width > 0 && glyph.height > 0) {
        if (penX_ + glyph.width + kPadding > side_) {
            penX_ = 0;
            penY_ += rowHeight_ + kPadding;
            rowHeight_ = 0;
        }
        if (penY_ + glyph.height + kPadding > side_ || glyph.width + kPadding > side_) {
            // Full: the letter is left out rather than drawn over others.
            if (!fullLogged_) Log::Warning("Font atlas full: some letters are not drawn");
            fullLogged_ = true;
            glyph.width = glyph.height = 0;
        } else {
            glyph.x = penX_ + kPadding;
            glyph.y = penY_ + kPadding;
            stbtt_MakeCodepointBitmap(&face_, &coverage_[static_cast<size_t>(glyph.y) * side_ + glyph.x], glyph.width,
                                      glyph.height, side_, pixelScale_, pixelScale_, static_cast<int>(cp));
            penX_ += glyph.width + kPadding;
            rowHeight_ = std::max(rowHeight_, glyph.height);
            dirty_ = true;
        }
    }
    return glyphs_.emplace(cp, glyph).first->second;
}

Rect FontAtlas::UvOf(const Glyph& g) const {
    const float w = static_cast<float>(side_);
    const float h = w;
    return Rect::MinMaxRect(g.x / w, 1.0f - (g.y + g.height) / h, (g.x + g.width) / w, 1.0f - g.y / h);
}

void FontAtlas::Flush() {
    if (!dirty_) return;
    std::vector<uint8_t> rgba(coverage_.size() * 4, 255);
    for (size_t i = 0; i < coverage_.size(); ++i) rgba[i * 4 + 3] = coverage_[i];
    texture_.SetPixels(side_, side_, std::move(rgba));
    dirty_ = false;
}

}  // namespace engine
