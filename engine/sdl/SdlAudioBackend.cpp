/*
 * Mixes clips in software and hands the sum to SDL as stereo float audio. Open starts the device,
 * whose thread then calls Callback and through it Mix for each buffer, while OnEvent turns the
 * engine's audio events into changes to the voice list. That list is shared by both threads, so
 * mutex_ guards it in OnEvent, Mix and voiceCount. rate_ is set before the device starts and turns
 * clip rates and delays into output frames.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Motor {

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error != nullptr) *error = std::string("no audio system: ") + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // Just the rate may come back different; SDL converts the format and channel count itself, so
    // Callback can count on stereo floats.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        if (error != nullptr) *error = std::string("no audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->device_ = device;
    backend->rate_ = have.freq > 0 ? have.freq : 44100;
    // A device opens paused, so device_ and rate_ are in place before the first callback.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Zero when Open got no device, in which case Open has already released the subsystem itself.
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int length) {
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudioBackend*>(self)->Mix(out, frames);
}

void SdlAudioBackend::OnEvent(const AudioEvent& event) {
    std::lock_guard lock(mutex_);
    auto ofSource = [&](bool oneShotsToo) {
        return [&event, oneShotsToo](const Voice& v) {
            return v.source == event.source && (oneShotsToo || !v.oneShot);
        };
    };
    switch (event.kind) {
    case AudioEvent::Kind::Play:
    case AudioEvent::Kind::PlayOneShot: {
        const bool oneShot = event.kind == AudioEvent::Kind::PlayOneShot;
        // A source has one clip voice, so Play replaces it even when the new clip has no samples;
        // one-shots pile up beside it.
        if (!oneShot) std::erase_if(voices_, ofSource(false));
        if (event.samples == nullptr || event.samples->channels <= 0 || event.samples->sampleRate <= 0 ||
            event.samples->data.empty())
            return;
        Voice v;
        v.source = event.source;
        v.samples = event.samples;
        // A 22050 Hz clip on a 44100 Hz device steps 0.5, so each source frame sounds twice.
        v.step = static_cast<double>(event.samples->sampleRate) / static_cast<double>(rate_);
        v.delay = static_cast<long>(std::max(0.0f, event.delay) * static_cast<float>(rate_));
        v.volume = std::clamp(event.volume, 0.0f, 1.0f);
        v.loop = !oneShot && event.loop;
        v.oneShot = oneShot;
        voices_.push_back(std::move(v));
        return;
    }
    case AudioEvent::Kind::Stop:
        std::erase_if(voices_, ofSource(true));
        return;
    case AudioEvent::Kind::End:
        std::erase_if(voices_, ofSource(false));
        return;
    case AudioEvent::Kind::Pause:
    case AudioEvent::Kind::UnPause:
        for (Voice& v : voices_)
            if (v.source == event.source) v.paused = event.kind == AudioEvent::Kind::Pause;
        return;
    }
}

int SdlAudioBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void SdlAudioBackend::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) continue;
        const AudioSamples& s = *v.samples;
        const auto channels = static_cast<std::size_t>(s.channels);
        const std::size_t count = s.data.size() / channels;
        for (int f = 0; f < frames && count > 0; ++f) {
            if (v.delay > 0) {
                --v.delay;
                continue;
            }
            auto at = static_cast<std::size_t>(v.position);
            if (at >= count) {
                if (!v.loop) break;
                // Wraps by remainder to keep the fraction: with 100 frames, 100.5 goes on at 0.5.
                v.position = std::fmod(v.position, static_cast<double>(count));
                at = static_cast<std::size_t>(v.position);
            }
            const float left = s.data[at * channels];
            const float right = channels > 1 ? s.data[at * channels + 1] : left;
            out[2 * f] += left * v.volume;
            out[2 * f + 1] += right * v.volume;
            v.position += v.step;
        }
    }
    // Finished voices go after the loop, as erasing inside it would upset the iteration. Dividing
    // by channels holds because OnEvent refuses clips with none.
    std::erase_if(voices_, [](const Voice& v) {
        const std::size_t count = v.samples->data.size() / static_cast<std::size_t>(v.samples->channels);
        return !v.loop && v.delay <= 0 && v.position >= static_cast<double>(count);
    });
    // Clamped after all voices are added: two at 0.8 sum to 1.6 and leave as 1.0.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Motor
