/*
 * Samples a clip's tracks at a given time and writes the values to the objects and components
 * below a root. Sample calls Bind, which turns paths into indices into targets_, the per-object
 * records that all clips share, and keeps a list of bound tracks per clip. Apply then writes each
 * bound track, except that Euler values gather in the target and become a quaternion at the end.
 * Reset must come first to set the root, and it raises generation_ so that a Sample still running
 * can tell that its bindings are gone.
 */
#include "engine/animation/ClipSampler.h"

#include <algorithm>

namespace engine {

void ClipSampler::Reset(Transform& root) {
    root_.Reset(&root);
    ++generation_;
    targets_.clear();
    // Emptying targets_ makes every stored index stale, so all paths and clips have to be marked
    // along with it; an index left over would name another object or lie past the end.
    for (PathTarget& path : paths_) path.target = kUnresolved;
    for (BoundClip& clip : clips_) clip.bound = false;
}

void ClipSampler::Warn(const AnimationClip& clip, const std::string& problem) {
    const std::string owner = root_ ? root_->gameObject().name : std::string();
    const std::string clipName = clip.assetPath.empty() ? clip.name : clip.assetPath;
    // The text is also what repeats are recognised by, so binding again after a Reset stays quiet
    // unless the owner's or the clip's name has changed.
    warnings_.Warn("Animator '" + owner + "': clip '" + clipName + "' " + problem);
}

// The reference holds only until a later call adds a path, which may move the whole list.
ClipSampler::PathTarget& ClipSampler::PathOf(const std::string& path) {
    auto known = std::find_if(paths_.begin(), paths_.end(), [&](const PathTarget& p) { return p.path == path; });
    if (known == paths_.end()) known = paths_.insert(paths_.end(), {path, kUnresolved});
    return *known;
}

size_t ClipSampler::SlotOf(const AnimationClip& clip) {
    const int id = clip.GetInstanceID();
    auto known = std::find_if(clips_.begin(), clips_.end(), [id](const BoundClip& c) { return c.clipId == id; });
    if (known == clips_.end()) known = clips_.insert(clips_.end(), BoundClip{id});
    return static_cast<size_t>(known - clips_.begin());
}

void ClipSampler::Prepare(const AnimationClip& clip) {
    clips_[SlotOf(clip)].tracks.reserve(clip.tracks.size());
    for (const AnimationTrack& track : clip.tracks) PathOf(track.path);
    // A path yields at most one target, so room for all known paths lets TargetFor append without
    // growing the list.
    targets_.reserve(paths_.size());
}

int ClipSampler::TargetFor(const std::string& path, const AnimationClip& clip) {
    PathTarget* known = &PathOf(path);
    // A path that was not found holds -1 and returns here as well. It is not searched for again
    // before the next Reset, even if such an object appears meanwhile.
    if (known->target != kUnresolved) return known->target;
    Transform* found = !root_ ? nullptr : path.empty() ? root_.get() : root_->Find(path);
    if (!found) {
        Warn(clip, "animates '" + path + "', which does not exist");
        known->target = -1;
        return -1;
    }
    known->target = static_cast<int>(targets_.size());
    // The object's present angles are the starting point, so a clip that turns only y writes back
    // x and z as they were.
    targets_.push_back({Ref<GameObject>(&found->gameObject()), found->localEulerAngles()});
    return known->target;
}

size_t ClipSampler::Bind(const AnimationClip& clip) {
    const size_t slot = SlotOf(clip);
    BoundClip* known = &clips_[slot];
    if (known->bound) return slot;
    std::vector<BoundTrack>& bound = known->tracks;
    bound.clear();
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        const int target = TargetFor(track.path, clip);
        if (target < 0) continue;
        // Keeps the track's index in the clip, because skipped tracks make the two lists differ:
        // if track 0 has no object, the first bound entry refers to track 1.
        BoundTrack entry{i, target, std::nullopt, nullptr, {}};
        if (track.component.empty()) {
            entry.builtin = BuiltinChannel::Parse(track.property);
            if (!entry.builtin) {
                Warn(clip, "animates unknown property '" + track.property + "'");
                continue;
            }
        } else {
            entry.binding = PropertyBindings::Find(track.component, track.property);
            GameObject* object = targets_[target].object.get();
            Component* component = entry.binding && object ? entry.binding->find(*object) : nullptr;
            if (!component) {
                Warn(clip, "animates " + track.component + " '" + track.property + "' on '" + track.path +
                               "', which does not exist");
                continue;
            }
            entry.component.Reset(component);
        }
        bound.push_back(std::move(entry));
    }
    // Set even when tracks were dropped, so that their lookups are not repeated on every sample.
    known->bound = true;
    return slot;
}

void ClipSampler::Apply(const BoundTrack& bound, const AnimationTrack& track, float clipTime) {
    Target& target = targets_[bound.target];
    GameObject* object = target.object.get();
    if (!object) return;
    if (!bound.builtin) {
        if (Component* component = bound.component.get()) bound.binding->set(*component, track.Sample(clipTime, false));
        return;
    }
    using Kind = BuiltinChannel::Kind;
    Transform& transform = object->transform();
    const int axis = bound.builtin->axis;
    switch (bound.builtin->kind) {
        case Kind::LocalPosition: transform.localPosition[axis] = track.Sample(clipTime, false); break;
        case Kind::LocalScale: transform.localScale[axis] = track.Sample(clipTime, false); break;
        case Kind::LocalEulerAngles:
            // Only noted here. Sample builds the quaternion once all tracks have written their
            // axes.
            target.euler[axis] = track.Sample(clipTime, false);
            target.rotated = true;
            break;
        // A value of 0.5 switches the object on, 0.49 off. Nothing may use `target` after this
        // call, since a callback can reset the sampler and empty targets_.
        case Kind::Active: object->SetActive(track.Sample(clipTime, true) >= 0.5f); break;
    }
}

void ClipSampler::Sample(const AnimationClip& clip, float clipTime) {
    // Switching objects on runs their callbacks, which may rebind this very animator: stop then.
    const int generation = generation_;
    // By index: a callback may bind another clip and so move the lists.
    const size_t slot = Bind(clip);
    for (size_t i = 0; generation == generation_ && i < clips_[slot].tracks.size(); ++i) {
        // A copy, because Apply uses it across callbacks that may move or clear the list it came
        // from.
        const BoundTrack bound = clips_[slot].tracks[i];
        // The index dates from binding; a clip whose track list has shrunk since must not be read
        // past its end.
        if (bound.track < clip.tracks.size()) Apply(bound, clip.tracks[bound.track], clipTime);
    }
    for (Target& target : targets_) {
        if (!target.rotated) continue;
        target.rotated = false;
        GameObject* object = target.object.get();
        if (object) object->transform().localRotation = Quaternion::Euler(target.euler);
    }
}

}  // namespace engine
