#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Gives the mesh renderer on its object a sorting layer and order, so a 3D piece can sit in
// front of or behind the UI's particles.
class SortingLayer : public engine::Behaviour {
    GOBBLER_OBJECT(SortingLayer, engine::Behaviour, SortingLayerName, SortingOrder)
public:
    std::string SortingLayerName = "Default";
    int32_t SortingOrder = 0;

    void Apply();

    void Awake() override;
};

}  // namespace toolkit
