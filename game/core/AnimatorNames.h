#pragma once

namespace game {

// The parameter and trigger names the game sets on its animators, as the animator controllers in
// the assets spell them, grouped by the animator that listens.
struct Anim {
    // The creature.
    static constexpr const char* Eat = "Eat";              // trigger: a bite, or a throw leaving
    static constexpr const char* Jump = "Jump";            // trigger: the leap onto the final target
    static constexpr const char* TongueOut = "TongueOut";  // bool

    // The camera.
    static constexpr const char* CamReset = "Reset";         // trigger
    static constexpr const char* Victory = "Victory";        // bool
    static constexpr const char* TreeEnding = "TreeEnding";  // bool
    static constexpr const char* Throwing = "Throwing";      // bool
    static constexpr const char* ThrowEnd = "ThrowEnd";      // bool
    static constexpr const char* Shake = "Shake";            // trigger: the tree grows a branch

    // Eatables and targets.
    static constexpr const char* Catch = "Catch";        // trigger: caught by the tongue
    static constexpr const char* TargetEnd = "End";      // trigger: the final target is done
    static constexpr const char* BranchOpen = "Open";    // trigger: a tree branch blooms

    // The user interface.
    static constexpr const char* Selected = "Selected";    // bool: a shop slot or a carousel slot is picked
    static constexpr const char* Unlocked = "Unlocked";    // bool: a shop slot's item is owned
    static constexpr const char* Current = "Current";      // bool: a shop slot's item is equipped
    static constexpr const char* MenuVisible = "visible";  // bool: the main menu's settings drawer
    static constexpr const char* PurchaseOn = "on";        // bool: the shop's purchase button can be paid
    static constexpr const char* ButtonOn = "On";          // bool: a shop tab's button; the fire button lit; the fire glow on the edges
    static constexpr const char* FireReady = "Ready";      // bool: the fire gauge is full
    static constexpr const char* BallsCountEnd = "End";    // bool: the throw counter at the final target
    static constexpr const char* ScorePop = "Pop";         // trigger: the score punches on an eat
    static constexpr const char* EdgeFlash = "Flash";      // trigger: the screen's edges flash on a near miss
};

}  // namespace game
