#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {

// The float channels of component properties that clips may drive, named by component type and
// property ("MeshRenderer" "_Color.a"). The module that owns a component registers its channels
// from a static initialiser, so animation knows nothing of rendering or UI:
//     static const bool registered = [] {
//         PropertyBindings::RegisterFloat<CanvasGroup>("alpha", [](CanvasGroup& g, float v) { g.alpha = v; });
//         return true;
//     }();
class PropertyBindings {
public:
    struct Binding {
        std::function<Component*(GameObject&)> find;  // the component on an object, or null
        std::function<void(Component&, float)> set;
    };

    // `T` is a reflected component type; its type name is the component name in clips.
    template <class T>
    static void RegisterFloat(const std::string& property, std::function<void(T&, float)> set) {
        Register(T::kTypeName, property,
                 Binding{FindOf<T>(), [set](Component& c, float v) { set(static_cast<T&>(c), v); }});
    }
    // Registers the four channels "<property>.r", ".g", ".b" and ".a" of a colour property.
    template <class T>
    static void RegisterColor(const std::string& property, std::function<Color(const T&)> get,
                              std::function<void(T&, Color)> set) {
        const char* channels[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            Register(T::kTypeName, property + "." + channels[i],
                     Binding{FindOf<T>(), [get, set, i](Component& c, float v) {
                                 T& typed = static_cast<T&>(c);
                                 Color color = get(typed);
                                 (i == 0 ? color.r : i == 1 ? color.g : i == 2 ? color.b : color.a) = v;
                                 set(typed, color);
                             }});
        }
    }

    // A later registration of the same channel replaces the earlier one.
    static void Register(std::string_view component, std::string_view property, Binding binding);
    // The binding of a channel, or null when nobody registered it.
    static const Binding* Find(std::string_view component, std::string_view property);

private:
    template <class T>
    static std::function<Component*(GameObject&)> FindOf() {
        return [](GameObject& go) -> Component* { return go.GetComponent<T>(); };
    }
};

}  // namespace engine
