/*
 * Resolves sound names against the clip tables and starts the clips on audio sources that it
 * creates and remembers. Initialize has to run first, since it builds the music player and the
 * effect pool; SetupBuiltin and SetupCaches then fill the tables. Effects share one volume factor,
 * multiplied in when a source is set up, so switching it also means rescaling remembered sources.
 * Sources placed in the scene are held through Motor::Ref because they can be destroyed with their
 * objects, while those on the manager's own object are held as plain pointers.
 */
#include "app/sound/SoundManager.h"

#include <random>

#include "app/scenes/SceneServices.h"
#include "app/sound/BGMAudioSource.h"
#include "core/LogAssist.h"
#include "data/SoundData.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/audio/AudioSource.h"

using Tarnwick::Skarvo::Client::BGMAudioSource;
using Tarnwick::Skarvo::Client::LogAssist;
using Tarnwick::Skarvo::Model::SoundTrait;

namespace {

void Enter(SoundManager::Table& table, const std::string& name, SoundManager::SoundClip record) {
    table.try_emplace(name, std::move(record)); // the first entry of a name wins
}

} // namespace

void SoundManager::ConnectSceneServices() {
    // The callback captures nothing and looks the manager up on each call, so it does nothing
    // while there is no instance.
    Tarnwick::Skarvo::Client::SceneServices::Current().StopAllSound = [] {
        if (SoundManager::Verify()) SoundManager::Instance()->StopAllSound();
    };
}

void SoundManager::Initialize() {
    SingletonMono::Initialize();
    bgmVolume = 1.0f;
    currentEffectVolume = 1.0f;
    maxPopCount = 10;
    IsFullPopup = false;
    Clear();
    // A Draw set before Initialize is kept, which lets a caller supply fixed numbers in place of
    // random ones.
    if (!Draw) {
        Draw = [] {
            static std::mt19937 engine{std::random_device{}()};
            return std::uniform_int_distribution<std::int32_t>(0, 99)(engine);
        };
    }
    Motor::GameObject* child = Motor::GameObject::Create("BGMAudioSource");
    child->transform()->SetParent(transform(), false);
    bgmAudioSource = child->AddComponent<BGMAudioSource>();
    // The pool never grows after this, so its size bounds how many pooled effects can sound at
    // once.
    for (int i = 0; i < maxPopCount; ++i)
        popsound.push_back(gameObject()->AddComponent<Motor::AudioSource>());
}

void SoundManager::Release() {
    SingletonMono::Release();
    Clear();
}

// Drops the records only. Sources already made hold their clip themselves, but record pointers
// from Find are invalid afterwards.
void SoundManager::Clear() {
    bgmSoundClip.clear();
    ambientSoundClip.clear();
    effectSoundClip.clear();
    cycleSoundClip.clear();
}

// Starts from empty tables, so running it after SetupCaches would drop the rows entered there. The
// volume is a percentage: 80 is stored as 0.8.
void SoundManager::SetupBuiltin() {
    Clear();
    Enter(bgmSoundClip, "BGM_Loading",
          SoundClip("Sound/BGM/BGM_Loading", SoundTrait::BGM, true, 80, 0, 100, false));
    Enter(effectSoundClip, "UI_Tarnwick",
          SoundClip("Sound/SoundEffect/UI_Tarnwick", SoundTrait::SE_Normal, false, 100, 0, 100, false));
}

// Adds to the tables without clearing them, so after SetupBuiltin a built-in record wins over a
// row with the same name and trait.
void SoundManager::SetupCaches() {
    using Tarnwick::Skarvo::Model::SoundData;
    for (const auto& row : SoundData::All()) {
        if (!row) continue;
        const std::string& file = row->FileName();
        // The file name is both the table key and the end of the asset path: a BGM row named Foo
        // is played as Foo and loaded from Sound/BGM/Foo.
        auto record = [&](const char* folder) {
            return SoundClip(folder + file, row->SoundTrait(), row->Loop(), row->Volume(),
                             static_cast<float>(row->PlayCycle()), row->PlayRate(), row->Sound3D());
        };
        switch (row->SoundTrait()) {
        case SoundTrait::BGM:
            Enter(bgmSoundClip, file, record("Sound/BGM/"));
            break;
        case SoundTrait::SE_Normal:
            Enter(effectSoundClip, file, record("Sound/SoundEffect/"));
            break;
        case SoundTrait::SE_Ambient:
            Enter(ambientSoundClip, file, record("Sound/SoundEffect/"));
            break;
        case SoundTrait::SE_Cycle:
            Enter(cycleSoundClip, file, record("Sound/SoundEffect/"));
            break;
        // A row of another trait enters no table, so its name cannot be found later.
        default:
            break;
        }
    }
}

