#pragma once

namespace game {

// A component inside a zone that follows the zone's state: built ahead (later), targeted (next),
// emptied while targeted (cleared), reached (current), left (past).
class IZoneListener {
public:
    virtual ~IZoneListener() = default;
    virtual void SetLater() = 0;
    virtual void SetNext() = 0;
    virtual void SetCleared() = 0;
    virtual void SetCurrent() = 0;
    virtual void SetPast() = 0;
};

}  // namespace game
