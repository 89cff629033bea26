#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/AnimationClip.h"
#include "engine/IMessageReceiver.h"

namespace Motor {
class Animator;
class GameObject;
class ParticleSystem;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

// Drives the animator on the same object: plays states, sets triggers and bools only while the animator
// is active and enabled, and runs callbacks at chosen times of a clip. A callback is stored under an action
// key (clip name and time) and the clip gets an event at that time calling ProcessEvent with the key;
// clip events are shared by every object playing the clip, each object answers from its own callbacks.
class AnimationAssist : public MonoObject, public Motor::IMessageReceiver {
public:
    using Clip = std::shared_ptr<Motor::AnimationClip>;

    void Awake() override;

    void Play(std::string_view stateName);
    virtual void Play();
    virtual void Stop();
    void ResetTrigger(std::string_view name);
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view id, bool value);
    void Rebind();
    void StopPlayback();
    bool EqualStateName(std::string_view stateName) const;

    const std::map<std::string, Clip, std::less<>>& AnimationClips() const { return animationClips; }
    Clip GetAnimationClip(std::string_view clipName) const;
    // Null when the animator is inactive, plays no clip or plays one its controller does not list.
    Clip GetCurrentAnimationClip() const;

    void RegisterStartEvent(std::string_view clipName, std::function<void()> action);
    void RegisterEndEvent(std::string_view clipName, std::function<void()> action);
    void RegisterEndEvent(std::function<void()> action);
    // An unknown clip name registers nothing.
    void RegistEvent(std::string_view clipName, float time, std::function<void()> action);
    // Runs `action` whenever a clip event of this object's animator calls ProcessEvent with `actionKey`
    // (an event the clip's asset carries, at whatever time the asset puts it).
    void RegistAction(std::string_view actionKey, std::function<void()> action);
    static std::string GetActionKey(std::string_view clipName, float time);
    static bool EqualTime(float time, float compareTime);
    void ProcessEvent(std::string_view actionKey);
    void SetEnable(bool on);

    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    static float GetParticleSystemLifetimeMax(Motor::GameObject* target);
    static float GetParticleSystemLifetimeMax(const MonoObject* target);
    static float GetLifetimeMax(const Motor::ParticleSystem& particleSystem);

    Motor::Animator* AnimatorComponent() const { return animator; }

protected:
    bool AnimatorLive() const;
    Motor::Animator* animator = nullptr;

private:
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> callbacks;
    std::map<std::string, Clip, std::less<>> animationClips;
};

} // namespace Tarnwick::Skarvo::Client