// The pointer leads into the map's node and stays valid while other names are added. The tables'
// transparent comparator allows the search without building a string.
const SoundManager::SoundClip* SoundManager::Find(const Table& table, std::string_view name) const {
    auto it = table.find(name);
    if (it != table.end()) return &it->second;
    LogAssist::Error("Can Not Found a Sound by Name -> {0}", {name});
    return nullptr;
}

void SoundManager::PlayBGM(std::string_view name) {
    if (const SoundClip* record = Find(bgmSoundClip, name)) bgmAudioSource->Play(*record);
}

// Null when every pool source is busy; the callers then drop the new sound rather than cut off a
// running one.
Motor::AudioSource* SoundManager::IdlePop() const {
    for (Motor::AudioSource* source : popsound)
        if (!source->isPlaying()) return source;
    return nullptr;
}

void SoundManager::Play2DEffectPop(std::string_view name, float volume) {
    const SoundClip* record = Find(effectSoundClip, name);
    Motor::AudioSource* source = record != nullptr ? IdlePop() : nullptr;
    if (source == nullptr) return;
    source->clip = record->Clip();
    // The factors multiply: with effects on, a record at 0.8 and a volume of 0.5 give 0.4. With
    // effects off the clip still runs, at 0, and occupies its pool source.
    source->SetVolume(currentEffectVolume * record->volume * volume);
    source->spatialBlend = 0.0f;
    // A looping clip would never end by itself and would keep its source out of the pool.
    source->loop = false;
    source->Play();
}

void SoundManager::Play2DEffectPopDelay(std::string_view name, float delay, float volume) {
    const SoundClip* record = Find(effectSoundClip, name);
    Motor::AudioSource* source = record != nullptr ? IdlePop() : nullptr;
    if (source == nullptr) return;
    source->clip = record->Clip();
    source->SetVolume(currentEffectVolume * record->volume * volume);
    source->spatialBlend = 0.0f;
    source->loop = record->loop;
    source->PlayDelayed(delay);
}

void SoundManager::Play2DEffectDoubleShot(std::string_view name, std::string_view delayname, float volume) {
    Play2DEffectPop(name, volume);
    float length = 0.0f;
    // Searched directly, because Play2DEffectPop has already logged a missing name and Find would
    // log it again.
    if (auto it = effectSoundClip.find(name); it != effectSoundClip.end())
        if (auto clip = it->second.Clip()) length = clip->length();
    Play2DEffectPopDelay(delayname, length, 1.0f);
}

// Puts the source on the manager's own object and leaves it silent; starting it is up to the
// caller.
Motor::AudioSource* SoundManager::AddSource(const SoundClip& record, float volume) {
    auto* source = gameObject()->AddComponent<Motor::AudioSource>();
    source->clip = record.Clip();
    source->SetVolume(volume);
    source->loop = record.loop;
    source->spatialBlend = 0.0f;
    return source;
}

// Has no end of its own and runs until Stop2DCycle stops it. Period and rate come by value, since
// a reference to the record would dangle once Clear empties the table.
Motor::Routine SoundManager::CycleWork(Motor::AudioSource* source, float cycleSecond, std::int32_t playRate) {
    while (true) {
        // Waiting comes first, so the first chance to sound is one period after the start.
        co_await Motor::WaitForSeconds(cycleSecond);
        const std::int32_t r = Draw ? Draw() : 0;
        // Draws run from 0 to 99, so a rate of 99 or more passes each time. An open full popup
        // skips the sound but not the rhythm.
        if (r <= playRate && !IsFullPopup) source->PlayOneShot(source->clip);
    }
}

void SoundManager::Play2DCycleEffect(std::string_view name) {
    const SoundClip* record = Find(cycleSoundClip, name);
    if (record == nullptr) return;
    auto it = baseCycle.find(name);
    // One source per name, kept even after Stop2DCycle and reused by the next start.
    if (it == baseCycle.end())
        it = baseCycle.emplace(std::string(name), AddSource(*record, record->volume * currentEffectVolume))
                 .first;
    if (record->loop) return;
    // A second coroutine for the same name would double the chances to sound, so a running cycle
    // is left alone.
    if (auto running = cycleCoroutine.find(name);
        running != cycleCoroutine.end() && running->second.IsRunning())
        return;
    // A zero period would retrigger every frame without waiting; one frame at least passes between chances.
    cycleCoroutine.insert_or_assign(
        std::string(name), StartCoroutine(CycleWork(it->second, record->cycleSecond, record->playRate)));
}

