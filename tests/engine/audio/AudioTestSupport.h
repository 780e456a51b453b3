#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"

namespace audio_test {

inline std::string FixturesRoot() { return std::string(GOBBLER_FIXTURES_DIR) + "/audio"; }

inline std::vector<uint8_t> ReadFixture(const std::string& relative) {
    std::ifstream in(FixturesRoot() + "/" + relative, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A silent clip of `seconds` at 1 kHz.
inline std::unique_ptr<engine::AudioClip> MakeClip(float seconds, std::string name = "blip") {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 1000;
    pcm.samples.assign(static_cast<size_t>(seconds * 1000.0f + 0.5f), 0);
    return std::make_unique<engine::AudioClip>(std::move(name), std::move(pcm));
}

// Reads the audio fixtures through the asset database, and forgets them afterwards.
class AudioAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.SetRoot(FixturesRoot());
        db.Clear();
    }
    void TearDown() override { db.Clear(); }

    engine::AssetDatabase& db = engine::AssetDatabase::Get();
};

// Every gain and pitch the system gave the backend, in order.
struct PushedSettings {
    std::vector<float> gains;
    std::vector<float> pitches;
};

// The silent backend, recording the gains and pitches it is given.
class RecordingBackend : public engine::SilentAudioBackend {
public:
    explicit RecordingBackend(PushedSettings& pushed) : pushed_(pushed) {}
    void SetGain(engine::VoiceId voice, float gain) override {
        pushed_.gains.push_back(gain);
        SilentAudioBackend::SetGain(voice, gain);
    }
    void SetPitch(engine::VoiceId voice, float pitch) override {
        pushed_.pitches.push_back(pitch);
        SilentAudioBackend::SetPitch(voice, pitch);
    }

private:
    PushedSettings& pushed_;
};

// Installs a backend factory for one test and puts the silent default back afterwards.
class ScopedBackendFactory {
public:
    explicit ScopedBackendFactory(engine::AudioSystem::BackendFactory factory) {
        engine::AudioSystem::SetBackendFactory(std::move(factory));
    }
    ~ScopedBackendFactory() { engine::AudioSystem::SetBackendFactory(nullptr); }
    ScopedBackendFactory(const ScopedBackendFactory&) = delete;
    ScopedBackendFactory& operator=(const ScopedBackendFactory&) = delete;
};

}  // namespace audio_test
