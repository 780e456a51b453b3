#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The channels every animated object has without a registered binding: its transform and its
// active flag.
struct BuiltinChannel {
    enum class Kind { LocalPosition, LocalEulerAngles, LocalScale, Active };
    Kind kind;
    int axis = 0;  // 0 x, 1 y, 2 z; unused for Active

    // "localPosition.x", "localEulerAngles.z", "localScale.y", "active"; nothing for other names.
    static std::optional<BuiltinChannel> Parse(std::string_view property);
};

}  // namespace engine
