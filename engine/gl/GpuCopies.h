#pragma once
#include <cstddef>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine::gl {

// What the GPU holds for objects of the model side (meshes, textures, materials), keyed by their
// instance id. Each copy keeps a weak handle to its object, so the copies of destroyed objects are
// found and freed: a game that makes and destroys objects all day must not collect their copies.
template <class Source, class Copy>
class GpuCopies {
public:
    struct Found {
        Copy& copy;
        bool added;  // made just now: the caller fills it
    };

    Found FindOrAdd(const Source& source) {
        auto [it, added] = slots_.try_emplace(source.GetInstanceID());
        if (added) it->second.source = &source;
        return {it->second.copy, added};
    }

    // Frees (through `release`) and forgets the copies whose object is gone.
    template <class Release>
    void ForgetDead(Release release) {
        for (auto it = slots_.begin(); it != slots_.end();) {
            if (it->second.source) {
                ++it;
                continue;
            }
            release(it->second.copy);
            it = slots_.erase(it);
        }
    }

    // Frees every copy; for the owner's destructor.
    template <class Release>
    void ReleaseAll(Release release) {
        for (auto& [id, slot] : slots_) release(slot.copy);
        slots_.clear();
    }

    bool Holds(int instanceId) const { return slots_.count(instanceId) != 0; }
    size_t size() const { return slots_.size(); }

private:
    struct Slot {
        Ref<const Source> source;
        Copy copy;
    };
    std::unordered_map<int, Slot> slots_;  // by instance id: never reused within a run
};

}  // namespace engine::gl
