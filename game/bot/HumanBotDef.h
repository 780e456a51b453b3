#pragma once
#include "engine/assets/Asset.h"
#include "engine/reflect/Reflect.h"

namespace game {

// How the human-like bot plays: the designers' model of a player, in seconds of real time.
// Delays are drawn from a normal law around their mean and kept above their minimum.
class HumanBotDef : public engine::Asset {
    GOBBLER_OBJECT(HumanBotDef, engine::Asset, reactionDelay, reactionSpread, reactionMin, liftNoise,
                   hesitateChance, hesitateMin, hesitateMax, dangerMargin, catchMargin, patience, menuDelay,
                   continueChanceAtStart, continueChanceAtEnd, maxLevelSeconds)
public:
    float reactionDelay = 0.25f;   // from seeing a chance to the finger touching the screen
    float reactionSpread = 0.05f;  // its standard deviation
    float reactionMin = 0.12f;
    float liftNoise = 0.06f;       // standard deviation of the lift around the moment meant
    float hesitateChance = 0.15f;  // a chance seen is let go, and the player looks again later
    float hesitateMin = 0.3f;
    float hesitateMax = 1.2f;
    float dangerMargin = 0.3f;     // world units a bad item must seem clear of the tongue
    float catchMargin = 0.15f;     // world units a food item must seem inside the tongue
    float patience = 8;            // seconds without a shot before fire mode or a shot on the off chance
    float menuDelay = 0.8f;        // a screen's button is pressed that long after it shows
    // The chance of taking the continue, from a death at the start of a level to one at its end.
    float continueChanceAtStart = 0.3f;
    float continueChanceAtEnd = 0.9f;
    float maxLevelSeconds = 240;   // a play that lasts longer is given up, as a player would
};

}  // namespace game
