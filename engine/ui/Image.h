#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };  // stored as 0, 1
enum class FillMethod { Horizontal, Vertical, Radial360 };  // stored as 0, 1, 2

// A picture stretched over its rectangle, or a plain coloured rectangle without one. A filled
// image shows only `fillAmount` of itself: a bar growing from one side, or a pie sweeping round
// its centre (cut as geometry, so any texture works).
class Image : public Graphic {
    GOBBLER_OBJECT(Image, Graphic, sprite, imageType, fillMethod, fillAmount, fillOrigin, fillClockwise)
public:
    Ref<Texture> sprite;
    ImageType imageType = ImageType::Simple;  // "type" names the component in scene files
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // 0..1
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int32_t fillOrigin = 0;
    bool fillClockwise = true;  // radial fills

    void Populate(UiDrawList& out, Color drawColor) const override;
};

}  // namespace engine
