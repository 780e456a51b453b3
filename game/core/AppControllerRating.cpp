/*
 * Times the rating prompt through the saved rateAskedLevel: -1 selects the minimum level, -2 stops
 * the offers, and other values are the level of the last one.
 */
#include "game/core/AppController.h"

namespace game {

bool AppController::ShouldAskRate() {
    const int32_t askedLevel = savedDataController->SavedData().rateAskedLevel;
    if (askedLevel == -2) return false;
    // Widened so the sum cannot overflow: asked at 10 with a delta of 5 gives 15.
    const int64_t threshold =
        askedLevel == -1 ? metaDef->askRateMinLevel : static_cast<int64_t>(askedLevel) + metaDef->askRateAgainDeltaLevel;
    return GetPlayerLevel() >= threshold;
}

void AppController::RateAsked() {
    savedDataController->SavedData().rateAskedLevel = GetPlayerLevel();
    savedDataController->SaveData();
}

// Not saved here: the next save writes it.
void AppController::RateAccepted() { savedDataController->SavedData().rateAskedLevel = -2; }

}  // namespace game
