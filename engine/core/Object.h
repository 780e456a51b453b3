#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class FieldVisitor;

// Every object a handle can point at: scene objects, their components and loaded assets.
// An object owns a slot in the handle table; the slot's generation changes when the object dies,
// which is how `Ref` tells a live object from a destroyed one.
class Object {
public:
    std::string name;

    Object();
    // A copy is a new object: it gets its own id and slot.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    uint32_t handleIndex() const { return handleIndex_; }
    uint32_t handleGeneration() const;

    // Filled in by the reflection macro for every serializable type.
    virtual const char* TypeName() const { return "Object"; }
    virtual void VisitFields(FieldVisitor&) {}
    virtual void CopyFieldsFrom(const Object&) {}
    virtual std::unique_ptr<Object> CreateSameType() const { return nullptr; }
    template <class V>
    void Visit(V&) {}

    // Deferred and immediate destruction, routed to the world that owns the object.
    static void Destroy(Object* obj, float delay = 0);
    static void DestroyImmediate(Object* obj);

private:
    int instanceId_;
    uint32_t handleIndex_;
};

namespace handles {
// Resolves a handle to its object, or null once the object is gone.
Object* Resolve(uint32_t index, uint32_t generation);
uint32_t LiveCount();
}  // namespace handles

}  // namespace engine
