#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "toolkit/ui/UIIncrementableCounter.h"

namespace toolkit {

// The best-score marker placed in the world where the record was set.
class UIBestScorePanel : public engine::Behaviour {
    GOBBLER_OBJECT(UIBestScorePanel, engine::Behaviour, scoreCounter)
public:
    engine::Ref<UIIncrementableCounter> scoreCounter;

    void Setup(engine::Vector3 position, int64_t score);
};

}  // namespace toolkit
