#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/inputscript/InputScriptParser.h"

namespace engine {

// Writes down what a run is fed, frame by frame, as an input script that InputScriptPlayer plays
// back exactly: the header the run started from, then for every frame the raw events of the
// window, the finger of a bot or a script, and the frame's real time. Frames without events and
// of the same length share one `frames` line.
//
// The text goes to its file as it grows, so a run that crashes leaves every frame before the
// crash on disk; WriteCrashTail adds the frames still counted in memory, and is safe to call from
// a signal handler.
class InputRecorder {
public:
    // Opens `path` for the recording (replacing it) and writes the header; check ok().
    InputRecorder(const std::string& path, const InputScriptHeader& header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // Call just before World::Tick, once every event of the frame has been fed.
    void BeforeFrame(float frameSeconds);
    // Writes the pending frames and `outcome`, and closes the file.
    void Finish(const std::string& outcome);
    // Closes the file and removes it: the run needed no replay.
    void Discard();
    // Async-signal-safe: writes the frames counted since the last line and leaves the file as it is.
    void WriteCrashTail() const;

    int64_t frames() const { return frames_; }

    // The header as lines of a script (without the outcome).
    static std::string HeaderText(const InputScriptHeader& header);

private:
    void Append(const std::string& text);
    void FlushRun();
    void UpdateTail();

    std::string path_;
    std::string error_;
    int fd_ = -1;
    int64_t frames_ = 0;
    // The run of equal frames not written yet.
    int32_t runCount_ = 0;
    float runSeconds_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    char tail_[96] = {};  // the pending run as a line, for WriteCrashTail
    int tailLength_ = 0;
};

}  // namespace engine
