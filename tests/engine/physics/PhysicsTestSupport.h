#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {

// Writes down every contact callback it gets, as "trigger enter Other", "collision exit Other" ...
class ContactLog : public engine::Behaviour {
public:
    std::vector<std::string> lines;
    std::vector<engine::Collision> collisions;  // the enters

    void OnTriggerEnter(engine::Collider& other) override { lines.push_back("trigger enter " + other.gameObject().name); }
    void OnTriggerExit(engine::Collider& other) override { lines.push_back("trigger exit " + other.gameObject().name); }
    void OnCollisionEnter(engine::Collision& c) override {
        lines.push_back("collision enter " + c.gameObject->name);
        collisions.push_back(c);
    }
    void OnCollisionExit(engine::Collision& c) override { lines.push_back("collision exit " + c.gameObject->name); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

inline engine::Rigidbody* AddBody(engine::GameObject* go, bool kinematic, bool gravity = true) {
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->isKinematic = kinematic;
    body->useGravity = gravity;
    return body;
}

inline engine::SphereCollider* AddSphere(engine::GameObject* go, float radius, bool trigger = false) {
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    sphere->isTrigger = trigger;
    return sphere;
}

inline engine::BoxCollider* AddBox(engine::GameObject* go, engine::Vector3 size, bool trigger = false) {
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// A headless world plus shorthands for building physics scenes; puts the shared physics settings
// back afterwards.
class PhysicsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Physics::gravity = {0, -9.81f, 0};
        engine::Physics::autoSyncTransforms = true;
        engine::Physics::queriesHitTriggers = true;
        engine::Physics::ResetLayerCollisions();
        engine::LayerMask::ResetLayerNames();
    }

    engine::GameObject* Make(const std::string& name, engine::Vector3 position, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        go->transform().localPosition = position;
        return go;
    }

    // A static floor whose top face is at y = 0.
    engine::GameObject* MakeFloor() {
        engine::GameObject* floor = Make("Floor", {0, -0.5f, 0});
        AddBox(floor, {40, 1, 40});
        return floor;
    }

    // Frames as the game runs them; physics steps every 0.02 s of game time in between.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(1 / 60.f);
    }
    // One physics step per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Tick(engine::Time::fixedDeltaTime);
    }

    engine::World world;
};

}  // namespace enginetest
