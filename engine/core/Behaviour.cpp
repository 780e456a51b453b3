/*
 * Passes a behaviour's enabled changes and routine calls on to its world, which holds the
 * routines. Routines are started with the behaviour as their owner, which is how StopAllRoutines
 * picks them out. Without a world, stopping does nothing and starting is refused.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldVisitor.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already updated here, so the world sees the new value.
    if (World* w = world()) w->OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World* w = world();
    if (!w || w->isTemplateWorld() || !gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '" + gameObject().name +
                         "' is inactive",
                     this);
        // The empty handle is harmless to pass on, as StopRoutine and IsRoutineRunning test it
        // first.
        return {};
    }
    return w->routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (World* w = world(); w && handle) w->routines().Stop(handle.id);
}

void Behaviour::StopAllRoutines() {
    if (World* w = world()) w->routines().StopAll(this);
}

bool Behaviour::IsRoutineRunning(RoutineHandle handle) const {
    World* w = world();
    return w && handle && w->routines().IsRunning(handle.id);
}

void Behaviour::VisitFields(FieldVisitor& v) { Visit(v); }

void Behaviour::CopyFieldsFrom(const Object& other) {
    // The cast is unchecked, so other must be a Behaviour.
    enabled_ = static_cast<const Behaviour&>(other).enabled_;
}

}  // namespace engine
