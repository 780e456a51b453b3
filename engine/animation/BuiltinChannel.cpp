/*
 * Turns a clip's property name into a built-in channel, either by matching "active" whole or by
 * splitting a vector name from its one-letter axis at the last dot.
 */
#include "engine/animation/BuiltinChannel.h"

#include <utility>

namespace engine {

std::optional<BuiltinChannel> BuiltinChannel::Parse(std::string_view property) {
    if (property == "active") return BuiltinChannel{Kind::Active};
    const size_t dot = property.rfind('.');
    // In "localScale.y" the dot is at 10 and the size is 12, so one letter follows. The npos test
    // comes first because npos + 2 wraps round to 1.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return std::nullopt;
    const std::string_view axisName = property.substr(dot + 1);
    const int axis = axisName == "x" ? 0 : axisName == "y" ? 1 : axisName == "z" ? 2 : -1;
    if (axis < 0) return std::nullopt;
    const std::string_view vector = property.substr(0, dot);
    for (auto [name, kind] : {std::pair{"localPosition", Kind::LocalPosition},
                              std::pair{"localEulerAngles", Kind::LocalEulerAngles},
                              std::pair{"localScale", Kind::LocalScale}}) {
        if (vector == name) return BuiltinChannel{kind, axis};
    }
    return std::nullopt;
}

}  // namespace engine
