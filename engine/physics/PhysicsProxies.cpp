#include "engine/physics/PhysicsProxies.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

std::unique_ptr<btCollisionShape> MakeBulletShape(const ColliderShape& form) {
    switch (form.kind) {
        case ColliderShape::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(form.halfExtents));
            // Bullet keeps the margin inside the box; a thin box needs a thinner one.
            const float thinnest = std::min({form.halfExtents.x, form.halfExtents.y, form.halfExtents.z});
            box->setMargin(std::min(box->getMargin(), 0.5f * thinnest));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(form.radius);
        case ColliderShape::Kind::Capsule: {
            const float between = std::max(0.0f, form.height - 2 * form.radius);  // distance of the cap centres
            if (form.axis == 0) return std::make_unique<btCapsuleShapeX>(form.radius, between);
            if (form.axis == 2) return std::make_unique<btCapsuleShapeZ>(form.radius, between);
            return std::make_unique<btCapsuleShape>(form.radius, between);
        }
    }
    return nullptr;
}

void TeleportBody(BodyProxy& proxy, const Pose& pose) {
    const btTransform placed = ToBullet(pose);
    proxy.body->setWorldTransform(placed);
    proxy.body->setInterpolationWorldTransform(placed);
    proxy.body->activate(true);
    proxy.synced = WritePose(proxy.rigidbody->transform(), pose);
    proxy.transformPose.pose = proxy.synced;
    proxy.previousStep = proxy.currentStep = pose;
}

}  // namespace engine