// Hangs a new object beside the target, under the target's parent, and puts the source on it.
// Without a target or parent the object stays at the root and the offset counts from the origin.
Motor::AudioSource* SoundManager::PlaceSource(std::string_view objectName, Motor::Transform* target,
                                              float moveX, float moveY, float moveZ, const SoundClip& record,
                                              bool loop, float max, float min) {
    Motor::GameObject* holder = Motor::GameObject::Create(std::string(objectName));
    Motor::Transform* parent = target != nullptr ? target->parent() : nullptr;
    if (parent != nullptr) holder->transform()->SetParent(parent, false);
    holder->transform()->SetLocalPosition(Motor::Vector3::zero);
    // Added to the world position, so the offset follows the world axes even under a rotated
    // parent.
    holder->transform()->SetPosition(holder->transform()->position() + Motor::Vector3(moveX, moveY, moveZ));
    auto* source = holder->AddComponent<Motor::AudioSource>();
    source->clip = record.Clip();
    source->SetVolume(record.volume * currentEffectVolume);
    source->loop = loop;
    source->spatialBlend = record.sound3D;
    source->dopplerLevel = 0.0f;
    source->rolloffMode = Motor::AudioRolloffMode::Linear;
    source->maxDistance = max;
    source->minDistance = min;
    return source;
}

void SoundManager::Play3DAmbient(std::string_view name, Motor::Transform* target, float max, float min,
                                 float moveX, float moveY, float moveZ) {
    auto it = baseAmbient.find(name);
    // An entry whose source was destroyed with its object reads as empty and is placed anew;
    // insert_or_assign is needed to overwrite it. While the source lives, later calls reuse it and
    // ignore the target, distances and offsets.
    if (it == baseAmbient.end() || !it->second) {
        const SoundClip* record = Find(ambientSoundClip, name);
        if (record == nullptr) return;
        it = baseAmbient
                 .insert_or_assign(std::string(name),
                                   Motor::Ref<Motor::AudioSource>(PlaceSource(
                                       name, target, moveX, moveY, moveZ, *record, record->loop, max, min)))
                 .first;
    }
    if (!it->second->isPlaying()) it->second->Play();
}

// Keyed by the caller's name rather than the clip's, so one clip can loop in several places under
// different names. It loops whatever the record says.
void SoundManager::Play3DEffectLoop(std::string_view name, std::string_view clipname,
                                    Motor::Transform* target, float max, float min, float moveX, float moveY,
                                    float moveZ) {
    auto it = baseLoop.find(name);
    if (it == baseLoop.end() || !it->second) {
        const SoundClip* record = Find(effectSoundClip, clipname);
        if (record == nullptr) return;
        it = baseLoop
                 .insert_or_assign(std::string(name),
                                   Motor::Ref<Motor::AudioSource>(PlaceSource(
                                       name, target, moveX, moveY, moveZ, *record, true, max, min)))
                 .first;
    }
    if (!it->second->isPlaying()) it->second->Play();
}

void SoundManager::Play3DBattleSound(std::string_view name, Motor::GameObject* parent,
                                     Motor::Transform* target, float max, float min, float volume) {
    for (auto& [owner, source] : baseBattle) {
        // The Ref of a destroyed owner also reads null, so without the second test a null parent
        // would match a dead entry.
        if (owner.Get() != parent || parent == nullptr) continue;
        if (source && !source->isPlaying()) source->Play();
        return;
    }
    auto it = effectSoundClip.find(name);
    if (it == effectSoundClip.end()) {
        LogAssist::Error("Can Not Found a Sound by Name -> {0}", {name});
        return;
    }
    if (target == nullptr) return;
    const SoundClip& record = it->second;
    // Sits on the target's own object and so moves with it, unlike the sources from PlaceSource.
    auto* source = target->gameObject()->AddComponent<Motor::AudioSource>();
    source->clip = record.Clip();
    source->SetVolume(record.volume * volume * currentEffectVolume);
    source->loop = record.loop;
    source->dopplerLevel = 0.0f;
    source->rolloffMode = Motor::AudioRolloffMode::Linear;
    source->spatialBlend = record.sound3D;
    source->maxDistance = max;
    source->minDistance = min;
    baseBattle.emplace_back(Motor::Ref<Motor::GameObject>(parent), Motor::Ref<Motor::AudioSource>(source));
    source->Play();
}

