/*
 * Logs each bridge call as one line of text in arrival order, so a test can compare the whole list
 * at once. Queries and effect creation still get their answers from the desktop base class, so the
 * calling code behaves as it would there; the vibrate and cancel calls end in the log.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/DesktopAndroidBridge.h"

// The desktop stand-in for the Android runtime that also writes every call it receives as one line
// into `calls` ("vibrate 50", "createOneShot 50 128", "vibrate effect 1"), so tests read what the
// phone-only code asked the phone. The shipped game keeps no such log.
class RecordingAndroidBridge : public engine::DesktopAndroidBridge {
public:
    // Grows until Clear() is called, so a test that checks one step clears it first.
    std::vector<std::string> calls;
    void Clear() { calls.clear(); }

    // The base class answer is computed first, as an argument, and then logged by name and
    // returned unchanged. The line holds the name only, not the answer.
    int32_t sdkInt() override { return Record("SDK_INT", DesktopAndroidBridge::sdkInt()); }
    bool hasVibrator() override { return Record("hasVibrator", DesktopAndroidBridge::hasVibrator()); }
    bool hasAmplitudeControl() override {
        return Record("hasAmplitudeControl", DesktopAndroidBridge::hasAmplitudeControl());
    }
    void vibrate(int64_t milliseconds) override { calls.push_back("vibrate " + std::to_string(milliseconds)); }
    // For a pattern of 0, 50 and 100 with repeat -1 the line is "vibrate [0,50,100] -1".
    void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) override {
        calls.push_back("vibrate " + ListText(pattern) + " " + std::to_string(repeat));
    }
    // Only the id is written; the timings are found in the earlier create line, which in turn does
    // not show the id.
    void vibrate(engine::VibrationEffect effect) override {
        calls.push_back("vibrate effect " + std::to_string(effect.id));
    }
    void cancel() override { calls.push_back("cancel"); }
    int32_t defaultAmplitude() override { return Record("DEFAULT_AMPLITUDE", DesktopAndroidBridge::defaultAmplitude()); }
    // The request is logged before the base class makes the effect, so the create line precedes
    // the line of any vibrate that uses the result.
    engine::VibrationEffect createOneShot(int64_t milliseconds, int32_t amplitude) override {
        calls.push_back("createOneShot " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
        return DesktopAndroidBridge::createOneShot(milliseconds, amplitude);
    }
    engine::VibrationEffect createWaveform(const std::vector<int64_t>& timings, int32_t repeat) override {
        calls.push_back("createWaveform " + ListText(timings) + " " + std::to_string(repeat));
        return DesktopAndroidBridge::createWaveform(timings, repeat);
    }
    // Both overloads log under the same name; the second bracketed list tells them apart. Timings
    // 0 and 50 with amplitudes 0 and 128 and repeat -1 give "createWaveform [0,50] [0,128] -1".
    engine::VibrationEffect createWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                                           int32_t repeat) override {
        calls.push_back("createWaveform " + ListText(timings) + " " + ListText(amplitudes) + " " +
                        std::to_string(repeat));
        return DesktopAndroidBridge::createWaveform(timings, amplitudes, repeat);
    }
    // The line says "getInt", not the method's name, so tests must look for that text.
    std::optional<int32_t> getSystemInt(const std::string& name) override {
        calls.push_back("getInt " + name);
        return DesktopAndroidBridge::getSystemInt(name);
    }

private:
    template <class T>
    T Record(const char* call, T answer) {
        calls.emplace_back(call);
        return answer;
    }
    // Commas go before every element but the first and no spaces are added; an empty list gives
    // "[]".
    template <class T>
    static std::string ListText(const std::vector<T>& values) {
        std::string text = "[";
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) text += ",";
            text += std::to_string(values[i]);
        }
        return text + "]";
    }
};
