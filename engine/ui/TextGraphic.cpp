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
        const float pixelsPerEm = g.size * pixelsPerUnit;
        if (pixelsPerEm <= 0) continue;
        const FontAtlas::Glyph* picture = g.font->atlas().Get(g.codePoint);
        if (!picture || !picture->page) continue;
        // The baseline on whole pixels, so a line of text does not blur between two rows.
        const Vector2 pen{corner.x + g.pen.x * placement.scale.x, std::round(corner.y - g.pen.y * pixelsPerUnit)};
        const Vector2 size = picture->size * pixelsPerEm;
        const Rect screen{pen.x + picture->offset.x * pixelsPerEm, pen.y + picture->offset.y * pixelsPerEm - size.y, size.x,
                          size.y};
        const Color c{g.color.r * drawColor.r, g.color.g * drawColor.g, g.color.b * drawColor.b, g.color.a * drawColor.a};
        out.AddQuad(picture->page, screen, picture->uv, c);
    }
}

}  // namespace engine
