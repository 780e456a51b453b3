#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Names for an enumeration's values, so data files can say "BAD" instead of 1. Specialise with
// `static constexpr std::array<const char*, N> names` listing the names of the values 0..N-1.
template <class E>
struct EnumNames;

// Type-erased access to one `Ref<T>` field, so visitors can read and retarget references.
class RefField {
public:
    virtual ~RefField() = default;
    virtual Object* GetObject() const = 0;
    // Points the field at `target`, or at the first component of the field's type on it when the
    // target is a scene object (the `ordinal`-th one when several share the object). False (field
    // unchanged) when nothing of the right type is there.
    virtual bool SetObject(Object* target, size_t ordinal = 0) = 0;
    virtual void Clear() = 0;
    virtual const std::type_info& TargetType() const = 0;
};

// Walks the serializable fields of an object. `name` is null for elements of an array.
// One list of fields per class (its `Visit`) serves loading, saving, cloning, remapping and dumps.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int32_t& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vector2& v) = 0;
    virtual void Value(const char* name, Vector3& v) = 0;
    virtual void Value(const char* name, Vector4& v) = 0;
    virtual void Value(const char* name, Quaternion& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Value(const char* name, Rect& v) = 0;
    virtual void Value(const char* name, AnimationCurve& v) = 0;
    virtual void Value(const char* name, Gradient& v) = 0;
    virtual void Reference(const char* name, RefField& ref) = 0;
    // An enumeration with names for its values 0..count-1; plain visitors see the number.
    virtual void EnumValue(const char* name, int32_t& v, const char* const* names, size_t count) { Value(name, v); }

    // A nested record; false skips it.
    virtual bool BeginObject(const char* name) = 0;
    virtual void EndObject() = 0;
    // Returns the element count to visit (a loader answers with the stored count).
    virtual size_t BeginArray(const char* name, size_t currentSize) = 0;
    virtual void BeginElement(size_t index) {}
    virtual void EndElement() {}
    virtual void EndArray() = 0;

    template <class T>
    void operator()(const char* name, T& field);
};

// A visitor that only cares about some kinds of field overrides those and ignores the rest.
class PartialFieldVisitor : public FieldVisitor {
public:
    void Value(const char*, bool&) override {}
    void Value(const char*, int32_t&) override {}
    void Value(const char*, int64_t&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, Vector2&) override {}
    void Value(const char*, Vector3&) override {}
    void Value(const char*, Vector4&) override {}
    void Value(const char*, Quaternion&) override {}
    void Value(const char*, Color&) override {}
    void Value(const char*, Rect&) override {}
    void Value(const char*, AnimationCurve&) override {}
    void Value(const char*, Gradient&) override {}
    void Reference(const char*, RefField&) override {}
    bool BeginObject(const char*) override { return true; }
    void EndObject() override {}
    size_t BeginArray(const char*, size_t currentSize) override { return currentSize; }
    void EndArray() override {}
};

namespace detail {

// The object a reference to `target` lands on: the target itself when it is of the wanted type,
// else the first such component of its scene object (or the scene object of a component). With an
// `ordinal` above 0, the wanted component of that rank on the scene object (0 is the first).
Object* FindRefTarget(Object* target, bool (*isWanted)(Object*), size_t ordinal = 0);

template <class T>
class RefFieldOf final : public RefField {
public:
    explicit RefFieldOf(Ref<T>& ref) : ref_(ref) {}
    Object* GetObject() const override { return const_cast<Object*>(Ref<T>::AsObject(ref_.get())); }
    bool SetObject(Object* target, size_t ordinal = 0) override {
        if (!target) {
            ref_.Reset();
            return true;
        }
        T* typed = Pick(target, ordinal);
        if (!typed) return false;
        ref_.Reset(typed);
        return true;
    }
    void Clear() override { ref_.Reset(); }
    const std::type_info& TargetType() const override { return typeid(T); }

private:
    static T* Pick(Object* target, size_t ordinal) {
        Object* found = FindRefTarget(target, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, ordinal);
        return found ? dynamic_cast<T*>(found) : nullptr;
    }
    Ref<T>& ref_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept Visitable = requires(T& t, FieldVisitor& v) { t.Visit(v); };

template <class T>
concept NamedEnum = requires { EnumNames<T>::names; };

template <class T>
concept DirectValue = requires(FieldVisitor& v, const char* n, T& t) { v.Value(n, t); };

}  // namespace detail

template <class T>
void FieldVisitor::operator()(const char* name, T& field) {
    if constexpr (detail::NamedEnum<T>) {
        int32_t raw = static_cast<int32_t>(field);
        EnumValue(name, raw, EnumNames<T>::names.data(), EnumNames<T>::names.size());
        field = static_cast<T>(raw);
    } else if constexpr (std::is_enum_v<T>) {
        int32_t raw = static_cast<int32_t>(field);
        Value(name, raw);
        field = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint32_t>) {
        int64_t raw = static_cast<int64_t>(field);
        Value(name, raw);
        field = static_cast<T>(raw);
    } else if constexpr (detail::DirectValue<T>) {
        Value(name, field);
    } else if constexpr (IsRef<T>::value) {
        detail::RefFieldOf<typename IsRef<T>::Target> access(field);
        Reference(name, access);
    } else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<char> for flags");
        const size_t count = BeginArray(name, field.size());
        if (count != field.size()) field.resize(count);
        for (size_t i = 0; i < count; ++i) {
            BeginElement(i);
            (*this)(nullptr, field[i]);
            EndElement();
        }
        EndArray();
    } else if constexpr (detail::Visitable<T>) {
        if (BeginObject(name)) {
            field.Visit(*this);
            EndObject();
        }
    } else {
        static_assert(sizeof(T) == 0, "field type cannot be visited");
    }
}

}  // namespace engine
