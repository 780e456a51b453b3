#pragma once
#include <functional>

#include "game/meta/SavedDataTUCategory.h"
#include "toolkit/persistence/TUTypeStrId.h"

namespace game {

// The key of a saved counter, with the shared keys every counter of the game uses.
struct SavedDataTUType : toolkit::TUTypeStrId<SavedDataTUCategory> {
    using TUTypeStrId::TUTypeStrId;

    static const SavedDataTUType CURRENCY;
    static const SavedDataTUType BEST_SCORE_DEFAULT;
    static const SavedDataTUType LEVEL_IDX;  // player level = levels completed
};

inline const SavedDataTUType SavedDataTUType::CURRENCY{SavedDataTUCategory::CURRENCY, ""};
inline const SavedDataTUType SavedDataTUType::BEST_SCORE_DEFAULT{SavedDataTUCategory::BEST_SCORE_DEFAULT, ""};
inline const SavedDataTUType SavedDataTUType::LEVEL_IDX{SavedDataTUCategory::PLAYER_LEVEL, ""};

}  // namespace game

template <>
struct std::hash<game::SavedDataTUType> : std::hash<toolkit::TUTypeStrId<game::SavedDataTUCategory>> {};
