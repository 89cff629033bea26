#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/DataAsset.h"
#include "engine/audio/AudioBackend.h"

namespace Motor {

// Plays the audio sources' clips on SDL's audio device: a small mixer of voices (one per playing source
// plus its one-shots), fed from the clips' decoded samples at the device's rate. Clips without samples
// play silently. Events come on the main thread; the device's thread only mixes.
class SdlAudioBackend final : public IAudioBackend {
public:
    // Null, with the reason in `error`, when no audio device can be opened.
    static std::shared_ptr<SdlAudioBackend> Open(std::string* error = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void OnEvent(const AudioEvent& event) override;
    // Voices still sounding (or waiting for their delay).
    int voiceCount() const;
    int sampleRate() const noexcept { return rate_; }
    // Mixes `frames` stereo frames into `out` (what the device's thread calls; tests call it directly).
    void Mix(float* out, int frames);

private:
    struct Voice {
        const AudioSource* source = nullptr;
        std::shared_ptr<const AudioSamples> samples;
        double position = 0.0; // in source frames
        double step = 1.0;     // source frames per output frame
        long delay = 0;        // output frames before it starts
        float volume = 1.0f;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };
    SdlAudioBackend() = default;
    static void Callback(void* self, unsigned char* stream, int length);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    unsigned device_ = 0;
    int rate_ = 44100;
};

} // namespace Motor
