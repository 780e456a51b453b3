#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object, relative to its parent.
// Local values are plain fields; world values are worked out through the parent chain on demand
// and kept until a local value up the chain changes. Since the fields are written directly, a
// change is found by comparing them with the values the cache was built from; a transform whose
// world values changed takes a new version, which its children see (the dirty state children
// inherit). The results are exactly those of working everything out afresh.
class Transform : public Component {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { localRotation = Quaternion::Euler(euler); }
    // World scale as the product of the scales up the chain (rotations between them ignored).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    // Changes whenever the world values change (this transform's, or any parent's local values,
    // or its parent). Lets callers skip work for transforms that have not moved.
    uint64_t worldVersion() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Rotation only: unaffected by scale.
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Rotation and scale.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and (as far as possible) scale when asked to.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A child by name, or a descendant by path "Child/Grandchild"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const char* TypeName() const override { return "Transform"; }
    void VisitFields(FieldVisitor& v) override;

private:
    friend class World;
    friend class GameObject;

    // What the world values were worked out from, and which of them are ready.
    struct WorldCache {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;  // 0: never checked
        bool matrixReady = false;
        bool inverseReady = false;
        bool rotationReady = false;
        bool scaleReady = false;
        Matrix4x4 matrix;
        Matrix4x4 inverse;
        Quaternion worldRotation;
        Vector3 worldScale;
    };
    // These expect worldVersion() to have just checked the chain.
    const Matrix4x4& CheckedMatrix() const;
    const Quaternion& CheckedRotation() const;
    const Vector3& CheckedScale() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldCache cache_;
};

}  // namespace engine
