#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace enginetest {

// Writes every callback it receives into a shared trace, tagged with its label.
class TraceBehaviour : public engine::Behaviour {
    GOBBLER_OBJECT(TraceBehaviour, engine::Behaviour, label)
public:
    // Label for the next one made, so that even its Awake is labelled.
    static inline std::string nextLabel;
    std::string label = nextLabel;
    static inline std::vector<std::string>* trace = nullptr;

    void Record(const std::string& what) const {
        if (trace) trace->push_back(label + "." + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

// Holds references of every kind, to check cloning and remapping.
class Linker : public engine::Behaviour {
    GOBBLER_OBJECT(Linker, engine::Behaviour, speed, self, child, childTrace, outside, many)
public:
    float speed = 1;
    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::Transform> child;
    engine::Ref<TraceBehaviour> childTrace;
    engine::Ref<engine::GameObject> outside;
    std::vector<engine::Ref<engine::Transform>> many;
};

}  // namespace enginetest
