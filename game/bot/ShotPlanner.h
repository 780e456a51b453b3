#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/bot/EatableTracker.h"
#include "game/creature/TongueDef.h"

namespace game {

class Eater;
class Tongue;

// The tongue as a shot fired now would use it, in what a player can read off the game: where it
// points, how wide it catches, how far and how fast it goes and how slow the world runs meanwhile.
struct TongueShape {
    engine::Vector3 root;
    engine::Vector3 forward{0, 0, 1};
    engine::Vector3 right{1, 0, 0};
    engine::Vector3 up{0, 1, 0};
    float halfWidth = 0.5f;  // of the catching volume
    float halfHeight = 0.4f;
    float reach = 0;          // full length
    float outStep = 0;        // world units per frame while it rolls out
    float inStep = 0;         // world units per frame while it rolls in
    float frameTime = 0;      // game seconds of a frame at normal speed
    float slowFrameTime = 0;  // game seconds of a frame while it rolls out
    float now = 0;            // game time of this frame
    bool onFire = false;      // bad items are no danger, and a tap goes to full reach

    // The creature's tongue as it stands this frame.
    static TongueShape Of(const TongueDef& def, const Eater& eater, const Tongue& tongue);
};

// A shot: the finger is lifted as the tongue makes its last step out.
struct ShotPlan {
    int32_t rollOutFrames = 0;  // steps out before it turns back
    float length = 0;           // how far it gets
    int32_t catches = 0;        // good items it should bring back
};

// Works out what a shot fired now would do, frame by frame: the finger reaches the game the frame
// after it is pressed and lifted, the tongue steps out in real time while the world crawls, then
// steps back at normal speed. A bad item touched on the way out stops it and kills; on the way
// back only the final wall's deadly pieces are still taken.
class ShotPlanner {
public:
    // Sets the planner up for a shot fired now. It keeps its lists from one shot to the next, so
    // planning allocates nothing once they have grown.
    void Prepare(const TongueShape& shape, const std::vector<TrackedEatable>& items, float dangerMargin,
                 float catchMargin);

    // Every shot no deadly item touches, shortest first (on fire: the one full-reach tap).
    const std::vector<ShotPlan>& SafePlans();
    // The safe shot that brings back the most, the shortest of those; when nothing seems to come
    // into reach for a long while (`stuck`), the longest safe one, in case the reckoning is off.
    std::optional<ShotPlan> BestPlan(bool stuck);
    // Whether a tongue of this length would be clear of every deadly item at that game time.
    bool Clear(float gameTime, float length) const;

private:
    TongueShape shape_;
    std::vector<const TrackedEatable*> items_;  // those that could come near the tongue during a shot
    float dangerMargin_ = 0;
    float catchMargin_ = 0;
    std::vector<ShotPlan> plans_;
    std::vector<char> caughtOut_;  // per item of `items_`: caught on the way out so far
    std::vector<char> caught_;     // the same with the way back of one shot

    int32_t MaxRollOutFrames() const;
    float RollOutTime(int32_t frame) const;
    // Whether the item, at that game time, lies within `margin` of a tongue of that length
    // (a negative margin asks for that much overlap).
    bool Touches(const TrackedEatable& item, float gameTime, float length, float margin) const;
    // Good items caught on the way back after `rollOutFrames` steps out, added to `caught`;
    // false when a deadly item would be taken on the way.
    bool RollIn(int32_t rollOutFrames, float length, std::vector<char>& caught) const;
    // Game seconds from now to the end of the longest shot.
    float LongestShotTime() const;
};

}  // namespace game
