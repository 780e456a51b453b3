#pragma once

namespace game {

// The names of the game's A/B-switched features, as the features definition lists them.
struct Features {
    static constexpr const char* FEAT_ALT_SKINS_COSTS = "AltSkinsCost";
    static constexpr const char* FEAT_TREE_ENDING = "TreeEnding";
    static constexpr const char* FEAT_NEW_ENVIRO = "NewEnviro";
};

}  // namespace game
