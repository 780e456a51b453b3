#include "game/meta/SavedDataController.h"

namespace game {

void SavedDataController::LateUpdate() { SavePending(); }

void SavedDataController::OnApplicationPause(bool paused) {
    if (paused) SavePending();
}

void SavedDataController::OnApplicationQuit() { SavePending(); }

void SavedDataController::SavePending() {
    if (!saveOnFrameEnd) return;
    saveOnFrameEnd = false;
    SaveData();
}

}  // namespace game
