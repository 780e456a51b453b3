#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace game {

// Reads the colours testers type into the debug panel: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or
// a common colour name ("red", "cyan", ...), in any case.
class HtmlColor {
public:
    // On failure `out` is unchanged.
    static bool TryParse(std::string_view text, engine::Color& out);
};

}  // namespace game
