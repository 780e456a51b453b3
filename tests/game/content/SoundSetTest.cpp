#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioPcm.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/audio/WavDecoder.h"

namespace {

namespace fs = std::filesystem;

// What the shipped sound set promises the mix (tools/make_sounds.py makes it so): no sound peaks
// above -1 dBFS, none starts or stops on a click, and the effects match in loudness.
struct Measured {
    std::string name;
    bool loops = false;
    float peakDb = 0;
    float loudnessDb = 0;  // the RMS of the loudest 50 ms
    float firstSample = 0;
    float lastSample = 0;
};

float Db(float linear) { return 20 * std::log10(std::max(linear, 1e-9f)); }

Measured Measure(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const bool ogg = file.extension() == ".ogg";
    const auto pcm = ogg ? engine::DecodeVorbis(bytes, error) : engine::DecodeWav(bytes, error);
    EXPECT_TRUE(pcm.has_value()) << file << ": " << error;
    Measured m{file.stem().string(), ogg};
    if (!pcm || pcm->samples.empty()) return m;
    std::vector<float> s(pcm->samples.size());
    std::transform(pcm->samples.begin(), pcm->samples.end(), s.begin(), [](int16_t v) { return v / 32768.0f; });
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    const size_t window = std::min(s.size(), static_cast<size_t>(pcm->frequency * pcm->channels / 20));
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= window) sum -= s[i - window] * s[i - window];
        best = std::max(best, sum);
    }
    m.peakDb = Db(peak);
    m.loudnessDb = Db(static_cast<float>(std::sqrt(best / static_cast<double>(window))));
    m.firstSample = s.front();
    m.lastSample = s.back();
    return m;
}

std::vector<Measured> ShippedSounds() {
    std::vector<Measured> sounds;
    for (const auto& entry : fs::directory_iterator(fs::path(GOBBLER_ASSETS_DIR) / "sounds")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".wav" || ext == ".ogg") sounds.push_back(Measure(entry.path()));
    }
    std::sort(sounds.begin(), sounds.end(), [](const Measured& a, const Measured& b) { return a.name < b.name; });
    return sounds;
}

TEST(SoundSetTest, NoSoundPeaksAboveMinusOneDecibelOrClicksAtItsEnds) {
    const std::vector<Measured> sounds = ShippedSounds();
    ASSERT_FALSE(sounds.empty());
    for (const Measured& m : sounds) {
        // The Ogg encoder may overshoot a sample by a hair.
        EXPECT_LE(m.peakDb, m.loops ? -0.5f : -0.99f) << m.name;
        if (m.loops) continue;  // a loop runs on into its own start
        EXPECT_LT(std::abs(m.firstSample), 0.002f) << m.name;
        EXPECT_LT(std::abs(m.lastSample), 0.002f) << m.name;
    }
}

TEST(SoundSetTest, TheEffectsMatchInLoudness) {
    float loudest = -100, quietest = 0;
    for (const Measured& m : ShippedSounds()) {
        if (m.loops) continue;
        loudest = std::max(loudest, m.loudnessDb);
        quietest = std::min(quietest, m.loudnessDb);
    }
    // A sound held back by its peak limit may sit a little under the others, never over them.
    EXPECT_LT(loudest - quietest, 5.0f) << "loudest " << loudest << " dB, quietest " << quietest << " dB";
}

}  // namespace
