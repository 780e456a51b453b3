#pragma once
#include "game/meta/SavedData.h"
#include "toolkit/persistence/SavedDataController.h"

namespace game {

// The game's record holder. Coins are banked one by one: several in one frame, and those of one
// shot over a few frames (the tongue's catch coming in, the burst of a broken tree). Their saves
// are gathered into one write late in a frame, once no request has come for `saveSettleTime`
// real seconds, or `saveLongestDelay` after the first at the latest.
class SavedDataController : public toolkit::SavedDataController<game::SavedData> {
    GOBBLER_OBJECT(SavedDataController, toolkit::SavedDataController<game::SavedData>, saveSettleTime,
                   saveLongestDelay)
public:
    bool saveOnFrameEnd = false;
    float saveSettleTime = 0.25f;
    float saveLongestDelay = 1.0f;

    // Asks for one save late in a frame, gathered with the requests around it.
    void SaveDataOnFrameEnd();

    void Awake() override;
    void LateUpdate() override;
    // The system may end a paused app without another frame, so a pending save is written, and
    // waited for, now.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SavePending();

    float firstRequestTime_ = 0;
    float lastRequestTime_ = 0;
};

}  // namespace game
