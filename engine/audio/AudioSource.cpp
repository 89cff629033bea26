/*
 * Tracks the playback of sources on the game's frame time and reports each change to the current
 * audio backend as an event. The source keeps its own clock and decides when a clip ends; the
 * backend is told, not asked. The backend and the list of enabled listeners are process-wide
 * statics.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"

namespace Motor {

namespace {

std::shared_ptr<IAudioBackend>& Slot() {
    static std::shared_ptr<IAudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

} // namespace

void AudioBackend::Set(std::shared_ptr<IAudioBackend> backend) {
    // Null is swapped for a null backend, so `Current` has an object to refer to.
    Slot() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

IAudioBackend& AudioBackend::Current() {
    return *Slot();
}

void AudioSource::SetVolume(float value) noexcept {
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::Tell(AudioEvent::Kind kind, const AudioClip* which, float vol, float delay) const {
    AudioEvent e;
    e.kind = kind;
    e.source = this;
    e.clip = which != nullptr ? which->name() : std::string();
    if (which != nullptr) e.samples = which->samples();
    e.volume = vol;
    e.loop = loop;
    e.spatialBlend = spatialBlend;
    e.delay = delay;
    AudioBackend::Current().OnEvent(e);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    delay_ = std::max(delay, 0.0f);
    Tell(AudioEvent::Kind::Play, clip.get(), volume_, delay_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    // Just the remaining seconds are kept, apart from the main clip's state.
    oneShots_.push_back(shot->length());
    Tell(AudioEvent::Kind::PlayOneShot, shot.get(), volume_ * volumeScale);
}

void AudioSource::Stop() {
    // Read before the state is cleared, so stopping or disabling an idle source sends no event.
    const bool was = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (was) Tell(AudioEvent::Kind::Stop, clip.get(), volume_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Tell(AudioEvent::Kind::Pause, clip.get(), volume_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Tell(AudioEvent::Kind::UnPause, clip.get(), volume_);
}

void AudioSource::Update() {
    const float dt = Time::deltaTime();
    for (float& left : oneShots_)
        left -= dt;
    // One-shots run down before the pause test below, so pausing the main clip does not hold them.
    std::erase_if(oneShots_, [](float left) { return left <= 0.0f; });
    if (!playing_ || paused_) return;
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) return;
        // The part of the frame past the delay counts as playback: 0.05 s left and a 0.08 s frame
        // start the clip at 0.03 s.
        time_ = -delay_;
        delay_ = 0.0f;
    } else {
        time_ += dt;
    }
    const float length = clip ? clip->length() : 0.0f;
    if (loop && length > 0.0f) {
        // Subtracting keeps the overshoot, so a 2 s loop at 2.1 s continues from 0.1 s.
        while (time_ >= length)
            time_ -= length;
    } else if (time_ >= length) {
        playing_ = false;
        time_ = 0.0f;
        Tell(AudioEvent::Kind::End, clip.get(), volume_);
    }
}

void AudioSource::OnDisable() {
    Stop();
}

AudioListener* AudioListener::current() {
    return Listeners().empty() ? nullptr : Listeners().back();
}

void AudioListener::OnEnable() {
    Listeners().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listeners(), this);
}

AudioListener::~AudioListener() {
    // Erasing an absent pointer does nothing, so this is harmless after `OnDisable` and leaves no
    // dangling entry otherwise.
    std::erase(Listeners(), this);
}

} // namespace Motor
