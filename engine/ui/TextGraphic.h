#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// What plain and rich texts share: the words, the font and how they are set in the rectangle.
// Letters are drawn from their font's distance fields, so they stay sharp at any size and scale.
class TextGraphic : public Graphic {
    GOBBLER_OBJECT(TextGraphic, Graphic, text, font, fontSize, alignment, wordWrap, bold, lineSpacing)
public:
    std::string text;
    Ref<Font> font;  // none: the default font
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    bool bold = false;
    float lineSpacing = 1;

    virtual bool richText() const = 0;
    // The lines as set in the current rectangle, in canvas units.
    TextLayout Layout() const;
    void Populate(UiDrawList& out, Color drawColor) const override;

private:
    TextSettings Settings() const;
};

}  // namespace engine
