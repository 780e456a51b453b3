#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace engine {

// One font's letters as signed distance fields, baked once at one size as they are first asked
// for and packed in rows into single-channel pages. A distance field scales: one picture draws a
// letter sharp at every size and every scale, so text that grows and shrinks bakes nothing new.
// Pages are added as letters come, each holding about a hundred, up to a bound; an atlas that
// reaches it lets the letters that do not fit go undrawn and starts again empty at the next Trim.
class FontAtlas {
public:
    static constexpr float kPixelsPerEm = 48;  // the baked size
    static constexpr int32_t kSpread = 6;       // pixels of distance kept on either side of an outline
    static constexpr int32_t kPageWidth = 1024;
    static constexpr int32_t kPageHeight = 256;
    static constexpr int32_t kMaxPages = 4;
    static constexpr size_t kMaxGlyphs = 1024;

    struct Glyph {
        const Texture* page = nullptr;  // none for blanks
        Rect uv;                        // v = 0 at the bottom, as textures upload
        Vector2 offset;                 // from the pen on the baseline to the picture's top-left, in ems, y up
        Vector2 size;                   // of the picture, in ems (the outline plus the spread around it)
    };

    explicit FontAtlas(const stbtt_fontinfo& face);

    // Null while the atlas is full: that letter waits for the next Trim.
    const Glyph* Get(char32_t cp);
    // Empties a full atlas. Call only while no drawn quad refers to its pages.
    void Trim();
    size_t pageCount() const { return pages_.size(); }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    bool Bake(char32_t cp, Glyph& glyph);
    // Room for a w x h picture, on the last page or a new one; false when the atlas is full.
    bool Place(int32_t w, int32_t h, int32_t& x, int32_t& y);

    const stbtt_fontinfo& face_;
    float pixelScale_;
    std::vector<std::unique_ptr<Texture>> pages_;
    int32_t penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    bool full_ = false;
};

}  // namespace engine
