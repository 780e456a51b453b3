/*
 * Turns the bytes of a .ttf into a Font, which answers layout questions in ems by scaling
 * stb_truetype's font units by emScale_. Both loading paths end in FromBytes, which must succeed
 * before any metric or atlas is asked for. Letter pictures come from an atlas made on demand over
 * the same parsed face, and a set of live fonts lets one call trim them all.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

#include <stb_truetype.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/CodeAsset.h"
#include "engine/ui/FontFileCheck.h"

namespace engine {
namespace {

const bool registered = [] {
    AssetDatabase::RegisterFileLoader(".ttf", [](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
        return Font::LoadFile(file, error);
    });
    return true;
}();

// Built on first use, so a font made during static initialisation already finds it. The pointers
// don't own: constructor and destructor keep the set exact.
std::unordered_set<Font*>& LiveFonts() {
    static std::unordered_set<Font*> fonts;
    return fonts;
}

const CodeAsset<Font> kDefaultFont("fonts/DejaVuSans");

}  // namespace

// `info` points into `bytes`, so the bytes must not change once stbtt_InitFont has run.
struct Font::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font() : face_(std::make_unique<Face>()) { LiveFonts().insert(this); }
Font::~Font() { LiveFonts().erase(this); }

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> bytes, std::string& error) {
    auto font = std::make_unique<Font>();
    Face& face = *font->face_;
    face.bytes = std::move(bytes);
    // stb_truetype follows the file's offsets without range checks, so this comes before any call
    // into it.
    if (!CheckFontFile(face.bytes, error)) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(face.bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face.info, face.bytes.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    // One over the units per em: at 2048 units, an ascent of 1901 becomes about 0.928.
    font->emScale_ = stbtt_ScaleForMappingEmToPixels(&face.info, 1.0f);
    font->ascent_ = ascent * font->emScale_;
    font->descent_ = descent * font->emScale_;
    font->lineGap_ = gap * font->emScale_;
    return font;
}

std::unique_ptr<Font> Font::LoadFile(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), error);
}

Font* Font::Default() { return kDefaultFont.Load(); }

Font* Font::boldFace() {
    if (!boldLookedUp_) {
        // Set before the lookup, so a font without a bold sibling probes the disk only once.
        boldLookedUp_ = true;
        const std::string path = assetPath + "-Bold";
        // Only ask for a sibling that exists, so a font without one logs no error.
        if (!assetPath.empty() && std::ifstream(AssetDatabase::Get().root() + "/" + path + ".ttf")) {
            bold_ = AssetDatabase::Get().Load<Font>(path);
        }
    }
    Font* bold = bold_.get();
    return bold ? bold : this;
}

float Font::Advance(char32_t cp) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(cp), &advance, &bearing);
    return advance * emScale_;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right)) * emScale_;
}

bool Font::HasGlyph(char32_t cp) const { return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(cp)) != 0; }

char32_t Font::Resolve(char32_t cp) const {
    if (cp == ' ' || HasGlyph(cp)) return cp;
    return HasGlyph(0xFFFD) ? char32_t{0xFFFD} : char32_t{'?'};
}

FontAtlas& Font::atlas() {
    // The atlas keeps a reference to `info`; face_ is declared before atlas_ and so outlives it.
    if (!atlas_) atlas_ = std::make_unique<FontAtlas>(face_->info);
    return *atlas_;
}

void Font::TrimAtlases() {
    for (Font* font : LiveFonts()) {
        if (font->atlas_) font->atlas_->Trim();
    }
}

}  // namespace engine
