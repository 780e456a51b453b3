#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"
#include "engine/ui/FontAtlas.h"

namespace engine {

// A TrueType font read from a .ttf under assets/ ("@fonts/DejaVuSans"). Metrics are given per
// unit of font size (1 = one em), so layout works in any units; the pictures of its letters, one
// for every size, are baked into its atlas on first use.
class Font : public Asset {
    GOBBLER_OBJECT(Font, Asset)
public:
    Font();
    ~Font() override;

    // Null with `error` set when the bytes are not a font stb_truetype can read.
    static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> bytes, std::string& error);
    static std::unique_ptr<Font> LoadFile(const std::string& file, std::string& error);
    // "fonts/DejaVuSans", what a text without a font uses; null (logged by the database) when missing.
    static Font* Default();
    // The "-Bold" sibling of this font's asset ("fonts/DejaVuSans-Bold") when there is one, else this font.
    Font* boldFace();

    float ascent() const { return ascent_; }     // above the baseline, positive
    float descent() const { return descent_; }   // below the baseline, negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    float Advance(char32_t cp) const;
    float Kerning(char32_t left, char32_t right) const;
    bool HasGlyph(char32_t cp) const;
    // `cp`, or the replacement character (or '?') when the font has no such letter.
    char32_t Resolve(char32_t cp) const;

    FontAtlas& atlas();
    // Empties the atlases that ran full, of every font. Call before the UI is drawn, while no
    // drawn quad refers to their pages.
    static void TrimAtlases();

private:
    struct Face;
    std::unique_ptr<Face> face_;
    float emScale_ = 0;  // font units to ems
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unique_ptr<FontAtlas> atlas_;
    Ref<Font> bold_;
    bool boldLookedUp_ = false;
};

}  // namespace engine
