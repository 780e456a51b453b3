/*
 * Builds Bullet shapes from collider forms, resizes them in place, and moves a simulated body at
 * once. New and resized shapes go through one builder, so both get the same constructor and margin
 * steps. Resizing keeps the shape's address, so Bullet objects that point at it need no new
 * pointer; when the class differs, PhysicsWorld makes a new shape instead.
 */
#include "engine/physics/PhysicsProxies.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// A shape of class S: a new one, or `reuse` (already an S) built anew where it stands.
template <class S, class... Args>
S* Build(btCollisionShape* reuse, Args... args) {
    if (!reuse) return new S(args...);
    S* at = static_cast<S*>(reuse);
    // Ends the old shape without freeing its memory, which must have been allocated for this same
    // S.
    at->~S();
    return new (at) S(args...);
}

bool SameClass(const btCollisionShape& shape, const ColliderShape& form) {
    switch (form.kind) {
        case ColliderShape::Kind::Box: return shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
        case ColliderShape::Kind::Sphere: return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        // Capsules along different axes are separate classes with one shape type, so the axis must
        // match too.
        case ColliderShape::Kind::Capsule:
            return shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE &&
                   static_cast<const btCapsuleShape&>(shape).getUpAxis() == form.axis;
    }
    return false;
}

btCollisionShape* BuildBulletShape(const ColliderShape& form, btCollisionShape* reuse) {
    switch (form.kind) {
        case ColliderShape::Kind::Box: {
            btBoxShape* box = Build<btBoxShape>(reuse, ToBullet(form.halfExtents));
            // Bullet keeps the margin inside the box; a thin box needs a thinner one.
            const float thinnest = std::min({form.halfExtents.x, form.halfExtents.y, form.halfExtents.z});
            // A thinnest half extent of 0.02 caps the margin at 0.01.
            box->setMargin(std::min(box->getMargin(), 0.5f * thinnest));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return Build<btSphereShape>(reuse, form.radius);
        case ColliderShape::Kind::Capsule: {
            // Height 2 and radius 0.5 give 1; height 0.8 would give -0.2 and is held at 0.
            const float between = std::max(0.0f, form.height - 2 * form.radius);  // distance of the cap centres
            if (form.axis == 0) return Build<btCapsuleShapeX>(reuse, form.radius, between);
            if (form.axis == 2) return Build<btCapsuleShapeZ>(reuse, form.radius, between);
            return Build<btCapsuleShape>(reuse, form.radius, between);
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& form) {
    return std::unique_ptr<btCollisionShape>(BuildBulletShape(form, nullptr));
}

bool ReshapeBulletShape(btCollisionShape& shape, const ColliderShape& form) {
    if (!SameClass(shape, form)) return false;
    BuildBulletShape(form, &shape);
    return true;
}

void TeleportBody(BodyProxy& proxy, const Pose& pose) {
    const btTransform placed = ToBullet(pose);
    proxy.body->setWorldTransform(placed);
    proxy.body->setInterpolationWorldTransform(placed);
    proxy.body->activate(true);
    // PushBody compares `synced` with the transform's next reading, so this write must not look
    // like a move made by the game.
    proxy.synced = WritePose(proxy.rigidbody->transform(), pose);
    proxy.transformPose.pose = proxy.synced;
    // Equal poses keep OnAnimate from blending across the jump.
    proxy.previousStep = proxy.currentStep = pose;
}

}  // namespace engine
