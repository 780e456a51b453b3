#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BuiltinChannel.h"
#include "engine/animation/OnceWarnings.h"
#include "engine/animation/PropertyBindings.h"
#include "engine/core/GameObject.h"

namespace engine {

// Writes sampled clip values onto the object tree under an animator. Each clip's tracks are bound to
// their objects and components the first time it plays. Rotations are kept as Euler angles per
// object, so a clip that turns one axis never flips the others (quaternion -> Euler is ambiguous).
class ClipSampler {
public:
    explicit ClipSampler(OnceWarnings& warnings) : warnings_(warnings) {}

    // Forgets every binding; the next samples resolve paths below `root` again.
    void Reset(Transform& root);
    // Makes room for the clip's binding without resolving it (nor warning about it yet), so its
    // first play binds without allocating.
    void Prepare(const AnimationClip& clip);
    void Sample(const AnimationClip& clip, float clipTime);

private:
    struct Target {
        Ref<GameObject> object;
        Vector3 euler;  // the rotation as the clips write it
        bool rotated = false;
    };
    struct BoundTrack {
        size_t track;
        int target;
        std::optional<BuiltinChannel> builtin;
        const PropertyBindings::Binding* binding = nullptr;
        Ref<Component> component;
    };

    // A reset keeps the paths and clips met so far, marked unbound, so binding them again after a
    // pooled object comes back reuses their room instead of allocating it anew.
    static constexpr int kUnresolved = -2;
    struct PathTarget {
        std::string path;
        int target = kUnresolved;  // -1: not below the root
    };
    struct BoundClip {
        int clipId;
        bool bound = false;
        std::vector<BoundTrack> tracks;
    };

    // The clip's slot in clips_, bound.
    size_t Bind(const AnimationClip& clip);
    size_t SlotOf(const AnimationClip& clip);
    PathTarget& PathOf(const std::string& path);
    int TargetFor(const std::string& path, const AnimationClip& clip);
    void Apply(const BoundTrack& bound, const AnimationTrack& track, float clipTime);
    void Warn(const AnimationClip& clip, const std::string& problem);

    OnceWarnings& warnings_;
    Ref<Transform> root_;
    std::vector<Target> targets_;
    std::vector<PathTarget> paths_;  // an animator's clips name a handful of paths
    std::vector<BoundClip> clips_;   // by clip instance id
    int generation_ = 0;             // counts resets
};

}  // namespace engine
