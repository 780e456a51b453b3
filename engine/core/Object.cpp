/*
 * Gives each object an instance id and a slot in one global table, through which handles are
 * resolved. Constructors take a slot and the destructor returns it for reuse. Requests to destroy
 * an object are passed to the world that owns it.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never used, so a zero index means "none".
struct HandleTable {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> freeList;
    uint32_t live = 0;

    uint32_t Acquire(Object* obj) {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back({});
        }
        slots[index].object = obj;
        ++live;
        return index;
    }

    void Release(uint32_t index) {
        slots[index].object = nullptr;
        // A handle to slot 5 at generation 1 stops resolving here, as the slot moves to 2, and
        // stays null even when a new object takes slot 5.
        ++slots[index].generation;
        freeList.push_back(index);
        --live;
    }
};

// Never destroyed: objects held by other statics may die after it would have.
HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}

int NextInstanceId() {
    static int next = 0;
    // Ids start at 1, which leaves 0 to mean no object, as in log entries.
    return ++next;
}

}  // namespace

namespace handles {
Object* Resolve(uint32_t index, uint32_t generation) {
    const HandleTable& table = Table();
    if (index == 0 || index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}
uint32_t LiveCount() { return Table().live; }
}  // namespace handles

Object::Object() : instanceId_(NextInstanceId()), handleIndex_(Table().Acquire(this)) {}

Object::Object(const Object& other)
    : name(other.name), instanceId_(NextInstanceId()), handleIndex_(Table().Acquire(this)) {}

Object& Object::operator=(const Object& other) {
    // Only the name is taken over; id and slot stay, so existing handles still point at this
    // object.
    name = other.name;
    return *this;
}

// Runs after the destructors of derived classes, so handles still resolve to the object during
// those.
Object::~Object() { Table().Release(handleIndex_); }

uint32_t Object::handleGeneration() const { return Table().slots[handleIndex_].generation; }

void Object::Destroy(Object* obj, float delay) {
    // Nothing happens when no world owns the object.
    if (World* world = World::Owning(obj)) world->Destroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (World* world = World::Owning(obj)) world->DestroyImmediate(obj);
}

}  // namespace engine
