/*
 * Carries a bubble from binding to hiding. Bind stores the object, action and queue and shows the
 * bubble; a tap, a finished countdown or a caller's request ends in RequestHide. The isHide flag
 * holds the logical state, and the active flag can differ from it: a tapped bubble stays active
 * until its clip ends, and a covered one is inactive without being hidden. Update runs both timed
 * steps on engine time, while the time left comes from TimeHelper. SetDetachTime and ShowTimer
 * belong after Bind, which resets the detach time and stops the countdown.
 */
#include "hud/bubbles/UIBubble.h"

#include "app/animation/AnimationAssist.h"
#include "app/scenes/Model.h"
#include "core/TimeHelper.h"
#include "data/Guidance.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "hud/GuidanceTracker.h"
#include "hud/bubbles/IBubbleTarget.h"
#include "model/user/CityQueue.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/SlideImage.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UIBubble::Awake() {
    UIMonoObject::Awake();
    animationAssist = FindComponent<AnimationAssist>();
    // A layout without an animator leaves animationAssist null; each trigger below is guarded for
    // that, and hiding then skips the tap clip.
    if (animationAssist == nullptr && FindComponent<Motor::Animator>() != nullptr)
        animationAssist = AttachComponent<AnimationAssist>();
    if (Motor::Transform* button = FindChild("Image")) {
        if (Button* wrapper = FindButton(button))
            wrapper->SetAction([this](void*, EventArgs<>&) { OnClick(); });
        if (Motor::Transform* target = FindChild("GuidanceTarget", button)) {
            tracker = target->gameObject()->GetOrAddComponent<GuidanceTracker>();
            tracker->IsUI = true;
        }
    }
    icon = FindChild("Icon_Node/Example") != nullptr ? FindImage("Icon_Node/Example") : nullptr;
    gauge = FindChild("Gauge") != nullptr ? FindImage<SlideImage>("Gauge") : nullptr;
    if (gauge != nullptr) gauge->gameObject()->SetActive(false);
    timerTransform = FindChild("Timer");
    timerLabel = timerTransform != nullptr && FindChild("Text", timerTransform) != nullptr
                     ? FindLabel("Text", timerTransform)
                     : nullptr;
}

// Bind activates a hidden bubble while isHide is still set, so this stays silent and Appear alone
// sends "Show". A covered bubble that comes back gets its "Show" here.
void UIBubble::OnEnable() {
    if (!isHide && animationAssist != nullptr) animationAssist->SetTrigger("Show");
}

DateTime UIBubble::DetachTime() const {
    return queue ? TimeHelper::ToDateTime(queue->EndTime()) : detachTime;
}

void UIBubble::Bind(Client::Scenes::Model* model, BubbleTypes bubbleType, Sprite sprite,
                    std::function<void()> onClick, std::shared_ptr<const Model::CityQueue> bubbleQueue) {
    StopTimer();
    covered = false;
    gameObject()->SetActive(true);
    targetModel = model;
    SetTracker(model);
    type = bubbleType;
    if (icon != nullptr) icon->SetImage(std::move(sprite));
    buttonClick = std::move(onClick);
    queue = std::move(bubbleQueue);
    // AvailableGauge reads type and queue, so both must be set by now.
    if (gauge != nullptr) gauge->gameObject()->SetActive(AvailableGauge());
    detachTime = DateTime::MaxValue;
    Appear();
}

void UIBubble::Appear() {
    if (!isHide) return;
    isHide = false;
    // A pending deactivation of an earlier tap no longer applies.
    deactivateAt = -1;
    if (animationAssist != nullptr) animationAssist->SetTrigger("Show");
}

void UIBubble::SetCovered(bool value) {
    if (covered == value) return;
    covered = value;
    // A hidden bubble stays out of sight whatever covers it.
    if (!isHide) gameObject()->SetActive(!covered);
}

void UIBubble::RequestHide(bool immediately) {
    // While the tap clip plays the bubble already counts as hidden, so a further request, even an
    // immediate one, changes nothing.
    if (isHide) return;
    deactivateAt = -1;
    isHide = true;
    covered = false;
    StopTimer();
    if (immediately) {
        if (animationAssist != nullptr) animationAssist->SetTrigger("Hide");
        gameObject()->SetActive(false);
        return;
    }
    if (animationAssist != nullptr) {
        animationAssist->SetTrigger("Click");
        const auto clip = animationAssist->GetAnimationClip(ClickAnimationClipName);
        const double length = clip ? clip->length : 0.0;
        // Without a clip of positive length there is nothing to wait for and the object is
        // switched off at once. A 0.4 s clip tapped at 12.0 sets the deadline to 12.4.
        if (length > 0) {
            deactivateAt = Motor::Time::timeAsDouble() + length;
            return;
        }
    }
    gameObject()->SetActive(false);
}

void UIBubble::OnClick() {
    // Hiding comes before the action: an action that binds this bubble again shows it, and a later
    // hide would undo that.
    if (HidesOnTap(type)) RequestHide(false);
    // The action may attach or destroy bubbles: run a copy.
    if (std::function<void()> action = buttonClick) action();
}

void UIBubble::UpdateSlider() {
    if (gauge == nullptr) return;
    const bool shown = AvailableGauge();
    gauge->gameObject()->SetActive(shown);
    if (!shown) return;
    // A target that is null, of another kind or without a value leaves the gauge at its last fill.
    if (const auto* target = dynamic_cast<const IBubbleTarget*>(targetModel))
        if (const auto value = target->BubbleGaugeValue()) gauge->SetValue(*value);
}

void UIBubble::SetTracker(Client::Scenes::Model* model) {
    if (tracker == nullptr) return;
    const auto* target = dynamic_cast<const IBubbleTarget*>(model);
    const auto resource = target != nullptr ? target->BubbleProductionResource() : std::nullopt;
    // A slot whose farm gave way to another building keeps its bubbles: the name goes with the farm.
    tracker->TargetName = resource ? Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Collector,
                                                                    Model::ToString(*resource))
                                   : std::string();
}

void UIBubble::ShowTimer() {
    if (timerTransform != nullptr) timerTransform->gameObject()->SetActive(true);
    // Set before WriteTimer, which returns at once without it. If the end has already passed, that
    // call hides the bubble.
    timerRunning = true;
    nextTimerWrite = 0;
    WriteTimer();
}

TimeSpan UIBubble::GetRemainTime() const {
    const DateTime end = DetachTime();
    const DateTime now = TimeHelper::Now();
    return end > now ? end - now : TimeSpan::Zero;
}

void UIBubble::StopTimer() {
    timerRunning = false;
}

void UIBubble::WriteTimer() {
    if (!timerRunning) return;
    const TimeSpan left = GetRemainTime();
    // RequestHide also stops the countdown. The check does not need the label, so a bubble without
    // one still ends.
    if (left.Ticks() <= 0) {
        RequestHide(true);
        return;
    }
    if (timerLabel != nullptr) timerLabel->SetLabel(UITextExtension::AsSimpleTime(left));
    // Counted from this write, not from a fixed grid: a write at 50.25 makes the next one due at
    // 51.25.
    nextTimerWrite = Motor::Time::timeAsDouble() + 1.0;
}

void UIBubble::Update() {
    if (deactivateAt >= 0 && Motor::Time::timeAsDouble() >= deactivateAt) {
        deactivateAt = -1;
        gameObject()->SetActive(false);
        return;
    }
    if (timerRunning && Motor::Time::timeAsDouble() >= nextTimerWrite) WriteTimer();
}

} // namespace Tarnwick::Skarvo::Client
