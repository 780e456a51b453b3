#pragma once
#include "engine/reflect/Reflect.h"

namespace game {

// How the tongue moves: its speeds run on real time, so slow motion does not slow the tongue.
struct TongueDef {
    GOBBLER_FIELDS(fireModeAddLenght, rollOutSpeed, rollInSpeed, timeScale)

    float fireModeAddLenght = 0;  // world units added to the reach in fire mode
    float rollOutSpeed = 0;       // world units per real second
    float rollInSpeed = 0;        // world units per real second
    float timeScale = 1;          // the game's time scale while the tongue rolls out
};

}  // namespace game
