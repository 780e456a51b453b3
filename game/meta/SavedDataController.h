#pragma once
#include "game/meta/SavedData.h"
#include "toolkit/persistence/SavedDataController.h"

namespace game {

// The game's record holder. Coins can be banked several times in one frame; those saves are
// gathered into one write late in the frame.
class SavedDataController : public toolkit::SavedDataController<game::SavedData> {
    GOBBLER_OBJECT(SavedDataController, toolkit::SavedDataController<game::SavedData>)
public:
    bool saveOnFrameEnd = false;

    // Asks for one save late in the current frame.
    void SaveDataOnFrameEnd() { saveOnFrameEnd = true; }

    void LateUpdate() override;
    // The system may end a paused app without another frame, so a pending save is written now.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SavePending();
};

}  // namespace game
