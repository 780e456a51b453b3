/*
 * Plays a parsed script into Input and Screen, frame by frame. BeforeFrame calls Step until a line
 * has to wait, a line fails or the script runs out; next_ is the current line and phase_ how far
 * into it the player is. Step aims through Resolve and FindObjectByPath, and sends scripted
 * presses and lifts through PointerEdge. Errors met while playing go through Fail, which ends
 * playback for good.
 */
#include "engine/platform/inputscript/InputScriptPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Kind = InputScriptCommand::Kind;

// Frame times add up in floats; a wait of one second at 60 frames may land a hair short of 1.
constexpr double kTimeSlack = 1e-6;

}  // namespace

namespace {

// "Name" or "Name[N]": the N-th object of that name among its siblings, from 1 as in XPath.
struct PathStep {
    std::string name;
    int nth = 1;
};

// A segment that lacks either bracket is taken whole as a name with nth 1. "Enemy[2]" gives
// {"Enemy", 2}; "Enemy[0]", "Enemy[]" and "Enemy[x]" give nullopt, which makes the whole lookup
// fail.
std::optional<PathStep> ReadStep(const std::string& segment) {
    PathStep step{segment, 1};
    if (segment.empty() || segment.back() != ']') return step;
    const size_t open = segment.rfind('[');
    if (open == std::string::npos) return step;
    int nth = 0;
    for (size_t i = open + 1; i + 1 < segment.size(); ++i) {
        if (segment[i] < '0' || segment[i] > '9') return std::nullopt;
        nth = nth * 10 + (segment[i] - '0');
    }
    if (nth < 1) return std::nullopt;
    return PathStep{segment.substr(0, open), nth};
}

// Other names don't raise the count: among A, B, A the step A[2] stops at the third candidate.
template <class Range, class NameOf>
GameObject* PickNth(const Range& candidates, const PathStep& step, NameOf object) {
    int seen = 0;
    for (auto* candidate : candidates) {
        GameObject& go = object(candidate);
        if (go.name == step.name && ++seen == step.nth) return &go;
    }
    return nullptr;
}

}  // namespace

GameObject* FindObjectByPath(World& world, const std::string& path) {
    GameObject* found = nullptr;
    size_t start = 0;
    // The test is <= so that an empty last segment is read too: "A/" looks for a child with an
    // empty name instead of giving A. For "A/B", start goes 0, 2, 4 and stops there.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::optional<PathStep> step = ReadStep(path.substr(start, slash - start));
        if (!step) return nullptr;
        found = found ? PickNth(found->transform().children(), *step, [](Transform* t) -> GameObject& { return t->gameObject(); })
                      : PickNth(world.RootObjects(), *step, [](GameObject* g) -> GameObject& { return *g; });
        if (!found) return nullptr;
        start = slash + 1;
    }
    return found;
}

InputScriptPlayer::InputScriptPlayer(ParsedInputScript script, bool drawn) : script_(std::move(script)) {
    if (!script_.ok()) {
        state_ = State::Failed;
        error_ = script_.error;
        return;
    }
    // Checked up front, so a headless run is refused before any input has been fed.
    for (const InputScriptCommand& command : script_.commands) {
        if (command.kind == Kind::Shot && !drawn) {
            Fail(command, "a shot needs a drawn run (leave out --headless)");
            return;
        }
    }
}

float InputScriptPlayer::FrameSeconds(float offered) const {
    if (!script_.recorded || !playing()) return offered;
    // Looks ahead without moving next_: input lines that stand before the next Frames line belong
    // to the same frame and must run with its seconds. A half-played Frames line is found at next_
    // itself.
    for (size_t i = next_; i < script_.commands.size(); ++i) {
        if (script_.commands[i].kind == Kind::Frames) return script_.commands[i].seconds;
    }
    return offered;
}

void InputScriptPlayer::BeforeFrame(World& world, float frameSeconds) {
    edgeThisFrame_ = false;
    while (playing() && next_ < script_.commands.size() && Step(world)) {
    }
    // This can happen in the call that played the last line, so a shot may still be pending once
    // the state is Finished.
    if (playing() && next_ >= script_.commands.size()) state_ = State::Finished;
    // Added last, so that Step compares against the time at which this frame starts.
    clock_ += frameSeconds;
}

std::optional<std::string> InputScriptPlayer::TakeShot() {
    std::optional<std::string> shot = std::move(shot_);
    // Moving from an optional leaves it engaged; without the reset the next frame would report a
    // shot again.
    shot_.reset();
    return shot;
}

