#pragma once
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an object (or to an interface implemented by one). It reads as none once the
// object is destroyed, so no reference between objects can dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) { Reset(ptr); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    T* get() const {
        if (ptr_ == nullptr) return nullptr;
        return handles::Resolve(index_, generation_) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* ptr = nullptr) {
        ptr_ = ptr;
        index_ = generation_ = 0;
        if (!ptr) return;
        const Object* obj = AsObject(ptr);
        if (!obj) {
            ptr_ = nullptr;
            return;
        }
        index_ = obj->handleIndex();
        generation_ = obj->handleGeneration();
    }

    // Plain reference test: was anything ever assigned, alive or not.
    bool IsAssigned() const { return ptr_ != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    static const Object* AsObject(const T* ptr) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return ptr;
        } else {
            return dynamic_cast<const Object*>(ptr);
        }
    }

private:
    T* ptr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// True when `obj` is alive: the engine's "does not compare equal to none".
template <class T>
bool IsAlive(const T* obj) {
    if (!obj) return false;
    const Object* o = Ref<T>::AsObject(obj);
    return o && handles::Resolve(o->handleIndex(), o->handleGeneration()) == o;
}

}  // namespace engine
