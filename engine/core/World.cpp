/*
 * Owns the game objects of one world and runs them through creation, activation, the frame and
 * destruction. New and copied objects enter objects_ first and then go through RefreshActive,
 * which sets active flags and, in a scene world, leads to Awake, OnEnable and a queued Start. Tick
 * advances the clocks and calls behaviours, systems and routines in a fixed order. Destroy only
 * queues an object; the end of Tick runs the callbacks, frees it and leaves empty slots, which
 * CompactLists closes once no pass is walking the lists. Worlds of other kinds hold and copy
 * objects without running behaviour callbacks.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/RefRemapper.h"

namespace engine {
namespace {

World* activeWorld = nullptr;

}  // namespace

World::World(Kind kind) : kind_(kind) {
    pendingDestroy_.reserve(64);  // so deferred destruction does not grow the list during play
    // Clocks, input and the active pointer are shared by the whole program, so only a scene world
    // may reset or take them.
    if (kind_ == Kind::Scene) {
        Time::Reset();
        Input::Reset();
        MakeActive();
    }
}

World::~World() {
    if (kind_ == Kind::Scene) {
        MakeActive();
        for (auto& go : objects_) {
            // Starts from the roots alone, since CallDestroyCallbacks goes down through the
            // children itself.
            if (go && !go->destroying_ && !go->transform().parent()) CallDestroyCallbacks(*go);
        }
    }
    // Routine frames go first: they may hold handles into the objects, never the reverse.
    routines_.Clear();
    for (auto& go : objects_) {
        if (go) go->destroying_ = true;
    }
    objects_.clear();
    systems_.clear();
    // A world of another kind can go away while a scene is active; the comparison leaves the
    // scene's pointer in place.
    if (activeWorld == this) activeWorld = nullptr;
}

World* World::Active() { return activeWorld; }

void World::MakeActive() {
    if (kind_ == Kind::Scene) activeWorld = this;
}

// Gives null for null and for objects that are neither a game object nor a component. Destroy then
// reports such an object as foreign to this world.
World* World::Owning(const Object* obj) {
    if (!obj) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(obj)) return go->world();
    if (auto* component = dynamic_cast<const Component*>(obj)) return component->world();
    return nullptr;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* go = owned.get();
    go->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++objectsMade_;
    if (parent) {
        // Linked directly and not through SetParent, so the local values stay as they are and
        // activation runs just once, in the RefreshActive call below.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    RefreshActive(*go, !parent || parent->gameObject().activeInHierarchy());
    return go;
}

// ---- activation ----------------------------------------------------------------------------

void World::RefreshActive(GameObject& go, bool parentActive) {
    // Flags first for the whole subtree, callbacks after: a parent's Awake already sees its children
    // active, as scripts expect when they look themselves up in their children.
    auto lease = activationLists_.Take();
    std::vector<Ref<GameObject>>& changed = lease.list();
    MarkActivity(go, parentActive, changed);
    if (kind_ != Kind::Scene) return;
    for (const Ref<GameObject>& ref : changed) {
        GameObject* node = ref.get();
        // The list holds Refs because a callback for an earlier entry may have destroyed this
        // object.
        if (!node || node->destroying_) continue;
        // Callbacks may have flipped it again since; act on what it is now.
        if (node->activeInHierarchy_) {
            // Size and active flag are read again each round: Awake may add components, which are
            // then reached too, or switch the object off, which ends the loop.
            for (size_t i = 0; i < node->components_.size() && node->activeInHierarchy_; ++i) {
                ActivateComponent(*node->components_[i]);
            }
        } else {
            for (size_t i = 0; i < node->components_.size(); ++i) {
                if (Behaviour* b = node->components_[i]->behaviour_) {
                    DeactivateBehaviour(*b);
                    // Routines stop for disabled behaviours as well, although DeactivateBehaviour
                    // does nothing for those.
                    routines_.StopAll(b);
                }
            }
        }
    }
}

void World::MarkActivity(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& changed) {
    const bool active = go.activeSelf_ && parentActive;
    // An unchanged flag ends the descent, because the children's flags depend on it and so cannot
    // have changed either. With a child already switched off by itself, turning its parent off
    // leaves that child and its subtree out of the list.
    if (active == go.activeInHierarchy_ || go.destroying_) return;
    go.activeInHierarchy_ = active;
    changed.emplace_back(&go);
    for (Transform* child : go.transform_->children_) MarkActivity(child->gameObject(), active, changed);
}

// Awake runs once in a component's life, even for a disabled behaviour; OnEnable also needs
// enabled_. That condition is tested after Awake, which may have disabled or destroyed the
// behaviour. Both flags are set before their callback, so a nested call from inside it does not
// run it twice.
void World::ActivateComponent(Component& component) {
    if (component.destroying_) return;
    Behaviour* b = component.behaviour_;
    if (!component.awoken_) {
        component.awoken_ = true;
        if (b) b->Awake();
    }
    if (b && b->enabled_ && !b->enableCalled_ && component.gameObject_->activeInHierarchy_ && !b->destroying_) {
        b->enableCalled_ = true;
        b->OnEnable();
        QueueStart(*b);
    }
}

void World::DeactivateBehaviour(Behaviour& behaviour) {
    // enableCalled_ pairs each OnDisable with an earlier OnEnable. It is cleared before the
    // callback, so switching off again from within OnDisable has no effect.
    if (!behaviour.enableCalled_) return;
    behaviour.enableCalled_ = false;
    behaviour.OnDisable();
}

void World::OnActiveChanged(GameObject& go) {
    const Transform* parent = go.transform_->parent_;
    RefreshActive(go, !parent || parent->gameObject().activeInHierarchy_);
}

void World::OnParentChanged(GameObject& go) { OnActiveChanged(go); }

void World::OnComponentAdded(Component& component) {
    RegisterComponent(component);
    // On an inactive object nothing is called yet; Awake comes when RefreshActive first finds the
    // object active.
    if (kind_ == Kind::Scene && component.gameObject_->activeInHierarchy_) ActivateComponent(component);
}

void World::RegisterComponent(Component& component) {
    if (kind_ != Kind::Scene) return;
    if (Behaviour* b = component.behaviour_) {
        b->worldSlot_ = behaviours_.size();
        behaviours_.push_back(b);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    // Before Awake a change of enabled_ is merely stored, and ActivateComponent reads it later.
    // Disabling through here calls OnDisable but does not stop the behaviour's routines;
    // deactivating the object does.
    if (kind_ != Kind::Scene || !behaviour.awoken_ || !behaviour.gameObject_->activeInHierarchy_) return;
    if (behaviour.enabled_) {
        ActivateComponent(behaviour);
    } else {
        DeactivateBehaviour(behaviour);
    }
}

void World::QueueStart(Behaviour& behaviour) {
    // Start runs once in a lifetime, and startQueued_ keeps a behaviour that is switched off and
    // on again before its turn from being queued twice.
    if (behaviour.started_ || behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    pendingStart_.push_back(&behaviour);
}

// ---- instantiation -------------------------------------------------------------------------

GameObject* World::CloneTree(const GameObject& original, std::unordered_map<const Object*, Object*>& remap,
                             std::vector<Component*>& clonedComponents) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, original.name));
    GameObject* copy = owned.get();
    copy->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++objectsMade_;
    copy->layer = original.layer;
    copy->tag = original.tag;
    copy->activeSelf_ = original.activeSelf_;
    // The map collects original-to-copy pairs for objects, transforms and components. Copied
    // fields still point at the originals until the caller runs a RefRemapper over them.
    remap[&original] = copy;

    Transform& from = *original.transform_;
    copy->transform_->localPosition = from.localPosition;
    copy->transform_->localRotation = from.localRotation;
    copy->transform_->localScale = from.localScale;
    remap[&from] = copy->transform_;

    // Index 0 is the transform, which came with the new object and had its values copied above.
    for (size_t i = 1; i < original.components_.size(); ++i) {
        const Component& source = *original.components_[i];
        std::unique_ptr<Object> made = source.CreateSameType();
        auto* component = dynamic_cast<Component*>(made.get());
        if (!component) {
            Log::Error(std::string("Instantiate: component ") + source.TypeName() + " on '" + original.name +
                       "' cannot be copied");
            continue;
        }
        // Until here made owns the new object, so one that turns out not to be a component is
        // freed by the continue. Now components_ takes over.
        made.release();
        component->name = source.name;
        component->CopyFieldsFrom(source);
        component->Joined(copy);
        copy->components_.emplace_back(component);
        RegisterComponent(*component);
        remap[&source] = component;
        clonedComponents.push_back(component);
    }
    for (const Transform* child : from.children_) {
        GameObject* childCopy = CloneTree(child->gameObject(), remap, clonedComponents);
        // Children are linked directly, so their copied local values hold as they are. The top
        // copy is attached to its new parent by the caller after the whole tree is cloned, so
        // cloning an object under itself does not walk into the copy.
        childCopy->transform_->parent_ = copy->transform_;
        copy->transform_->children_.push_back(childCopy->transform_);
    }
    return copy;
}

// All originals share one map, so a reference from one to another ends up at the matching copy.
// Three passes keep the order: clone everything, remap the fields, then attach and activate.
// Remapping needs all the copies to exist, and Awake must not find references still pointing at
// the originals.
std::vector<GameObject*> World::InstantiateAll(const std::vector<const GameObject*>& originals, Transform* parent) {
    std::unordered_map<const Object*, Object*> remap;
    remap.reserve(256);
    std::vector<Component*> clonedComponents;
    std::vector<GameObject*> copies;
    copies.reserve(originals.size());
    for (const GameObject* original : originals) copies.push_back(CloneTree(*original, remap, clonedComponents));

    RefRemapper remapper(remap);
    for (Component* component : clonedComponents) component->VisitFields(remapper);

    for (GameObject* copy : copies) {
        if (parent) {
            copy->transform_->parent_ = parent;
            parent->children_.push_back(copy->transform_);
        }
        RefreshActive(*copy, !parent || parent->gameObject().activeInHierarchy_);
    }
    return copies;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    const Vector3 position = original.transform().position();
    const Quaternion rotation = original.transform().rotation();
    GameObject* copy = InstantiateAll({&original}, parent).front();
    // InstantiateAll has already run Awake and OnEnable, with the copied local values under the
    // parent. This then restores the original's world position and rotation; the local scale stays
    // as copied.
    if (worldPositionStays) copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    // Placed before activation, so Awake and OnEnable already see the final pose.
    std::unordered_map<const Object*, Object*> remap;
    std::vector<Component*> clonedComponents;
    GameObject* copy = CloneTree(original, remap, clonedComponents);
    RefRemapper remapper(remap);
    for (Component* component : clonedComponents) component->VisitFields(remapper);
    if (parent) {
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_);
    }
    copy->transform().SetPositionAndRotation(position, rotation);
    RefreshActive(*copy, !parent || parent->gameObject().activeInHierarchy_);
    return copy;
}

// ---- destruction ---------------------------------------------------------------------------

void World::Destroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (Owning(obj) != this) {
        Log::Error("Destroy: the object does not belong to this world");
        return;
    }
    // The due time is on the game clock, so a delay stretches with slow motion and stands still at
    // time scale 0. A delay of 0.5 at clock 10 falls due at 10.5; a zero or negative one is due at
    // the next ProcessDestroys.
    pendingDestroy_.push_back({Ref<Object>(obj), gameClock_ + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* obj) {
    if (!IsAlive(obj) || Owning(obj) != this) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyObjectNow(*go);
    } else if (auto* component = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(*component);
    }
}

void World::ProcessDestroys() {
    constexpr double kTolerance = 1e-6;
    // Destroy callbacks may queue more; those due now go in this same pass.
    for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // The tolerance lets through a due time missed by a rounding error in the summed frame
        // deltas, which would otherwise wait one more frame.
        if (gameClock_ + kTolerance < pendingDestroy_[i].dueTime) continue;
        Object* target = pendingDestroy_[i].target.get();
        // The entry is emptied before the call, because callbacks may append to the list and move
        // its storage. Emptied entries are erased after the loop.
        pendingDestroy_[i].target.Reset();
        if (target) DestroyImmediate(target);
    }
    std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.target; });
}

// Runs callbacks for a whole subtree without freeing anything, parents before children. On each
// object, the first loop flags and disables every component before the second calls OnDestroy, so
// no OnDestroy meets a sibling component still enabled. Behaviours that never had Awake get no
// OnDestroy, but the systems hear of all components.
void World::CallDestroyCallbacks(GameObject& go) {
    go.destroying_ = true;
    for (auto& component : go.components_) {
        component->destroying_ = true;
        if (Behaviour* b = component->behaviour_) {
            if (kind_ == Kind::Scene) DeactivateBehaviour(*b);
            routines_.StopAll(b);
        }
    }
    for (auto& component : go.components_) {
        if (kind_ == Kind::Scene && component->behaviour_ && component->awoken_) component->behaviour_->OnDestroy();
        for (auto& entry : systems_) entry.system->OnComponentDestroyed(*component);
    }
    // A copy, since destroy callbacks may add or move children while the loop runs.
    const std::vector<Transform*> children = go.transform_->children_;
    for (Transform* child : children) CallDestroyCallbacks(child->gameObject());
}

void World::FreeTree(GameObject& go) {
    // Children go first, because the list being walked belongs to this object's transform, which
    // is freed with the object at the end.
    for (Transform* child : go.transform_->children_) FreeTree(child->gameObject());
    for (auto& component : go.components_) {
        if (Behaviour* b = component->behaviour_) ForgetBehaviour(*b);
    }
    // The slot is left null and not erased, so the worldIndex_ of the other objects stays right
    // until CompactLists. After this line go no longer exists.
    objects_[go.worldIndex_].reset();
    needsCompaction_ = true;
}

void World::DestroyObjectNow(GameObject& go) {
    // A callback that destroys the same object again returns here.
    if (go.destroying_) return;
    CallDestroyCallbacks(go);
    // Unlinked after the callbacks, so OnDestroy can still reach the parent. The children's links
    // need no such care, as the whole subtree is freed.
    if (Transform* parent = go.transform_->parent_) std::erase(parent->children_, go.transform_);
    go.transform_->parent_ = nullptr;
    FreeTree(go);
}

void World::DestroyComponentNow(Component& component) {
    GameObject& go = *component.gameObject_;
    if (&component == go.transform_) {
        Log::Error("Can't destroy the Transform of '" + go.name + "'; destroy the object instead");
        return;
    }
    if (component.destroying_) return;
    component.destroying_ = true;
    if (Behaviour* b = component.behaviour_) {
        if (kind_ == Kind::Scene) {
            DeactivateBehaviour(*b);
            routines_.StopAll(b);
            if (b->awoken_) b->OnDestroy();
        }
        ForgetBehaviour(*b);
    }
    for (auto& entry : systems_) entry.system->OnComponentDestroyed(component);
    // This frees the component, so it comes after the callbacks, the systems and the lists have
    // finished with it.
    std::erase_if(go.components_, [&](const auto& c) { return c.get() == &component; });
}

void World::ForgetBehaviour(Behaviour& behaviour) {
    if (kind_ != Kind::Scene) return;
    if (behaviour.worldSlot_ < behaviours_.size() && behaviours_[behaviour.worldSlot_] == &behaviour) {
        // Nulled and not erased, because a pass over behaviours_ or pendingStart_ may be running
        // by index and would skip an entry if the rest moved up.
        behaviours_[behaviour.worldSlot_] = nullptr;
    }
    if (behaviour.startQueued_) std::replace(pendingStart_.begin(), pendingStart_.end(), &behaviour, (Behaviour*)nullptr);
    needsCompaction_ = true;
}

void World::CompactLists() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // Erasing keeps the order, so updates go on in the order behaviours were registered. The
    // stored indexes are then rewritten: [A, null, C] becomes [A, C], and C's slot goes from 2 to
    // 1.
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->worldSlot_ = i;
}

// ---- the frame -----------------------------------------------------------------------------

template <class Fn>
void World::ForEachStarted(Fn fn) {
    // Behaviours added during the pass wait for the next one.
    const size_t count = behaviours_.size();
    // Indexing is used because a callback may add behaviours and move the vector's storage. Each
    // slot is read when its turn comes, so one destroyed earlier in the pass is found null.
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) fn(*b);
    }
}

void World::RunPendingStarts() {
    // The size is read each round, so behaviours queued by a Start still start in this pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b) continue;
        // Cleared even if Start does not run now: a behaviour disabled in the meantime can be
        // queued again by its next OnEnable.
        b->startQueued_ = false;
        if (!b->started_ && b->enabled_ && b->gameObject_->activeInHierarchy_) {
            b->started_ = true;
            b->Start();
        }
    }
    pendingStart_.clear();
}

void World::FixedSteps() {
    const float step = Time::fixedDeltaTime;
    if (step <= 0) return;
    fixedAccumulator_ += Time::deltaTime;
    // Limits the catch-up in one frame: with the default maximum of 1/3 and a step of 0.02 the
    // ratio is 16.67, so 17 steps.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(Time::maximumDeltaTime / step)));
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    // A frame delta of 0.05 with a step of 0.02 runs two steps and carries 0.01 over to the next
    // frame. The small margin keeps rounding from putting off a step that is just due.
    while (fixedAccumulator_ + 1e-7 >= step && steps < maxSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        fixedClock_ += step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = step;
        Time::fixedTime = static_cast<float>(fixedClock_);
        // During a step, game code reads the step's own time and delta from the usual clocks; the
        // frame's values are put back after the loop.
        Time::time = Time::fixedTime;
        // Real time covered by one step: 0.02 at time scale 0.5 takes 0.04. At scale 0 the plain
        // step avoids a division by zero.
        Time::fixedUnscaledDeltaTime = Time::timeScale > 0 ? step / Time::timeScale : step;
        ForEachStarted([](Behaviour& b) { b.FixedUpdate(); });
        for (auto& entry : systems_) entry.system->OnFixedStep(*this, step);
        ++routines_.fixedSteps;
        routines_.ResumeAfterFixedStep();
    }
    // Too far behind: drop the backlog rather than spiral.
    if (steps == maxSteps) fixedAccumulator_ = std::min<double>(fixedAccumulator_, step);
    Time::inFixedTimeStep = false;
    Time::deltaTime = frameDelta;
    Time::time = static_cast<float>(gameClock_);
}

void World::Tick(float realDelta) {
    MakeActive();
    realDelta = std::max(0.0f, realDelta);
    Time::realtimeSinceStartup += realDelta;
    // The cap comes before the scale: a one-second stall at time scale 0.5 gives an unscaled delta
    // of 0.333 and a scaled one of 0.167. Only realtimeSinceStartup takes the full second.
    const float unscaled = std::min(realDelta, Time::maximumDeltaTime);
    const float scaled = unscaled * std::max(0.0f, Time::timeScale);
    // Sums are kept in the world's own clocks and narrowed to float for Time, so rounding in the
    // published values does not build up.
    realClock_ += unscaled;
    gameClock_ += scaled;
    Time::unscaledDeltaTime = unscaled;
    Time::unscaledTime = static_cast<float>(realClock_);
    Time::deltaTime = scaled;
    Time::time = static_cast<float>(gameClock_);
    ++Time::frameCount;
    // The scheduler compares waits against these copies, so they are brought up to date before any
    // routine can resume this frame.
    routines_.frame = Time::frameCount;
    routines_.gameTime = gameClock_;
    routines_.realTime = realClock_;

    Input::BeginFrame();
    for (auto& entry : systems_) entry.system->OnInput(*this);
    // Starts come before the fixed steps and Update, which both skip behaviours that have not
    // started. One enabled during Update therefore starts in the next frame.
    RunPendingStarts();
    FixedSteps();
    ForEachStarted([](Behaviour& b) { b.Update(); });
    routines_.ResumeFrameWaits();
    for (auto& entry : systems_) entry.system->OnAnimate(*this, Time::deltaTime);
    ForEachStarted([](Behaviour& b) { b.LateUpdate(); });
    for (auto& entry : systems_) entry.system->OnDraw(*this);
    routines_.ResumeEndOfFrame();
    // Destruction waits until drawing and end-of-frame routines are done, so objects queued during
    // the frame last through it. CompactLists follows to close the slots this leaves empty.
    ProcessDestroys();
    CompactLists();
    routines_.Compact();
}

// Unlike ForEachStarted, this also reaches behaviours whose Start has not run yet.
template <class Fn>
static void ForEachActive(const std::vector<Behaviour*>& behaviours, Fn fn) {
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        if (behaviours[i] && behaviours[i]->isActiveAndEnabled()) fn(*behaviours[i]);
    }
}

void World::SendApplicationPause(bool paused) {
    ForEachActive(behaviours_, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachActive(behaviours_, [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    ForEachActive(behaviours_, [](Behaviour& b) { b.OnApplicationQuit(); });
}

// ---- queries and systems -------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    // A linear search in creation order: the first active object with the name wins, and inactive
    // ones are not found.
    for (const auto& go : objects_) {
        if (go && !go->destroying_ && go->activeInHierarchy_ && go->name == name) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_) {
        // Inactive roots are included, unlike in Find.
        if (go && !go->destroying_ && !go->transform_->parent_) roots.push_back(go.get());
    }
    return roots;
}

size_t World::objectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& go) { return go && !go->destroying_; }));
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    const int order = system->order();
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [order](const SystemEntry& e) { return e.system->order() > order; });
    // Placed before the first system with a higher order, so equal orders keep the sequence they
    // were added in. With orders 0 and 10 present, a 5 goes between them and another 10 goes last.
    systems_.insert(at, SystemEntry{type, std::move(system)});
}

}  // namespace engine
