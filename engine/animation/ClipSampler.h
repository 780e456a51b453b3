#pragma once
#include <optional>
#include <string>
#include <unordered_map>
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

    const std::vector<BoundTrack>& Bind(const AnimationClip& clip);
    int TargetFor(const std::string& path, const AnimationClip& clip);
    void Apply(const BoundTrack& bound, const AnimationTrack& track, float clipTime);
    void Warn(const AnimationClip& clip, const std::string& problem);

    OnceWarnings& warnings_;
    Ref<Transform> root_;
    std::vector<Target> targets_;
    std::unordered_map<std::string, int> targetByPath_;
    std::unordered_map<int, std::vector<BoundTrack>> clips_;  // by clip instance id
    int generation_ = 0;                                      // counts resets
};

}  // namespace engine
