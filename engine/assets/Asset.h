#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Anything the asset database loads that is not an object tree: definition records, materials,
// shaders, clips, controllers. Assets live as long as the database keeps them (the whole run).
class Asset : public Object {
public:
    // Where it came from, "zones/RingDef" (no extension); empty for assets made at run time.
    std::string assetPath;

    const char* TypeName() const override { return "Asset"; }
    template <class V>
    void Visit(V&) {}

    // Called once its fields are read; derived assets build their caches here.
    virtual void OnLoaded() {}
    // The object inside this asset that "@path#inner" names (a mixer's group); none by default.
    virtual Object* FindSubObject(std::string_view inner) { return nullptr; }
};

}  // namespace engine
