#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Behaviour.h"
#include "engine/animation/AnimatorController.h"

namespace Motor {

// The animation state machine of an object. Without a controller it keeps only its parameters (triggers
// stay set until reset) and the clips listed in `animationClips`. With a controller it plays states: each
// frame (while enabled and playing back) the current state's time advances by the frame time times the
// state's speed and `speed`; the clip events passed on the way are sent, in time order, to the object's
// message receivers (IMessageReceiver). An event at 0 is sent when a state starts; a looping clip sends its
// events again on each pass; a clip that does not loop stops at its end, where events at its length fire.
// Switched off (its object hidden or itself disabled) it forgets its state and parameters, so it starts
// again from its default state, with no trigger left over from before, when it is switched on.
class Animator : public Behaviour {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    std::vector<std::shared_ptr<AnimationClip>> animationClips;
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;

    // The controller's clips, or `animationClips` without a controller.
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const;
    // Starts the state from its beginning; an unknown name is ignored.
    void Play(std::string_view stateName);
    // Stops (and restarts) the advance of time; the state stays.
    void StopPlayback() { playback_ = false; }
    void StartPlayback() { playback_ = true; }
    bool isPlayingBack() const noexcept { return playback_; }
    // Back to the default state at time 0, parameters cleared.
    void Rebind();

    // Empty when no state has started.
    const std::string& currentStateName() const noexcept { return state_; }
    float currentStateTime() const noexcept { return time_; }
    // Time over clip length (0 without a clip of length).
    float normalizedTime() const;
    // The clips of layer 0 now: the current state's clip, when it has one.
    std::vector<std::shared_ptr<AnimationClip>> GetCurrentAnimatorClipInfo() const;

    // Advances the state by `seconds` of animation time (Update does this with the frame time).
    void Advance(float seconds);
    void Update() override;
    void OnDisable() override;

    // The state machine written in a template (AnimatorController's JSON); false, leaving the animator as
    // it was, when the text is not one. The new machine starts from its default state.
    bool SetControllerText(std::string_view json);
    const std::string& controllerText() const noexcept { return controllerText_; }

private:
    void Enter(const AnimatorController::State& state);
    bool TakeTransition();
    void Fire(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::string state_;
    std::shared_ptr<AnimationClip> clip_;
    float stateSpeed_ = 1.0f;
    float time_ = 0.0f;
    bool fresh_ = false;
    bool playback_ = true;
    std::string controllerText_;
};

// Registers "Animator" for templates: its "speed" and its "controller", the state machine the object plays
// (an object in the template: {"clips": [...], "states": [...], "transitions": [...]}).
void RegisterAnimatorType();

} // namespace Motor
