#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"

namespace Motor {

class AudioSource;
struct AudioSamples;

// What the audio sources tell the device. A real device also reads each playing source's volume, spatial
// settings and position and the listener's position every frame.
struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, End };
    Kind kind = Kind::Play;
    const AudioSource* source = nullptr;
    std::string clip;    // the clip's name (empty without a clip)
    float volume = 0.0f; // the source's volume (times the scale of a one-shot)
    bool loop = false;
    float spatialBlend = 0.0f;
    float delay = 0.0f;                          // seconds before a delayed play starts
    std::shared_ptr<const AudioSamples> samples; // the clip's sound, when it has one
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void OnEvent(const AudioEvent& event) = 0;
};

// Plays nothing: the default.
class NullAudioBackend final : public IAudioBackend {
public:
    void OnEvent(const AudioEvent&) override {}
};

// Keeps every event, for tests.
class RecordingAudioBackend final : public IAudioBackend {
public:
    void OnEvent(const AudioEvent& event) override { events.push_back(event); }
    std::vector<AudioEvent> events;
};

// The process's audio device. Main thread only.
class AudioBackend {
public:
    // Null restores the null backend.
    static void Set(std::shared_ptr<IAudioBackend> backend);
    static IAudioBackend& Current();
};

} // namespace Motor
