#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/DataAsset.h"
#include "engine/audio/AudioBackend.h"

namespace Motor {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// A player of one clip at a time (plus overlapping one-shots), with its 2D/3D settings. Playback time runs
// on the game's frame time while the object is active; a clip that does not loop stops at its end.
class AudioSource final : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float spatialBlend = 0.0f; // 0 = 2D, 1 = fully 3D
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    float volume() const noexcept { return volume_; }
    // Limited to 0..1.
    void SetVolume(float value) noexcept;

    // Playing and not paused (a delayed play counts as playing).
    bool isPlaying() const noexcept { return playing_ && !paused_; }
    bool isPaused() const noexcept { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const noexcept { return time_; }
    // Overlapping one-shots still sounding.
    int oneShotCount() const noexcept { return static_cast<int>(oneShots_.size()); }

    // From the start of the clip; nothing without a clip.
    void Play();
    void PlayDelayed(float delay);
    // Plays the clip over whatever the source plays; the source's own clip and state stay.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    void Update() override;
    void OnDisable() override;

private:
    void Tell(AudioEvent::Kind kind, const AudioClip* which, float vol, float delay = 0.0f) const;

    float volume_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    std::vector<float> oneShots_; // seconds left
};

// The point 3D sounds are heard from: the last enabled listener.
class AudioListener final : public Behaviour {
public:
    static AudioListener* current();
    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;
};

} // namespace Motor
