/*
 * Adds up how long each start-up phase took and works out the rest when the first frame is shown.
 * The clock starts with the first State call, so Start belongs at the very beginning of the run.
 * Add may come from several threads and sums under the lock; the first FrameShown fixes the final
 * figures and logs them in development builds, and later calls return at once.
 */
#include "engine/platform/StartupReport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    std::mutex mutex;  // phases may run on loader threads
    Clock::time_point start = Clock::now();
    std::array<double, static_cast<size_t>(StartupReport::Phase::kCount)> phases{};
    double lastPhaseEnd = 0;
    double shownAt = -1;
};

Times& State() {
    static Times times;
    return times;
}

}  // namespace

void StartupReport::Start() { State(); }

double StartupReport::Since() {
    return std::chrono::duration<double, std::milli>(Clock::now() - State().start).count();
}

void StartupReport::Add(Phase phase, double milliseconds) {
    Times& times = State();
    const std::lock_guard lock(times.mutex);
    times.phases[static_cast<size_t>(phase)] += milliseconds;
    // Phases may overlap or finish out of order across threads, so the latest end is kept.
    times.lastPhaseEnd = std::max(times.lastPhaseEnd, Since());
}

void StartupReport::FrameShown() {
    Times& times = State();
    if (times.shownAt >= 0) return;  // written on the main thread only
    const double now = Since();
    {
        const std::lock_guard lock(times.mutex);
        times.shownAt = now;
        // What is left after the last phase: with the phases done at 800 ms and the frame shown at
        // 950 ms, 150 ms.
        times.phases[static_cast<size_t>(Phase::FirstFrame)] = now - times.lastPhaseEnd;
    }
    // Summary locks the same non-recursive mutex, so the block above must have released it.
    if (Application::isDevelopmentBuild()) Log::Info(Summary());
}

std::string StartupReport::Summary() {
    Times& times = State();
    const std::lock_guard lock(times.mutex);
    const auto ms = [&times](Phase p) { return times.phases[static_cast<size_t>(p)]; };
    char line[200];
    std::snprintf(line, sizeof line,
                  "start-up: window %.0f ms, assets %.0f ms, scene %.0f ms, first frame %.0f ms; first frame shown at %.0f ms",
                  ms(Phase::Window), ms(Phase::Assets), ms(Phase::Scene), ms(Phase::FirstFrame), times.shownAt);
    return line;
}

}  // namespace engine
