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

// One font's glyphs rasterised at one pixel size as they are first asked for, packed in rows
// into a texture (white, coverage in alpha) sized for a few hundred letters of that size. Changes
// reach the texture on `Flush`, once per frame, rather than with every new letter.
class FontAtlas {
public:
    struct Glyph {
        int32_t x = 0, y = 0;           // top-left in the atlas, pixels, rows from the top
        int32_t width = 0, height = 0;  // zero for blanks
        Vector2 offset;                 // from the pen on the baseline to the picture's top-left, y up
    };
    // `pixelSize`: pixels per em.
    FontAtlas(const stbtt_fontinfo& face, int pixelSize);

    const Glyph& Get(char32_t cp);
    // Texture coordinates of a glyph (v = 0 at the bottom, as textures upload).
    Rect UvOf(const Glyph& glyph) const;
    Texture* texture() { return &texture_; }
    // Sends new letters to the texture.
    void Flush();

private:
    const stbtt_fontinfo& face_;
    float pixelScale_;
    int32_t side_;
    std::vector<unsigned char> coverage_;
    int32_t penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Texture texture_;
    bool dirty_ = true;
    bool fullLogged_ = false;
};

}  // namespace engine
