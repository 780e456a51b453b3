/*
 * Links a component to its game object, through which it reaches its transform and world.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

World* Component::world() const { return gameObject_->world(); }

// Must run after construction: inside a base constructor, dynamic_cast and typeid would not see
// the final class.
void Component::Joined(GameObject* owner) {
    gameObject_ = owner;
    behaviour_ = dynamic_cast<Behaviour*>(this);
    typeId_ = TypeRegistry::IdOfType(typeid(*this));
}

}  // namespace engine
