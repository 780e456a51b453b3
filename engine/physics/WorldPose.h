#pragma once
#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    friend bool operator==(const Pose&, const Pose&) = default;
};

// `outer` applied after `inner`: inner is expressed in outer's frame.
inline Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

// `world` expressed in the frame of `frame`.
inline Pose Relative(const Pose& frame, const Pose& world) {
    const Quaternion inverse = Quaternion::Inverse(frame.rotation);
    return {inverse * (world.position - frame.position), inverse * world.rotation};
}

// A transform's world pose and scale, read in one walk up its parents.
struct TransformPose {
    Pose pose;
    Vector3 scale;
    size_t ancestry = 0;  // identifies the chain of parents; changes when the object is re-parented
};

inline TransformPose ReadPose(const Transform& t) {
    TransformPose read{{t.localPosition, t.localRotation}, t.localScale, 0};
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        read.pose.position = p->localPosition + p->localRotation * Vector3::Scale(p->localScale, read.pose.position);
        read.pose.rotation = p->localRotation * read.pose.rotation;
        read.scale = Vector3::Scale(p->localScale, read.scale);
        read.ancestry = read.ancestry * 1000003u ^ reinterpret_cast<size_t>(p);
    }
    return read;
}

// Places a transform at a world pose and returns the pose it reads back, which is what later
// reads compare against (a parent's scale can make the round trip inexact).
inline Pose WritePose(Transform& t, const Pose& pose) {
    if (!t.parent()) {
        t.localPosition = pose.position;
        t.localRotation = pose.rotation;
        return pose;
    }
    t.SetPositionAndRotation(pose.position, pose.rotation);
    return ReadPose(t).pose;
}

}  // namespace engine
