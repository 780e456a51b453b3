#pragma once
#include <string>

namespace engine {

// Where the time to the first interactive frame goes: opening the window, loading the assets,
// building the scene, and the first frame itself. Printed in development mode.
class StartupReport {
public:
    enum class Phase { Window, Assets, Scene, FirstFrame, kCount };

    // The clock starts at the first call of any of these.
    static void Start();
    // Adds `milliseconds` to the phase (phases that run side by side each keep their own time).
    static void Add(Phase phase, double milliseconds);
    // Called after every frame; the first call ends the first frame (timed from the end of the
    // last phase before it) and, in development mode, logs the summary.
    static void FrameShown();
    static double Since();  // milliseconds since Start

    // "start-up: window 60 ms, assets 90 ms, scene 20 ms, first frame 80 ms; first frame shown
    // at 210 ms"
    static std::string Summary();
};

// Times a phase from construction to destruction.
class StartupPhase {
public:
    explicit StartupPhase(StartupReport::Phase phase) : phase_(phase), start_(StartupReport::Since()) {}
    ~StartupPhase() { StartupReport::Add(phase_, StartupReport::Since() - start_); }
    StartupPhase(const StartupPhase&) = delete;
    StartupPhase& operator=(const StartupPhase&) = delete;

private:
    StartupReport::Phase phase_;
    double start_;
};

}  // namespace engine
