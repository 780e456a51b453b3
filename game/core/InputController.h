#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "game/core/CoreController.h"

namespace game {

// Turns the finger into the game's three touch calls: down with the touched world point, drag as
// a planar direction, up.
class InputController : public engine::Behaviour {
    GOBBLER_OBJECT(InputController, engine::Behaviour, core, maxDirDistScreenRatioWidth)
public:
    engine::Ref<CoreController> core;
    float maxDirDistScreenRatioWidth = 0;  // drag length that counts as one unit, as a share of the screen width
    bool downValid = false;                // a press was accepted and not yet released
    engine::Vector3 downPos;               // screen pixels of the accepted press

    void Update() override;

protected:
    // Whether the user interface takes a press at this screen position.
    virtual bool IsInputBlocked(engine::Vector2 position) const;

private:
    void Press(engine::Vector2 position);
    void Release();
    static engine::Vector3 TouchedPoint(engine::Vector2 position);
};

}  // namespace game
