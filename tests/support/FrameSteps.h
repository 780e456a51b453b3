#pragma once

// Frame lengths the tests step their worlds by. The test files of one program are compiled
// together in batches, so a constant that more than one file needs is defined here, once.
inline constexpr float kFrame = 1.0f / 60.0f;   // a frame at 60 Hz
inline constexpr float kTenthFrame = 0.1f;      // coarse steps for timers counted in tenths
inline constexpr float kExactFrame = 0.125f;    // exact in binary, so delays and fades end on known frames
