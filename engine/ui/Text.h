#pragma once
#include "engine/ui/TextGraphic.h"

namespace engine {

// A text shown as written: angle brackets are just letters.
class Text : public TextGraphic {
    GOBBLER_OBJECT(Text, TextGraphic)
public:
    bool richText() const override;
};

// A text whose markup picks colours, bold and sizes: "Best <b><color=#ffd040>42</color></b>".
class RichText : public TextGraphic {
    GOBBLER_OBJECT(RichText, TextGraphic)
public:
    bool richText() const override;
};

}  // namespace engine
