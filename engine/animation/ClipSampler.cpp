#include "engine/animation/ClipSampler.h"

namespace engine {

void ClipSampler::Reset(Transform& root) {
    root_.Reset(&root);
    ++generation_;
    targets_.clear();
    targetByPath_.clear();
    clips_.clear();
}

void ClipSampler::Warn(const AnimationClip& clip, const std::string& problem) {
    const std::string owner = root_ ? root_->gameObject().name : std::string();
    const std::string clipName = clip.assetPath.empty() ? clip.name : clip.assetPath;
    warnings_.Warn("Animator '" + owner + "': clip '" + clipName + "' " + problem);
}

int ClipSampler::TargetFor(const std::string& path, const AnimationClip& clip) {
    if (auto it = targetByPath_.find(path); it != targetByPath_.end()) return it->second;
    Transform* found = !root_ ? nullptr : path.empty() ? root_.get() : root_->Find(path);
    if (!found) {
        Warn(clip, "animates '" + path + "', which does not exist");
        targetByPath_[path] = -1;
        return -1;
    }
    const int index = static_cast<int>(targets_.size());
    targets_.push_back({Ref<GameObject>(&found->gameObject()), found->localEulerAngles()});
    targetByPath_[path] = index;
    return index;
}

const std::vector<ClipSampler::BoundTrack>& ClipSampler::Bind(const AnimationClip& clip) {
    if (auto it = clips_.find(clip.GetInstanceID()); it != clips_.end()) return it->second;
    std::vector<BoundTrack> bound;
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        const int target = TargetFor(track.path, clip);
        if (target < 0) continue;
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
    return clips_[clip.GetInstanceID()] = std::move(bound);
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
            target.euler[axis] = track.Sample(clipTime, false);
            target.rotated = true;
            break;
        case Kind::Active: object->SetActive(track.Sample(clipTime, true) >= 0.5f); break;
    }
}

void ClipSampler::Sample(const AnimationClip& clip, float clipTime) {
    // Switching objects on runs their callbacks, which may rebind this very animator: stop then.
    const int generation = generation_;
    const std::vector<BoundTrack>& bound = Bind(clip);
    for (size_t i = 0; generation == generation_ && i < bound.size(); ++i) {
        if (bound[i].track < clip.tracks.size()) Apply(bound[i], clip.tracks[bound[i].track], clipTime);
    }
    for (Target& target : targets_) {
        if (!target.rotated) continue;
        target.rotated = false;
        GameObject* object = target.object.get();
        if (object) object->transform().localRotation = Quaternion::Euler(target.euler);
    }
}

}  // namespace engine
