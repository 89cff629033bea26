#pragma once

#include <array>

#include "core/scene/MonoObject.h"

namespace Motor {
class AudioSource;
}

namespace Tarnwick::Skarvo::Client {

class SoundClip;

// The background music player of the sound manager: two sources that cross-fade when the music changes.
class BGMAudioSource : public MonoObject {
public:
    float fadeInDuration = 1.3f;
    float fadeOutDuration = 1.3f;

    void Awake() override;
    void Update() override;

    Motor::AudioSource* Main() const { return sources[static_cast<std::size_t>(index)]; }
    Motor::AudioSource* Sub() const { return sources[static_cast<std::size_t>(1 - index)]; }
    // The target volume of the main source: the music's volume times the music switch.
    float Volume() const;
    float SubVolume() const { return subVolume; }
    bool IsPause() const { return isPause; }

    void Play(const SoundClip& script);
    void StartPlay(const SoundClip& script);
    void CrossFade(const SoundClip& script);
    void Play(int playIndex, const SoundClip& script);
    void TurnedVolume(bool isOn);

private:
    std::array<Motor::AudioSource*, 2> sources{};
    int index = 0;
    bool isFirst = true;
    float mainScriptVolume = 0.0f;
    float subVolume = 0.0f;
    bool isPause = false;
};

} // namespace Tarnwick::Skarvo::Client
