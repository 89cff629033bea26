/*
 * Runs an animation state machine and sends the clip events that its time passes over. Update
 * calls Advance, which enters the first state if none is current, takes at most one transition,
 * moves the time and lets Fire send the events. Event receivers can call back into the animator,
 * so Advance works from local copies of the clip and state name and stores its own progress before
 * the last events go out.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/GameObject.h"
#include "engine/IMessageReceiver.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

namespace Motor {

// Inserting at the upper bound keeps the time order that Fire relies on: into times 0, 1, 2 a
// second event at 1 goes third.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it != triggers_.end()) triggers_.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

void Animator::SetBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
}

// A bool never set reads as false, so a transition that waits for false can go without any
// SetBool.
bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it != floats_.end() ? it->second : 0.0f;
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::clips() const {
    return runtimeAnimatorController ? runtimeAnimatorController->clips : animationClips;
}

// Sends nothing itself: fresh_ makes the next Advance include events at time 0.
void Animator::Enter(const AnimatorController::State& state) {
    state_ = state.name;
    clip_ = state.clip;
    stateSpeed_ = state.speed;
    time_ = 0.0f;
    fresh_ = true;
}

void Animator::Play(std::string_view stateName) {
    if (!runtimeAnimatorController) return;
    if (const auto* state = runtimeAnimatorController->FindState(stateName)) Enter(*state);
}

void Animator::Rebind() {
    triggers_.clear();
    bools_.clear();
    floats_.clear();
    state_.clear();
    clip_.reset();
    time_ = 0.0f;
    if (runtimeAnimatorController && !runtimeAnimatorController->states.empty())
        Enter(runtimeAnimatorController->states.front());
}

float Animator::normalizedTime() const {
    return clip_ && clip_->length > 0.0f ? time_ / clip_->length : 0.0f;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::GetCurrentAnimatorClipInfo() const {
    if (!clip_) return {};
    return {clip_};
}

// Needs a controller. Transitions are tried in list order, and each uses just one condition: its
// trigger, else its bool, else the clip's end. One with no condition never goes.
bool Animator::TakeTransition() {
    for (const auto& t : runtimeAnimatorController->transitions) {
        if (t.from != "*" && t.from != state_) continue;
        if (t.to == state_ && t.from == "*") continue; // an any-state transition does not restart its target
        bool go = false;
        if (!t.trigger.empty()) {
            go = IsTriggerSet(t.trigger);
            // A trigger is used up here, while a bool keeps its value.
            if (go) ResetTrigger(t.trigger);
        } else if (!t.boolName.empty()) {
            go = GetBool(t.boolName) == t.boolValue;
        } else if (t.exit) {
            go = clip_ && !clip_->loop && time_ >= clip_->length;
        }
        if (!go) continue;
        if (const auto* state = runtimeAnimatorController->FindState(t.to)) {
            Enter(*state);
            return true;
        }
    }
    return false;
}

// The window excludes its start unless includeFrom is set, so an event at 0.5 goes out when time
// moves from 0.3 to 0.5 and not again from 0.5 to 0.7.
void Animator::Fire(const AnimationClip& clip, float from, float to, bool includeFrom) {
    // Copy: a receiver may add events to the clip while it is walked.
    const std::vector<AnimationEvent> events = clip.events;
    for (const auto& e : events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        if (gameObject() == nullptr) return;
        for (auto* receiver : gameObject()->GetComponents<IMessageReceiver>())
            receiver->ReceiveMessage(e.functionName, e.stringParameter);
    }
}

void Animator::Advance(float seconds) {
    if (!runtimeAnimatorController) return;
    if (state_.empty()) {
        if (runtimeAnimatorController->states.empty()) return;
        Enter(runtimeAnimatorController->states.front());
    }
    // At most one transition per advance, so a cycle of transitions cannot spin.
    TakeTransition();
    // A state without a clip keeps its time and leaves only by trigger or bool.
    if (!clip_) return;
    std::shared_ptr<AnimationClip> clip = clip_; // events may change the state
    const std::string state = state_;
    const float length = clip->length;
    float from = time_;
    float to = time_ + std::max(seconds, 0.0f) * speed * stateSpeed_;
    bool includeFrom = fresh_;
    // Cleared before any event goes out, so that a receiver's Play can set it again.
    fresh_ = false;
    if (!clip->loop || length <= 0.0f) {
        if (!includeFrom && from >= length) return; // at its end: nothing more
        to = std::min(to, std::max(length, 0.0f));
        // Stored before Fire; storing it afterwards would overwrite the time of a state that a
        // receiver starts.
        time_ = to;
        Fire(*clip, from, to, includeFrom);
        return;
    }
    // A looping clip: one pass at most per frame's whole length, each pass from its start.
    int passes = 0;
    // With length 1, time 0.8 and a step of 0.5, the first pass sends events after 0.8 up to 1,
    // then the rest covers 0 to 0.3, both included.
    while (to >= length && passes < 64) {
        Fire(*clip, from, length, includeFrom);
        if (state_ != state || clip_ != clip) return;
        from = 0.0f;
        to -= length;
        includeFrom = true;
        ++passes;
    }
    // Past 64 passes the remainder is folded without sending the skipped passes' events: 70 s on a
    // 1 s clip leaves 6 s, which becomes 0.
    if (to >= length) to = std::fmod(to, length);
    time_ = to;
    Fire(*clip, from, to, includeFrom);
}

void Animator::Update() {
    if (playback_) Advance(Time::deltaTime());
}

void Animator::OnDisable() {
    // Back in its default state at once, so that what is played on it as it is shown again (the current
    // clip from its start) is that state.
    Rebind();
}

// The text is parsed before anything changes, so a failure leaves the old machine running. The
// empty state name makes the next Advance enter the default state; parameters already set are
// kept.
bool Animator::SetControllerText(std::string_view json) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    std::string error;
    auto controller = AnimatorController::FromJson(std::span(bytes, json.size()), name(), &error);
    if (!controller) return false;
    runtimeAnimatorController = std::move(controller);
    controllerText_ = std::string(json);
    state_.clear();
    clip_.reset();
    time_ = 0.0f;
    fresh_ = false;
    return true;
}

void RegisterAnimatorType() {
    FieldInfo controller;
    controller.name = "controller";
    controller.set = [](Component& c, const FieldValue& value) {
        auto* animator = dynamic_cast<Animator*>(&c);
        const auto* text = std::get_if<std::string>(&value);
        return animator != nullptr && text != nullptr && animator->SetControllerText(*text);
    };
    // Returns the last text accepted, not a controller assigned directly to the field.
    controller.get = [](const Component& c) -> FieldValue {
        auto* animator = dynamic_cast<const Animator*>(&c);
        return animator != nullptr ? FieldValue(animator->controllerText()) : FieldValue{};
    };
    TypeRegistry::Register<Animator>("Animator",
                                     {TypeRegistry::Field("speed", &Animator::speed), controller});
}

} // namespace Motor
