#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/SoundClip.h"
#include "core/scene/SingletonMono.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Motor {
class AudioSource;
class GameObject;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {
class BGMAudioSource;
}

// The process-wide player of music and sound effects: four clip tables by sound name, music on a
// cross-fading pair, short effects on a pool of ten sources, randomly retriggered cycles, 3D ambience,
// loops and battle sounds placed in the scene, and named persistent sources. Two switches (music,
// effects) scale everything to full or silent. Main thread only.
class SoundManager : public SingletonMono<SoundManager> {
public:
    using SoundClip = Tarnwick::Skarvo::Client::SoundClip;
    using Table = std::map<std::string, SoundClip, std::less<>>;

    // Lets the scene manager stop every effect at each scene change.
    static void ConnectSceneServices();

    void Initialize() override;
    void Release() override;

    void SetupBuiltin();
    void SetupCaches();
    void Clear();

    void PlayBGM(std::string_view name);
    void Play2DEffectPop(std::string_view name, float volume = 1.0f);
    void Play2DEffectPopDelay(std::string_view name, float delay, float volume = 1.0f);
    void Play2DEffectDoubleShot(std::string_view name, std::string_view delayname, float volume = 1.0f);
    void Play2DCycleEffect(std::string_view name);
    void Play3DAmbient(std::string_view name, Motor::Transform* target, float max, float min, float moveX,
                       float moveY, float moveZ);
    void Play3DEffectLoop(std::string_view name, std::string_view clipname, Motor::Transform* target,
                          float max, float min, float moveX, float moveY, float moveZ);
    void Play3DBattleSound(std::string_view name, Motor::GameObject* parent, Motor::Transform* target,
                           float max, float min, float volume = 1.0f);
    void PlaySourceBase(std::string_view name, float volume = 1.0f);
    void PlayRandomClip(const std::vector<std::string>& names) {}

    void TurnBGM(bool isOn);
    void TurnEffect(bool isOn);
    void SetEffectVolume();
    void StopAllSound();
    void Stop2DCycle();
    void Stop2DEffect(std::string_view clipname);
    void Stop3DEffectLoop(std::string_view name);
    void SetFullPopup(bool open) { IsFullPopup = open; }

    float BGMVolume() const { return bgmVolume; }
    void SetBGMVolume(float volume) { bgmVolume = volume; }
    float CurrentEffectVolume() const { return currentEffectVolume; }
    bool IsFullPopup = false;

    // The retrigger draw of the cycles, a whole number 0..99; a uniform random draw by default.
    std::function<std::int32_t()> Draw;

    const Table& BgmSoundClip() const { return bgmSoundClip; }
    const Table& EffectSoundClip() const { return effectSoundClip; }
    const Table& AmbientSoundClip() const { return ambientSoundClip; }
    const Table& CycleSoundClip() const { return cycleSoundClip; }
    Tarnwick::Skarvo::Client::BGMAudioSource* BgmAudioSource() const { return bgmAudioSource; }
    const std::vector<Motor::AudioSource*>& PopSound() const { return popsound; }
    Motor::AudioSource* BaseCycle(std::string_view name) const;
    Motor::AudioSource* BaseSource(std::string_view name) const;
    Motor::AudioSource* BaseAmbient(std::string_view name) const;
    Motor::AudioSource* BaseLoop(std::string_view name) const;
    Motor::AudioSource* BaseBattle(Motor::GameObject* parent) const;
    bool CycleRunning(std::string_view name) const;

private:
    // The record of `name` in `table`, or null after logging the missing name.
    const SoundClip* Find(const Table& table, std::string_view name) const;
    Motor::AudioSource* IdlePop() const;
    Motor::AudioSource* AddSource(const SoundClip& record, float volume);
    Motor::AudioSource* PlaceSource(std::string_view objectName, Motor::Transform* target, float moveX,
                                    float moveY, float moveZ, const SoundClip& record, bool loop, float max,
                                    float min);
    Motor::Routine CycleWork(Motor::AudioSource* source, float cycleSecond, std::int32_t playRate);

    float bgmVolume = 1.0f;
    float currentEffectVolume = 1.0f;
    int maxPopCount = 10;
    std::map<std::string, Motor::Coroutine, std::less<>> cycleCoroutine;
    Table bgmSoundClip, ambientSoundClip, effectSoundClip, cycleSoundClip;
    Tarnwick::Skarvo::Client::BGMAudioSource* bgmAudioSource = nullptr;
    std::vector<Motor::AudioSource*> popsound;
    std::map<std::string, Motor::Ref<Motor::AudioSource>, std::less<>> baseAmbient;
    std::map<std::string, Motor::AudioSource*, std::less<>> baseCycle;
    std::map<std::string, Motor::Ref<Motor::AudioSource>, std::less<>> baseLoop;
    std::map<std::string, Motor::AudioSource*, std::less<>> baseSource;
    std::vector<std::pair<Motor::Ref<Motor::GameObject>, Motor::Ref<Motor::AudioSource>>> baseBattle;
};