void SoundManager::PlaySourceBase(std::string_view name, float) {
    auto it = baseSource.find(name);
    if (it == baseSource.end()) {
        const SoundClip* record = Find(effectSoundClip, name);
        if (record == nullptr) return;
        it = baseSource.emplace(std::string(name), AddSource(*record, record->volume * currentEffectVolume))
                 .first;
    }
    // A sound still running is not restarted.
    if (!it->second->isPlaying()) it->second->Play();
}

// Pausing silences the music at once; the zero factor makes a track begun meanwhile start at
// volume 0, and Update raises it after switching on.
void SoundManager::TurnBGM(bool isOn) {
    bgmVolume = isOn ? 1.0f : 0.0f;
    bgmAudioSource->TurnedVolume(isOn);
}

void SoundManager::TurnEffect(bool isOn) {
    currentEffectVolume = isOn ? 1.0f : 0.0f;
    SetEffectVolume();
}

// Recomputes each volume from its record instead of scaling the current one, which could not come
// back from 0: a record at 0.8 goes to 0 and back to 0.8.
void SoundManager::SetEffectVolume() {
    auto apply = [this](Motor::AudioSource* source, const Table& table) {
        if (source == nullptr || !source->clip) return;
        // Looked up by the clip's own name, as loops are remembered under another one. A clip
        // without a record keeps its volume.
        if (auto it = table.find(source->clip->name()); it != table.end())
            source->SetVolume(it->second.volume * currentEffectVolume);
    };
    for (auto& [name, source] : baseAmbient)
        apply(source.Get(), ambientSoundClip);
    for (auto& [name, source] : baseLoop)
        apply(source.Get(), effectSoundClip);
    for (auto& [name, source] : baseCycle)
        apply(source, cycleSoundClip);
    for (auto& [name, source] : baseSource)
        apply(source, effectSoundClip);
}

// Music plays on. The scene-placed entries are forgotten, so the next call places new sources,
// while the cycle and named sources stay for reuse.
void SoundManager::StopAllSound() {
    Stop2DCycle();
    for (Motor::AudioSource* source : popsound)
        source->Stop();
    for (auto& [name, source] : baseAmbient)
        if (source) source->Stop();
    baseAmbient.clear();
    for (auto& [name, source] : baseLoop)
        if (source) source->Stop();
    baseLoop.clear();
    for (auto& [owner, source] : baseBattle)
        if (source) source->Stop();
    baseBattle.clear();
    for (auto& [name, source] : baseSource)
        source->Stop();
}

void SoundManager::Stop2DCycle() {
    for (auto& [name, source] : baseCycle)
        source->Stop();
    // Stopping the sources is not enough, as a live coroutine would trigger its source again after
    // the next period.
    for (auto& [name, routine] : cycleCoroutine)
        StopCoroutine(routine);
    cycleCoroutine.clear();
}

void SoundManager::Stop2DEffect(std::string_view clipname) {
    // Compares the clip's own name and stops every pool source playing it, not just the first.
    for (Motor::AudioSource* source : popsound)
        if (source->clip && source->clip->name() == clipname && source->isPlaying()) source->Stop();
}

// Keeps the entry, so the next Play3DEffectLoop with this name restarts the same source where it
// stands.
void SoundManager::Stop3DEffectLoop(std::string_view name) {
    if (auto it = baseLoop.find(name); it != baseLoop.end() && it->second && it->second->isPlaying())
        it->second->Stop();
}

Motor::AudioSource* SoundManager::BaseCycle(std::string_view name) const {
    auto it = baseCycle.find(name);
    return it != baseCycle.end() ? it->second : nullptr;
}

Motor::AudioSource* SoundManager::BaseSource(std::string_view name) const {
    auto it = baseSource.find(name);
    return it != baseSource.end() ? it->second : nullptr;
}

Motor::AudioSource* SoundManager::BaseAmbient(std::string_view name) const {
    auto it = baseAmbient.find(name);
    // Null both for an unknown name and for a source that has been destroyed.
    return it != baseAmbient.end() ? it->second.Get() : nullptr;
}

Motor::AudioSource* SoundManager::BaseLoop(std::string_view name) const {
    auto it = baseLoop.find(name);
    return it != baseLoop.end() ? it->second.Get() : nullptr;
}

Motor::AudioSource* SoundManager::BaseBattle(Motor::GameObject* parent) const {
    for (const auto& [owner, source] : baseBattle)
        if (owner.Get() == parent) return source.Get();
    return nullptr;
}

// False as well after Stop2DCycle, which empties the map.
bool SoundManager::CycleRunning(std::string_view name) const {
    auto it = cycleCoroutine.find(name);
    return it != cycleCoroutine.end() && it->second.IsRunning();
}
