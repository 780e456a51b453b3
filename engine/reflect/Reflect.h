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
// The JSON field names are the member names.
#define GOBBLER_VISIT_FIELD(field) v_(#field, field);
#define GOBBLER_COPY_FIELD(field) field = source_.field;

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
