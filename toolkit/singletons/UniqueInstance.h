#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace toolkit {

namespace detail {
// "toolkit::PoolsManager": the name the duplicate warning gives.
std::string FullTypeName(const std::type_info& type);
}  // namespace detail

// Base of the scene's managers: the scene holds one of each, reached through `T::Instance()`.
// The first one created registers; later ones warn and stay ordinary components. The registration
// is never cleared, but a destroyed manager reads as none through its handle.
template <class T>
class UniqueInstance : public engine::Behaviour {
public:
    static T* Instance() { return instance.get(); }

    // Sealed so that no manager skips the registration: their creation-time setup goes in AwakeInstance.
    void Awake() final {
        if (instance) {
            engine::Log::Warning("There is more than one instance of type " + detail::FullTypeName(typeid(T)), this);
        } else {
            instance.Reset(static_cast<T*>(this));
        }
        AwakeInstance();
    }

protected:
    virtual void AwakeInstance() {}

private:
    static inline engine::Ref<T> instance;
};

}  // namespace toolkit
