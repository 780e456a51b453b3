#pragma once
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/ForEach.h"
#include "engine/reflect/TypeRegistry.h"

// Declares the serializable fields of a scene component or an asset type, registers the type by
// name, and gives it cloning. Put it first in the class body:
//     class Zone : public engine::Behaviour {
//         GOBBLER_OBJECT(Zone, engine::Behaviour, refDuration, anchor)
//     public:
//         float refDuration = 1;
//         ...
//     };
// The JSON field names are the member names. A field written `(member, key)` is stored under
// `key` instead, for a member whose name the loader keeps for itself (a component's "type").
#define GOBBLER_VISIT_FIELD(field) v_(GOBBLER_FIELD_KEY(field), GOBBLER_FIELD_MEMBER(field));
#define GOBBLER_COPY_FIELD(field) GOBBLER_FIELD_MEMBER(field) = source_.GOBBLER_FIELD_MEMBER(field);

// `name` gives the member `name` and the key "name"; `(member, key)` gives `member` and "key".
#define GOBBLER_FIELD_MEMBER(field) GOBBLER_FIELD_CAT(GOBBLER_FIELD_MEMBER_, GOBBLER_FIELD_IS_PAIR(field))(field)
#define GOBBLER_FIELD_KEY(field) GOBBLER_FIELD_CAT(GOBBLER_FIELD_KEY_, GOBBLER_FIELD_IS_PAIR(field))(field)
#define GOBBLER_FIELD_MEMBER_0(field) field
#define GOBBLER_FIELD_MEMBER_1(field) GOBBLER_FIELD_PAIR_MEMBER field
#define GOBBLER_FIELD_KEY_0(field) #field
#define GOBBLER_FIELD_KEY_1(field) GOBBLER_FIELD_PAIR_KEY field
#define GOBBLER_FIELD_PAIR_MEMBER(member, key) member
#define GOBBLER_FIELD_PAIR_KEY(member, key) #key
// 1 when the field is written in parentheses: only then does the probe expand and add an argument.
#define GOBBLER_FIELD_IS_PAIR(field) GOBBLER_FIELD_SECOND_OF(GOBBLER_FIELD_PROBE field, 0, ~)
#define GOBBLER_FIELD_PROBE(...) ~, 1
#define GOBBLER_FIELD_SECOND_OF(...) GOBBLER_FIELD_SECOND(__VA_ARGS__)
#define GOBBLER_FIELD_SECOND(first, second, ...) second
#define GOBBLER_FIELD_CAT(a, b) GOBBLER_FIELD_CAT_(a, b)
#define GOBBLER_FIELD_CAT_(a, b) a##b

#define GOBBLER_OBJECT(Type, Base, ...)                                                         \
public:                                                                                         \
    using Super = Base;                                                                         \
    static constexpr const char* kTypeName = #Type;                                             \
    const char* TypeName() const override { return #Type; }                                     \
    template <class V_>                                                                         \
    void Visit(V_& v_) {                                                                        \
        Base::Visit(v_);                                                                        \
        GOBBLER_FOR_EACH(GOBBLER_VISIT_FIELD, __VA_ARGS__)                                      \
    }                                                                                           \
    void VisitFields(::engine::FieldVisitor& v_) override { Visit(v_); }                         \
    void CopyFieldsFrom(const ::engine::Object& other_) override {                              \
        Base::CopyFieldsFrom(other_);                                                           \
        [[maybe_unused]] const Type& source_ = static_cast<const Type&>(other_);                \
        GOBBLER_FOR_EACH(GOBBLER_COPY_FIELD, __VA_ARGS__)                                       \
    }                                                                                           \
    std::unique_ptr<::engine::Object> CreateSameType() const override {                         \
        return ::engine::detail::MakeSameType<Type>();                                          \
    }                                                                                           \
    static inline const bool kRegistered_ = ::engine::TypeRegistry::Add<Type>(#Type);           \
                                                                                                \
private:

// Declares the fields of a plain record (a value type nested in assets or the saved record).
#define GOBBLER_FIELDS(...)                                 \
    template <class V_>                                     \
    void Visit(V_& v_) {                                    \
        GOBBLER_FOR_EACH(GOBBLER_VISIT_FIELD, __VA_ARGS__)  \
    }
