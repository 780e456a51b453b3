/*
 * Works out world positions, rotations and scales from local ones through the parent chain, and
 * caches the results. A query first has worldVersion() walk up to the root and mark stale caches
 * from the top down; the Checked functions then fill in just the matrix, rotation or scale asked
 * for. Setters turn world values into local ones and write the plain fields, leaving the next
 * query to notice the change. SetParent keeps both ends of the parent link in step and reports to
 * the world, since active state depends on the parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace engine {
namespace {

// Keeps the dividend when the divisor is zero, so a parent flattened on one axis gives a finite
// local scale: 2 under a parent scale of 0 stays 2.
float SafeDivide(float a, float b) { return b == 0 ? a : a / b; }

// Bit for bit: a value that reads equal but differs (0 and -0) still renews the cache, so a cached
// result is always the one a fresh computation would give.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Versions are unique across every transform, so a transform that takes the place (and address)
// of another never passes for it.
std::atomic<uint64_t> lastVersion{0};

}  // namespace

// The parent is checked first, so its version is current when compared here. If a root moves and
// takes version 7, its child sees a new parentVersion and takes 8, and the grandchild takes 9.
// When nothing changed, the walk costs only comparisons and the old version comes back.
uint64_t Transform::worldVersion() const {
    const uint64_t parentVersion = parent_ ? parent_->worldVersion() : 0;
    WorldCache& c = cache_;
    if (c.version == 0 || c.parent != parent_ || c.parentVersion != parentVersion ||
        !SameBits(c.position, localPosition) || !SameBits(c.rotation, localRotation) || !SameBits(c.scale, localScale)) {
        c.position = localPosition;
        c.rotation = localRotation;
        c.scale = localScale;
        c.parent = parent_;
        c.parentVersion = parentVersion;
        // The counter starts at 0 and 1 is added to the fetched value, so no transform is given 0,
        // which marks a cache never checked.
        c.version = lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
        c.matrixReady = c.inverseReady = c.rotationReady = c.scaleReady = false;
    }
    return c.version;
}

const Matrix4x4& Transform::CheckedMatrix() const {
    if (!cache_.matrixReady) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        // Parent on the left: a point goes through the local matrix first, then the parent's. The
        // recursion relies on the preceding worldVersion() call having cleared stale flags all the
        // way up.
        cache_.matrix = parent_ ? parent_->CheckedMatrix() * local : local;
        cache_.matrixReady = true;
    }
    return cache_.matrix;
}

const Quaternion& Transform::CheckedRotation() const {
    if (!cache_.rotationReady) {
        cache_.worldRotation = parent_ ? parent_->CheckedRotation() * localRotation : localRotation;
        cache_.rotationReady = true;
    }
    return cache_.worldRotation;
}

const Vector3& Transform::CheckedScale() const {
    if (!cache_.scaleReady) {
        cache_.worldScale = parent_ ? Vector3::Scale(parent_->CheckedScale(), localScale) : localScale;
        cache_.scaleReady = true;
    }
    return cache_.worldScale;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    // Only the parent's matrix is needed to place localPosition, so this transform's own cache is
    // neither checked nor filled.
    parent_->worldVersion();
    return parent_->CheckedMatrix().MultiplyPoint3x4(localPosition);
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const {
    worldVersion();
    return CheckedRotation();
}

void Transform::SetRotation(Quaternion worldRotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left to leave the
    // local part.
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    worldVersion();
    return CheckedScale();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    worldVersion();
    return CheckedMatrix();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    worldVersion();
    if (!cache_.inverseReady) {
        cache_.inverse = CheckedMatrix().inverse();
        cache_.inverseReady = true;
    }
    return cache_.inverse;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return localToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    return localToWorldMatrix().MultiplyVector(localVector);
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return worldToLocalMatrix().MultiplyVector(worldVector);
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    const Vector3 worldDelta = relativeTo == Space::Self ? TransformDirection(delta) : delta;
    SetPosition(position() + worldDelta);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        localRotation = localRotation * turn;
    } else {
        const Quaternion world = rotation();
        // The bracket expresses the world-space turn in local axes. Multiplied out, the product is
        // turn * world, a rotation about the world's axes.
        SetRotation(world * (Quaternion::Inverse(world) * turn * world));
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would keep upward walks such as root() and worldVersion() from ever ending.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Transform.SetParent: cannot parent an object under itself or its descendant", this);
        return;
    }
    // Read before the links change, because afterwards these calls would answer for the new
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // Per axis, the inverse of the product in CheckedScale(): a world scale of 6 under a
        // parent scale of 2 needs a local scale of 3.
        localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                      SafeDivide(worldScale.z, parentScale.z)};
    }
    if (World* w = world()) w->OnParentChanged(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one path part per round: "A/B" looks for child "A", then for "B" among its children. The
// first match in sibling order is taken without backtracking, so a second "A" that does hold "B"
// is not tried. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed before clamping, so the index counts places among the other siblings. Moving A to 2
    // in [A, B, C] leaves [B, C] and then gives [B, C, A]; SetAsLastSibling passes 3, which is
    // clamped to 2.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::VisitFields(FieldVisitor& v) {
    v("localPosition", localPosition);
    v("localRotation", localRotation);
    v("localScale", localScale);
}

}  // namespace engine
