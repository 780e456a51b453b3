#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

constexpr Rect kFullUv{0, 0, 1, 1};

// The point where a ray from the centre at `degrees` leaves the square -1..1.
Vector2 SquareEdge(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(r), std::sin(r)};
    const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / reach;
}

// A pie from the centre: triangles between the sweep's ends and the corners it passes, so each
// triangle's far edge lies on one side of the rectangle.
void AddRadial(UiDrawList& out, const Texture* texture, Rect screen, Color color, int32_t origin, bool clockwise,
               float amount) {
    const float start = 270.0f + 90.0f * static_cast<float>(((origin % 4) + 4) % 4);  // bottom, right, top, left
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * amount;
    std::vector<float> angles{start};
    // Corners sit at 45 + 90k degrees; take those strictly inside the sweep, in sweep order.
    for (int k = 0; k < 4; ++k) {
        const float corner = 45.0f + 90.0f * k;
        const float along = Mathf::Repeat((corner - start) * direction, 360.0f);
        if (along > 0 && along < sweep) angles.push_back(start + direction * along);
    }
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) * direction < (b - start) * direction; });
    angles.push_back(start + direction * sweep);

    auto vertex = [&](Vector2 square) {
        const Vector2 uv{(square.x + 1) * 0.5f, (square.y + 1) * 0.5f};
        return UiVertex{{screen.x + uv.x * screen.width, screen.y + uv.y * screen.height}, uv, color};
    };
    const UiVertex centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        out.AddTriangle(texture, centre, vertex(SquareEdge(angles[i])), vertex(SquareEdge(angles[i + 1])));
    }
}

}  // namespace

void Image::Populate(UiDrawList& out, Color drawColor) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect screen = rt->screenRect();
    const Texture* texture = sprite.get();
    if (imageType == ImageType::Simple) {
        out.AddQuad(texture, screen, kFullUv, drawColor);
        return;
    }
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            const bool horizontal = fillMethod == FillMethod::Horizontal;
            const bool fromFar = fillOrigin == 1;  // right or top
            const float low = fromFar ? 1 - amount : 0;
            const float high = fromFar ? 1 : amount;
            const Rect uv = horizontal ? Rect::MinMaxRect(low, 0, high, 1) : Rect::MinMaxRect(0, low, 1, high);
            const Rect part{screen.x + uv.x * screen.width, screen.y + uv.y * screen.height, uv.width * screen.width,
                            uv.height * screen.height};
            out.AddQuad(texture, part, uv, drawColor);
            break;
        }
        case FillMethod::Radial360:
            if (amount >= 1) {
                out.AddQuad(texture, screen, kFullUv, drawColor);
            } else {
                AddRadial(out, texture, screen, drawColor, fillOrigin, fillClockwise, amount);
            }
            break;
    }
}

}  // namespace engine
