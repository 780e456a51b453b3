/*
 * Turns a playback time into a clip time and stepped key values, and checks a clip when it is
 * loaded. Loading settles the length first, since validation compares event times with it, then
 * reports the problems found, and sorts the events last. A problem is reported but does not stop
 * the load, so code that plays a clip can still meet unknown channels or empty curves.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/BuiltinChannel.h"
#include "engine/animation/PropertyBindings.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {

float AnimationTrack::Sample(float time, bool stepped) const {
    // An empty curve goes to Evaluate even when stepped, because the lookup below dereferences a
    // key.
    if (!stepped || curve.keys.empty()) return curve.Evaluate(time);
    // Keys are in time order: hold the latest one reached, the first before it.
    auto after = std::upper_bound(curve.keys.begin(), curve.keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    // A key exactly at `time` counts as reached: with keys at 0, 1 and 2, time 1 finds the key at
    // 2 and steps back to the one at 1.
    return after == curve.keys.begin() ? after->value : std::prev(after)->value;
}

float AnimationClip::ClipTime(float playbackTime) const {
    // Keeps a zero length away from Repeat. With length 2, playback time 5 gives 1 when looping
    // and 2 when not.
    if (length <= 0) return 0;
    if (loop) return Mathf::Repeat(playbackTime, length);
    return Mathf::Clamp(playbackTime, 0.0f, length);
}

float AnimationClip::LastKeyTime() const {
    float last = 0;
    for (const AnimationTrack& track : tracks) {
        // Reading only the back key relies on the keys being in time order.
        if (!track.curve.keys.empty()) last = std::max(last, track.curve.keys.back().time);
    }
    for (const AnimationEvent& event : events) last = std::max(last, event.time);
    return last;
}

std::vector<std::string> AnimationClip::Validate() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        const std::string where = "tracks[" + std::to_string(i) + "]";
        const bool known = track.component.empty() ? BuiltinChannel::Parse(track.property).has_value()
                                                   : PropertyBindings::Find(track.component, track.property) != nullptr;
        if (!known) {
            problems.push_back(where + ": no animatable property \"" + track.property + "\"" +
                               (track.component.empty() ? "" : " on " + track.component));
        }
        if (track.curve.keys.empty()) problems.push_back(where + ".curve: no keys");
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string where = "events[" + std::to_string(i) + "]";
        if (events[i].function.empty()) problems.push_back(where + ".function: empty");
        // Both ends are allowed, so an event exactly at `length` is valid.
        if (events[i].time < 0 || events[i].time > length) problems.push_back(where + ".time: outside the clip");
    }
    return problems;
}

void AnimationClip::OnLoaded() {
    if (length <= 0) length = LastKeyTime();
    // Reported as load errors, so asset validation lists them with the file (and its indices).
    AssetDatabase& database = AssetDatabase::Get();
    for (const std::string& problem : Validate()) {
        database.ReportError(database.DisplayName(assetPath + ".json") + ": " + problem);
    }
    // Events that fall in the same frame are sent in time order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

}  // namespace engine