bool InputScriptPlayer::Step(World& world) {
    const InputScriptCommand& command = current();
    const auto done = [this](bool goOn) {
        ++next_;
        phase_ = 0;
        return goOn;
    };
    switch (command.kind) {
        case Kind::Wait:
            if (phase_ == 0) {
                resumeAt_ = clock_ + command.seconds;
                phase_ = 1;
            }
            // done runs once the time is up, and until then the line stays current. A wait of 0
            // passes in the frame it starts in.
            return clock_ + kTimeSlack >= resumeAt_ && done(true);
        case Kind::Tap:
        case Kind::Hold:
            if (phase_ == 0) {
                if (fingerDown_) return Fail(command, "the finger is already down (release it first)");
                const std::optional<Vector2> at = Resolve(world, command);
                // If PointerEdge refuses, phase_ stays 0 and the press is tried again next frame.
                // If Resolve fails, the state is already Failed and BeforeFrame's loop ends.
                if (!at || !PointerEdge(true, *at)) return false;
                resumeAt_ = clock_ + command.seconds;  // a tap lifts in the next frame
                phase_ = 1;
                return false;
            }
            // Lifts where it pressed, even if the object has moved since. A hold of 0.5 pressed at
            // clock 2.0 lifts in the first frame that starts at 2.5 or later.
            if (clock_ + kTimeSlack < resumeAt_ || !PointerEdge(false, fingerAt_)) return false;
            return done(false);
        case Kind::Press: {
            if (fingerDown_) return Fail(command, "the finger is already down (release it first, or move it)");
            const std::optional<Vector2> at = Resolve(world, command);
            return at && PointerEdge(true, *at) && done(false);
        }
        case Kind::Move: {
            if (!fingerDown_) return Fail(command, "the finger is not down (press first)");
            const std::optional<Vector2> at = Resolve(world, command);
            // A move is fed as a press at the new point and uses up the frame's edge, so two moves
            // take two frames.
            return at && PointerEdge(true, *at) && done(false);
        }
        case Kind::Release:
            if (!fingerDown_) return Fail(command, "the finger is not down");
            return PointerEdge(false, fingerAt_) && done(false);
        case Kind::Key:
            if (edgeThisFrame_) return false;
            edgeThisFrame_ = true;
            Input::FeedBackKey();
            return done(false);
        case Kind::Shot:
            shot_ = command.file;
            return done(false);  // the picture is of this frame; the next line waits for the next one
        case Kind::Expect: {
            const GameObject* object = FindObjectByPath(world, command.path);
            if (!object) return Fail(command, "there is no object @" + command.path);
            if (object->activeInHierarchy() != command.expectActive) {
                return Fail(command, std::string("it is ") + (object->activeInHierarchy() ? "active" : "inactive"));
            }
            return done(true);
        }
        case Kind::Frames:
            // phase_ counts the frames of the line already played; this frame is one more.
            if (++phase_ < command.count) return false;
            // A count of 3 returns above in two frames and gets here in the third. The lines that
            // follow belong to the next frame, hence false.
            done(false);
            return false;
        case Kind::Finger:
            // As the window fed it: no rule of one edge per frame, the frame is the recording's.
            fingerDown_ = command.down;
            fingerAt_ = ToEngine(*command.point);
            Input::FeedPointer(command.down, fingerAt_);
            return done(true);
        case Kind::BackKey:
            Input::FeedBackKey(command.down);
            return done(true);
        case Kind::Touches:
            Input::FeedTouchCount(command.count);
            return done(true);
        case Kind::Text:
            Input::FeedText(command.typed);
            return done(true);
        case Kind::Size:
            Screen::SetResolution(command.count, command.height);
            return done(true);
        case Kind::Quit:
            quit_ = true;
            state_ = State::Finished;
            return done(false);
    }
    return Fail(command, "cannot be played");
}

// Claims the frame's one edge. On false nothing was fed or changed, and the caller must leave
// next_ and phase_ alone so that the line is retried.
bool InputScriptPlayer::PointerEdge(bool pressed, Vector2 position) {
    if (edgeThisFrame_) return false;
    edgeThisFrame_ = true;
    fingerDown_ = pressed;
    fingerAt_ = position;
    Input::FeedPointer(pressed, position);
    return true;
}

// A point in the script wins over a path. A path is looked up when the line runs, so the finger
// lands where the object is in that frame; the rectangle's centre needs no ToEngine.
std::optional<Vector2> InputScriptPlayer::Resolve(World& world, const InputScriptCommand& command) {
    if (command.point) return ToEngine(*command.point);
    const GameObject* object = FindObjectByPath(world, command.path);
    if (!object) {
        Fail(command, "there is no object @" + command.path);
        return std::nullopt;
    }
    if (!object->activeInHierarchy()) {
        Fail(command, "@" + command.path + " is inactive");
        return std::nullopt;
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        Fail(command, "@" + command.path + " has no rectangle on the screen");
        return std::nullopt;
    }
    return rect->screenRect().center();
}

Vector2 InputScriptPlayer::ToEngine(Vector2 screenshotPixels) {
    // On a screen 960 high, y 100 from the top becomes 860 from the bottom.
    return {screenshotPixels.x, static_cast<float>(Screen::height()) - screenshotPixels.y};
}

// Returns false so that Step can return the call itself and stop BeforeFrame's loop.
bool InputScriptPlayer::Fail(const InputScriptCommand& command, const std::string& message) {
    state_ = State::Failed;
    error_ = InputScriptMessage(script_.source, command.line, "\"" + command.text + "\": " + message);
    return false;
}

}  // namespace engine
