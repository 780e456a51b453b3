#include "engine/ui/FontAtlas.h"

#include <algorithm>

#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/ui/FontDistanceField.h"

namespace engine {
namespace {

// Blank texels between pictures, so filtering never reads a neighbour.
constexpr int32_t kGap = 1;
// Letters are rasterised this many times finer than they are baked, for a truer outline.
constexpr int32_t kFine = 2;

}  // namespace

FontAtlas::FontAtlas(const stbtt_fontinfo& face)
    : face_(face), pixelScale_(stbtt_ScaleForMappingEmToPixels(&face, kPixelsPerEm)) {}

const FontAtlas::Glyph* FontAtlas::Get(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return &it->second;
    Glyph glyph;
    if (glyphs_.size() >= kMaxGlyphs || !Bake(cp, glyph)) {
        if (!full_) Log::Warning("Font atlas full: some letters wait for the next frame");
        full_ = true;
        return nullptr;
    }
    return &glyphs_.emplace(cp, glyph).first->second;
}

bool FontAtlas::Bake(char32_t cp, Glyph& glyph) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&face_, static_cast<int>(cp), pixelScale_, pixelScale_, &x0, &y0, &x1, &y1);
    const int32_t outlineW = x1 - x0;
    const int32_t outlineH = y1 - y0;
    if (outlineW <= 0 || outlineH <= 0) return true;  // a blank: nothing to draw
    const int32_t w = outlineW + 2 * kSpread;
    const int32_t h = outlineH + 2 * kSpread;
    int32_t x = 0, y = 0;
    if (!Place(w, h, x, y)) return false;

    // The coverage kFine times finer, over the same box: the finer outline lies inside the scaled box.
    const float fineScale = pixelScale_ * kFine;
    int fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
    stbtt_GetCodepointBitmapBox(&face_, static_cast<int>(cp), fineScale, fineScale, &fx0, &fy0, &fx1, &fy1);
    const int32_t fineW = w * kFine, fineH = h * kFine;
    const int32_t left = fx0 - (x0 - kSpread) * kFine, top = fy0 - (y0 - kSpread) * kFine;
    std::vector<uint8_t> coverage(static_cast<size_t>(fineW) * fineH, 0);
    if (left >= 0 && top >= 0 && left + fx1 - fx0 <= fineW && top + fy1 - fy0 <= fineH) {
        stbtt_MakeCodepointBitmap(&face_, &coverage[static_cast<size_t>(top) * fineW + left], fx1 - fx0, fy1 - fy0, fineW,
                                  fineScale, fineScale, static_cast<int>(cp));
    }
    const std::vector<uint8_t> field = DistanceFieldFromCoverage(coverage, w, h, kFine, kSpread);
    Texture& page = *pages_.back();
    page.SetRegion(x, y, w, h, field.data());

    glyph.page = &page;
    const float pw = static_cast<float>(kPageWidth), ph = static_cast<float>(kPageHeight);
    glyph.uv = Rect::MinMaxRect(x / pw, 1.0f - (y + h) / ph, (x + w) / pw, 1.0f - y / ph);
    // The box's y runs down from the baseline; ours runs up.
    glyph.offset = Vector2{static_cast<float>(x0 - kSpread), static_cast<float>(kSpread - y0)} / kPixelsPerEm;
    glyph.size = Vector2{static_cast<float>(w), static_cast<float>(h)} / kPixelsPerEm;
    return true;
}

bool FontAtlas::Place(int32_t w, int32_t h, int32_t& x, int32_t& y) {
    if (w + 2 * kGap > kPageWidth || h + 2 * kGap > kPageHeight) return false;
    if (!pages_.empty() && penX_ + w + 2 * kGap > kPageWidth) {
        penX_ = 0;
        penY_ += rowHeight_ + kGap;
        rowHeight_ = 0;
    }
    if (pages_.empty() || penY_ + h + 2 * kGap > kPageHeight) {
        if (static_cast<int32_t>(pages_.size()) >= kMaxPages) return false;
        auto page = std::make_unique<Texture>(kPageWidth, kPageHeight, TextureFormat::R8);
        page->name = "FontAtlas";
        page->mipmaps = false;  // a distance field stays smooth when shrunk; new letters upload only their rows
        pages_.push_back(std::move(page));
        penX_ = penY_ = rowHeight_ = 0;
    }
    x = penX_ + kGap;
    y = penY_ + kGap;
    penX_ += w + kGap;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void FontAtlas::Trim() {
    if (!full_) return;
    glyphs_.clear();
    pages_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    full_ = false;
}

}  // namespace engine
