#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace toolkit {

// Component lookups that fill a cached reference once and answer from it afterwards.
// A destroyed component counts as missing everywhere, so a stale cache is looked up again instead
// of being handed back as found.
class ComponentsUtils {
public:
    // The `T` on the same object as `parent`, or none.
    template <class T>
    static T* GetRequiredComponent(const engine::Component& parent) {
        return parent.GetComponent<T>();
    }

    template <class T>
    static bool GetRequiredComponent(const engine::Component& parent, engine::Ref<T>& componentToFind) {
        if (componentToFind) return true;
        componentToFind.Reset(parent.GetComponent<T>());
        return static_cast<bool>(componentToFind);
    }

    // Searches `parent`'s object, then its descendants depth-first.
    template <class T>
    static bool GetRequiredComponentInChildren(const engine::Component& parent, engine::Ref<T>& componentToFind) {
        if (componentToFind) return true;
        componentToFind.Reset(parent.GetComponentInChildren<T>());
        return static_cast<bool>(componentToFind);
    }

    // Searches `parent`'s object, then its ancestors.
    template <class T>
    static bool GetRequiredComponentInParent(const engine::Component& parent, engine::Ref<T>& componentToFind) {
        if (componentToFind) return true;
        componentToFind.Reset(parent.GetComponentInParent<T>());
        return static_cast<bool>(componentToFind);
    }
};

}  // namespace toolkit
