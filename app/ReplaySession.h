#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/World.h"
#include "engine/platform/inputscript/InputRecorder.h"
#include "engine/platform/inputscript/InputScriptPlayer.h"
#include "game/bot/WorldDigest.h"

namespace app {

// Every run records what it is fed, so that a crash or a failed check leaves a replay of it
// beside the saved record; --record FILE keeps the recording of a run that ended well too, and
// --replay FILE plays one back on its own frame times, from the same seed and the same saved
// files, and tells whether it ended the same way.
class ReplaySession {
public:
    // Before the scene loads: seeds the run (from the replay, --seed or the clock), prepares the
    // data folder of a replay and notes what the recorder's header must hold. Nothing on error.
    static std::unique_ptr<ReplaySession> Prepare(CommandLine& cl, std::string& error);

    // The player of the replay, or null for a recorded run.
    engine::InputScriptPlayer* replay() { return replay_.get(); }

    // After the scene loaded: the cohort is settled, the recording starts.
    void Started(engine::World& world);
    // Just before every World::Tick, once the frame's events are in.
    void BeforeFrame(engine::World& world, float frameSeconds);
    void AfterFrame();
    // After the run: the outcome against the recording's, the recording kept or dropped.
    // Returns the exit status to use (`status` unless the replay ended differently).
    int Finished(engine::World& world, int status);

private:
    ReplaySession() = default;
    std::string Outcome(engine::World& world) const;
    void InstallCrashHandler();

    const CommandLine* cl_ = nullptr;
    engine::InputScriptHeader header_;
    std::string recordPath_;  // --record, else the crash replay in the data folder
    bool keep_ = false;       // --record: kept whatever happens
    std::unique_ptr<engine::InputRecorder> recorder_;
    std::unique_ptr<engine::InputScriptPlayer> replay_;
    std::string recordedOutcome_;
    std::unique_ptr<game::WorldDigest> digest_;
    std::FILE* digestFile_ = nullptr;
    int64_t frame_ = 0;
    int deaths_ = 0;
};

}  // namespace app
