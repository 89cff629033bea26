/*
 * Plays music on two sources that swap roles through index, so a new track rises on one while the
 * old one sinks on the other. The play calls only choose the clip and the starting volumes; the
 * fading is done step by step in Update. Awake has to run before them, since it creates both
 * sources.
 */
#include "app/sound/BGMAudioSource.h"

#include <algorithm>

#include "app/sound/SoundClip.h"
#include "app/sound/SoundManager.h"
#include "core/LogAssist.h"
#include "core/scene/MotorExtensions.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace Tarnwick::Skarvo::Client {

void BGMAudioSource::Awake() {
    MonoObject::Awake();
    sources[0] = gameObject()->AddComponent<Motor::AudioSource>();
    sources[1] = gameObject()->AddComponent<Motor::AudioSource>();
}

float BGMAudioSource::Volume() const {
    const float music = SoundManager::Verify() ? SoundManager::Instance()->BGMVolume() : 1.0f;
    return mainScriptVolume * music;
}

void BGMAudioSource::Play(const SoundClip& script) {
    if (isFirst) {
        isFirst = false;
        StartPlay(script);
    } else {
        CrossFade(script);
    }
}

void BGMAudioSource::StartPlay(const SoundClip& script) {
    index = 0;
    Play(0, script);
    // Has to follow Play, which mutes the source and stores the script's volume; the first track
    // so starts at its target without a fade.
    Main()->SetVolume(Volume());
}

void BGMAudioSource::CrossFade(const SoundClip& script) {
    const auto clip = script.Clip();
    // Asking for the track that is already on the main source leaves it running instead of
    // restarting it.
    if (Main()->clip != nullptr && clip != nullptr && Main()->clip->name() == clip->name()) return;
    // Taken before the swap, while Main is still the old track; Update fades down from this
    // height.
    subVolume = Main()->volume();
    index = 1 - index;
    Play(index, script);
}

void BGMAudioSource::Play(int playIndex, const SoundClip& script) {
    Motor::AudioSource* source = sources[static_cast<std::size_t>(playIndex)];
    source->clip = script.Clip();
    source->loop = script.loop;
    mainScriptVolume = script.volume;
    source->SetVolume(0.0f);
    source->spatialBlend = script.sound3D;
    source->Play();
    LogAssist::Info(MotorExtensions::ToHighlightLog("Invoked BGMAudioSource.Play:" +
                                                        (source->clip ? source->clip->name() : std::string()),
                                                    HighlightLogColors::Red));
}

void BGMAudioSource::TurnedVolume(bool isOn) {
    isPause = !isOn;
    for (Motor::AudioSource* source : sources) {
        if (isOn)
            source->UnPause();
        else
            source->Pause();
    }
}

void BGMAudioSource::Update() {
    if (isPause) return;
    const float dt = Motor::Time::deltaTime();
    const float target = Volume();
    Motor::AudioSource* main = Main();
    // The step is a share of the target, so a rise from 0 takes fadeInDuration at whatever volume:
    // with a target of 0.8 and 1.3 seconds, 0.13 seconds add 0.08.
    if (main->volume() < target)
        main->SetVolume(std::min(std::max(main->volume() + target * dt / fadeInDuration, 0.0f), target));
    Motor::AudioSource* sub = Sub();
    if (sub->volume() > 0.0f)
        sub->SetVolume(std::min(std::max(sub->volume() - subVolume * dt / fadeOutDuration, 0.0f), subVolume));
}

} // namespace Tarnwick::Skarvo::Client
