#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// One animated float channel of an object below the animator.
//   path       "" for the animator's own object, "Body/Arm" for a descendant
//   component  "" for the built-in channels: "localPosition.x|y|z", "localEulerAngles.x|y|z",
//              "localScale.x|y|z" and "active" (stepped: the latest key at or before the time,
//              on when >= 0.5); otherwise a component type whose property is registered in
//              PropertyBindings ("MeshRenderer" "_Color.a", "CanvasGroup" "alpha")
//   curve      the value over the clip's time in seconds
struct AnimationTrack {
    GOBBLER_FIELDS(path, component, property, curve)
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;

    // The channel's value at `time`; a stepped channel holds each key's value until the next.
    float Sample(float time, bool stepped) const;
};

// A named operation called on the animator's object when playback passes `time`.
struct AnimationEvent {
    GOBBLER_FIELDS(time, function)
    float time = 0;
    std::string function;
};

// Keyframed tracks and events over `length` seconds; looping clips start over at the end.
class AnimationClip : public Asset {
    GOBBLER_OBJECT(AnimationClip, Asset, length, loop, tracks, events)
public:
    float length = 0;  // seconds; a loaded clip without one ends at its last key or event
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order (a loaded clip sorts them)

    // The clip time of a playback time: wrapped when looping, else held at the end.
    float ClipTime(float playbackTime) const;
    // Everything wrong with the clip's tracks, one line each (unknown channels, events without a name).
    std::vector<std::string> Validate() const;
    // The time of the last key or event.
    float LastKeyTime() const;

    void OnLoaded() override;
};

}  // namespace engine
