/*
 * Keeps save requests as one flag and two times, which LateUpdate compares with the clock. Pausing
 * or quitting writes a pending request without waiting for either delay.
 */
#include "game/meta/SavedDataController.h"

#include "engine/core/Time.h"

namespace game {

void SavedDataController::SaveDataOnFrameEnd() {
    const float now = engine::Time::unscaledTime;
    // Only the first request of a batch sets this time. With the default delays, requests every
    // 0.1 s from 10.0 never settle, yet the write comes at about 11.0.
    if (!saveOnFrameEnd) firstRequestTime_ = now;
    lastRequestTime_ = now;
    saveOnFrameEnd = true;
}

void SavedDataController::Awake() {
    // Every save writes the whole record, so it takes a pending one with it.
    onStoredPlayerDataUpdated.AddListener(this, [this] { saveOnFrameEnd = false; });
}

void SavedDataController::LateUpdate() {
    if (!saveOnFrameEnd) return;
    const float now = engine::Time::unscaledTime;
    const bool settled = now - lastRequestTime_ >= saveSettleTime;
    const bool overdue = now - firstRequestTime_ >= saveLongestDelay;
    if (settled || overdue) SavePending();
}

void SavedDataController::OnApplicationPause(bool paused) {
    if (paused) SavePending();
    Super::OnApplicationPause(paused);
}

void SavedDataController::OnApplicationQuit() {
    SavePending();
    Super::OnApplicationQuit();
}

void SavedDataController::SavePending() {
    if (!saveOnFrameEnd) return;
    saveOnFrameEnd = false;
    SaveData();
}

}  // namespace game
