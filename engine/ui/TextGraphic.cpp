#include "engine/ui/TextGraphic.h"

#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace engine {

TextSettings TextGraphic::Settings() const {
    TextSettings s;
    s.font = font.get() ? font.get() : Font::Default();
    s.fontSize = fontSize;
    s.color = Color::white();  // runs carry markup colours; the graphic's colour multiplies them all
    s.bold = bold;
    s.alignment = alignment;
    s.wordWrap = wordWrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText();
    return s;
}

TextLayout TextGraphic::Layout() const {
    const RectTransform* rt = rectTransform();
    return LayoutText(text, Settings(), rt ? rt->rect().size() : Vector2::zero());
}

void TextGraphic::Populate(UiDrawList& out, Color drawColor) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const UiPlacement placement = rt->placement();
    const TextLayout layout = LayoutText(text, Settings(), placement.local.size());
    // The box's top-left corner on screen; layout y runs down from it.
    const Vector2 corner = placement.ToScreen({placement.local.xMin(), placement.local.yMax()});
    const float pixelsPerUnit = std::fabs(placement.scale.y);
    for (const PlacedGlyph& g : layout.glyphs) {
        const int pixelSize = static_cast<int>(std::lround(g.size * pixelsPerUnit));
        if (pixelSize <= 0) continue;
        FontAtlas& atlas = g.font->AtlasFor(pixelSize);
        const FontAtlas::Glyph& picture = atlas.Get(g.codePoint);
        if (picture.width == 0) continue;
        // Snapped to whole pixels so the baked letters map one texel to one pixel.
        const Vector2 pen{std::round(corner.x + g.pen.x * placement.scale.x), std::round(corner.y - g.pen.y * pixelsPerUnit)};
        const Rect screen{pen.x + picture.offset.x, pen.y + picture.offset.y - picture.height,
                          static_cast<float>(picture.width), static_cast<float>(picture.height)};
        const Color c{g.color.r * drawColor.r, g.color.g * drawColor.g, g.color.b * drawColor.b, g.color.a * drawColor.a};
        out.AddQuad(atlas.texture(), screen, atlas.UvOf(picture), c);
    }
}

}  // namespace engine
