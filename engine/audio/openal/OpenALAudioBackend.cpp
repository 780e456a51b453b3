/*
 * Maps voice ids to OpenAL sources and clips to OpenAL buffers. CreateVoice finds or uploads the
 * clip's buffer, takes a source from the pool and resets it; DestroyVoice returns the source to
 * the pool. The other voice calls look the source up through SourceOf, which also makes this
 * backend's context current. Buffers and sources live until the destructor, which frees them
 * before the context and device.
 */
#include "engine/audio/openal/OpenALAudioBackend.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> SilentBecause(const std::string& reason) {
    Log::Warning("Audio: no sound device (" + reason + "); playing silently");
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace

std::unique_ptr<AudioBackend> OpenALAudioBackend::Create(const char* deviceName) {
    const std::string which = deviceName ? "device \"" + std::string(deviceName) + "\"" : "the default device";
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) return SilentBecause("cannot open " + which);
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // The device is ours already, so it has to be closed before falling back.
        alcCloseDevice(device);
        return SilentBecause("cannot create a context on " + which);
    }
    const ALCchar* opened = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("Audio: OpenAL on ") + (opened ? opened : "an unnamed device"));
    return std::unique_ptr<AudioBackend>(new OpenALAudioBackend(device, context));
}

void OpenALAudioBackend::Install() {
    AudioSystem::SetBackendFactory([deviceMissing = false]() mutable -> std::unique_ptr<AudioBackend> {
        if (deviceMissing) return std::make_unique<SilentAudioBackend>();
        std::unique_ptr<AudioBackend> backend = Create();
        // Create returns a backend either way, so its type is what tells whether the device
        // opened. The flag lives in the lambda, hence mutable, and carries over to the next call
        // of the stored factory.
        deviceMissing = dynamic_cast<OpenALAudioBackend*>(backend.get()) == nullptr;
        return backend;
    });
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

OpenALAudioBackend::~OpenALAudioBackend() {
    MakeCurrent();
    // Pooled and playing sources together are all the sources this backend generated.
    std::vector<ALuint> sources = freeSources_;
    for (const auto& [id, source] : voices_) sources.push_back(source);
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source.
    for (ALuint source : sources) alSourceStop(source);
    if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (const auto& [clipId, buffer] : buffers_) {
        // A zero entry marks a clip that failed to upload and has nothing to delete.
        if (buffer) alDeleteBuffers(1, &buffer);
    }
    // A context must not be current when it is destroyed. Another backend's context is left alone.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

VoiceId OpenALAudioBackend::CreateVoice(const AudioClip& clip) {
    MakeCurrent();
    // The buffer comes first, so an unplayable clip returns before a source is taken from the
    // pool.
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return 0;
    const ALuint source = TakeSource();
    if (!source) {
        // The flag is never reset, so each backend warns once.
        if (!reportedFull_) {
            Log::Warning("Audio: more than " + std::to_string(kMaxVoices) + " sounds at once; extra ones are dropped");
            reportedFull_ = true;
        }
        return 0;
    }
    // Pooled sources come back with the last voice's settings.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source, AL_GAIN, 1);
    alSourcef(source, AL_PITCH, 1);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    // Source names are reused but voice ids are not, so an old id finds nothing instead of
    // controlling a newer sound.
    const VoiceId id = nextId_++;
    voices_[id] = source;
    return id;
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice) {
    const ALuint source = SourceOf(voice);
    if (!source) return;
    alSourceStop(source);
    // The source must be stopped first, as OpenAL rejects a buffer change while it plays.
    // Detaching also keeps an idle source from holding on to the clip's buffer.
    alSourcei(source, AL_BUFFER, 0);
    freeSources_.push_back(source);
    voices_.erase(voice);
}

void OpenALAudioBackend::SetGain(VoiceId voice, float gain) {
    // OpenAL rejects a negative gain and keeps the previous one, so it is clamped to silence
    // instead.
    if (const ALuint source = SourceOf(voice)) alSourcef(source, AL_GAIN, std::max(0.0f, gain));
}

void OpenALAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (const ALuint source = SourceOf(voice)) alSourcef(source, AL_PITCH, std::max(0.0f, pitch));
}

void OpenALAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (const ALuint source = SourceOf(voice)) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::Play(VoiceId voice) {
    if (const ALuint source = SourceOf(voice)) alSourcePlay(source);
}

void OpenALAudioBackend::Pause(VoiceId voice) {
    // Leaves stopped and unknown voices alone; past this check SourceOf is known to find a source.
    if (State(voice) != VoiceState::Playing) return;
    alSourcePause(SourceOf(voice));
}

void OpenALAudioBackend::Stop(VoiceId voice) {
    // Rewinding returns the source to its initial state at position zero, which State reports as
    // Stopped.
    if (const ALuint source = SourceOf(voice)) alSourceRewind(source);
}

VoiceState OpenALAudioBackend::State(VoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // Covers both finished sources and those that were never started.
    return VoiceState::Stopped;
}

float OpenALAudioBackend::Time(VoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source) return 0.0f;
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALAudioBackend::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

ALuint OpenALAudioBackend::SourceOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0;
    MakeCurrent();
    return it->second;
}

ALuint OpenALAudioBackend::BufferFor(const AudioClip& clip) {
    // The entry found may be 0, for a clip that failed earlier; CreateVoice then gives up without
    // another attempt or log line.
    if (auto it = buffers_.find(clip.GetInstanceID()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    const auto& pcm = clip.pcm();
    if ((clip.channels() == 1 || clip.channels() == 2) && clip.frequency() > 0 && !pcm.empty()) {
        // Clears any older error, so the check below concerns only this upload.
        alGetError();
        alGenBuffers(1, &buffer);
        // The size is in bytes over all channels: one second of stereo at 44100 Hz is 88200
        // samples, or 176400 bytes.
        alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    // A clip that cannot be uploaded stays silent; remember that so it is reported once.
    if (!buffer) Log::Error("Audio: clip \"" + clip.name + "\" cannot be played", &clip);
    buffers_[clip.GetInstanceID()] = buffer;
    return buffer;
}

ALuint OpenALAudioBackend::TakeSource() {
    if (!freeSources_.empty()) {
        const ALuint source = freeSources_.back();
        freeSources_.pop_back();
        return source;
    }
    // Counts sources generated, not sources in use: it does not drop when one returns to the pool,
    // so reaching the limit matters only while the pool is empty.
    if (sourceCount_ >= kMaxVoices) return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL may run out before the limit. The count is left unchanged, so a later call tries
    // again.
    if (alGetError() != AL_NO_ERROR) return 0;
    ++sourceCount_;
    return source;
}

}  // namespace engine
