#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class World;

// An engine service that takes part in the frame: physics, animation, particles, drawing.
// Systems run in ascending `order` within each of their phases.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int order() const { return 0; }
    virtual void OnInput(World&) {}
    virtual void OnFixedStep(World&, float dt) {}  // after every FixedUpdate pass
    virtual void OnAnimate(World&, float dt) {}    // after routines, before LateUpdate
    virtual void OnDraw(World&) {}
    virtual void OnComponentDestroyed(Component&) {}
};

// Owns every scene object and runs the frame:
//  clocks, input, Start, fixed steps (FixedUpdate, physics, their routines), Update,
//  frame routines, animation, LateUpdate, drawing, end-of-frame routines, deferred destruction.
class World {
public:
    enum class Kind { Scene, Templates };

    // A scene world becomes the active one (the one routines, `Time` and finds refer to).
    // A template world holds prefabs: its objects never receive callbacks.
    explicit World(Kind kind = Kind::Scene);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Active();
    void MakeActive();
    // The world that owns an object (a game object, a component), or null (assets).
    static World* Owning(const Object* obj);
    bool isTemplateWorld() const { return kind_ == Kind::Templates; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Deep copy of `original`'s tree with all its components. References inside the copied tree
    // point at the copies; references outside stay. Active copies get Awake and OnEnable here.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    template <class T>
    T* Instantiate(const T& original, Transform* parent = nullptr) {
        return CloneComponentOwner(original, parent);
    }
    // Several trees copied as one: references between them point at the copies.
    std::vector<GameObject*> InstantiateAll(const std::vector<const GameObject*>& originals,
                                            Transform* parent = nullptr);

    // Destruction happens at the end of the frame, or once `delay` seconds of game time passed.
    void Destroy(Object* obj, float delay = 0);
    void DestroyImmediate(Object* obj);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (!go || go->destroying_ || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        FindObjectsOfType(found, includeInactive);
        return found;
    }
    // The same into `found` (emptied first), for callers that keep their list from frame to frame.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        for (const auto& go : objects_) {
            if (!go || go->destroying_ || (!includeInactive && !go->activeInHierarchy())) continue;
            for (const auto& c : go->components()) {
                if (T* f = ComponentAs<T>(c.get())) found.push_back(f);
            }
        }
    }
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> RootObjects() const;
    size_t objectCount() const;
    // Scene objects made so far (created or cloned): tells a frame that made new objects.
    uint64_t objectsMade() const { return objectsMade_; }

    // One frame, given the real time that passed.
    void Tick(float realDelta);
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    RoutineScheduler& routines() { return routines_; }

    template <class S>
    S& System() {
        for (auto& entry : systems_) {
            if (entry.type == typeid(S)) return static_cast<S&>(*entry.system);
        }
        auto system = std::make_unique<S>();
        S& ref = *system;
        AddSystem(typeid(S), std::move(system));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& entry : systems_) {
            if (entry.type == typeid(S)) return static_cast<S*>(entry.system.get());
        }
        return nullptr;
    }

    // Internal: called by the engine's own classes.
    void OnParentChanged(GameObject& go);
    void OnActiveChanged(GameObject& go);
    void OnComponentAdded(Component& component);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double dueTime;
    };

    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void RefreshActive(GameObject& go, bool parentActive);
    void MarkActivity(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& changed);
    void ActivateComponent(Component& component);
    void DeactivateBehaviour(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void RunPendingStarts();
    void FixedSteps();
    template <class Fn>
    void ForEachStarted(Fn fn);
    void ProcessDestroys();
    void DestroyObjectNow(GameObject& go);
    void DestroyComponentNow(Component& component);
    void CallDestroyCallbacks(GameObject& go);
    void FreeTree(GameObject& go);
    GameObject* CloneTree(const GameObject& original, std::unordered_map<const Object*, Object*>& remap,
                          std::vector<Component*>& clonedComponents);
    void RegisterComponent(Component& component);
    void ForgetBehaviour(Behaviour& behaviour);
    void CompactLists();
    template <class T>
    T* CloneComponentOwner(const T& original, Transform* parent);

    Kind kind_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null where destroyed
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    std::vector<Behaviour*> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<SystemEntry> systems_;
    RoutineScheduler routines_;
    double gameClock_ = 0;
    double realClock_ = 0;
    double fixedAccumulator_ = 0;
    double fixedClock_ = 0;
    bool needsCompaction_ = false;
    uint64_t objectsMade_ = 0;
    // The objects an activation change switched (callbacks may switch others meanwhile).
    NestedScratch<Ref<GameObject>> activationLists_;
};

template <class T>
T* World::CloneComponentOwner(const T& original, Transform* parent) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(original, parent);
    } else {
        const GameObject& owner = original.gameObject();
        GameObject* copy = Instantiate(owner, parent);
        // The copy's components line up with the original's.
        const auto& from = owner.components();
        for (size_t i = 0; i < from.size(); ++i) {
            if (from[i].get() == &original) return static_cast<T*>(copy->components()[i].get());
        }
        return nullptr;
    }
}

}  // namespace engine
