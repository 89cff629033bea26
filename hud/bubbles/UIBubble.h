#pragma once

#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Sprite.h"
#include "hud/bubbles/BubbleTypes.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class GuidanceTracker;
class Image;
class Label;
class SlideImage;

// One bubble: an icon with a button over a scene object, an optional fill gauge and countdown. A bubble
// bound to a queue goes away once the queue ends; another one with a countdown once its detach time has
// passed. Hiding only deactivates it: the indicator keeps it for the next attach of its key.
class UIBubble : public UIMonoObject {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;
    static constexpr const char* ClickAnimationClipName = "Harvest_click";

    UIBubble() = default;
    UIBubble(const UIBubble& other) : UIMonoObject(other) {}

    // Finds the button "Image", the icon "Icon_Node/Example", the gauge "Gauge" (hidden) and the countdown
    // "Timer" with its label "Text"; marks the button's child "GuidanceTarget" as a UI guidance target.
    void Awake() override;
    // Shown again while not hidden: the animator gets "Show".
    void OnEnable() override;
    void Update() override;

    Client::Scenes::Model* TargetModel() const { return targetModel; }
    BubbleTypes Type() const { return type; }
    bool IsHide() const { return isHide; }
    // Shown, but out of sight while no place near its object stands clear of the HUD (its indicator
    // decides each frame); a tap on its object still runs it.
    bool IsCovered() const { return covered; }
    void SetCovered(bool value);
    const std::shared_ptr<const Model::CityQueue>& Queue() const { return queue; }
    bool IsQueueBubble() const { return queue != nullptr; }
    // The queue's end for a queue bubble; else the detach time (the largest date-time until one is set).
    DateTime DetachTime() const;
    bool AvailableGauge() const { return type == BubbleTypes::Gather && !queue; }
    const std::function<void()>& ButtonClick() const { return buttonClick; }
    SlideImage* Gauge() const { return gauge; }

    // Binds the bubble to its object, type, icon, action and queue, and shows it.
    void Bind(Client::Scenes::Model* model, BubbleTypes bubbleType, Sprite sprite,
              std::function<void()> onClick, std::shared_ptr<const Model::CityQueue> bubbleQueue);
    void Appear();
    // At once, or (with an animator) after the tap animation.
    void RequestHide(bool immediately);
    // The button's tap: hides the kinds that a tap hides, then runs the action.
    void OnClick();
    void UpdateSlider();
    // Names the guidance target after the object: "Collector" and the resource ("CollectorFood") for a
    // production building, so that a harvest guidance points at its bubble; no name for anything else.
    void SetTracker(Client::Scenes::Model* model);
    GuidanceTracker* Tracker() const { return tracker; }
    void SetDetachTime(DateTime time) { detachTime = time; }
    // Shows the countdown to the detach time, once a second, and hides the bubble when it runs out.
    void ShowTimer();
    TimeSpan GetRemainTime() const;

private:
    void StopTimer();
    void WriteTimer();

    Client::Scenes::Model* targetModel = nullptr;
    BubbleTypes type = BubbleTypes::None;
    bool isHide = true;
    bool covered = false;
    std::function<void()> buttonClick;
    SlideImage* gauge = nullptr;
    std::shared_ptr<const Model::CityQueue> queue;
    Motor::Transform* timerTransform = nullptr;
    Label* timerLabel = nullptr;
    Image* icon = nullptr;
    AnimationAssist* animationAssist = nullptr;
    GuidanceTracker* tracker = nullptr;
    DateTime detachTime = DateTime::MaxValue;
    bool timerRunning = false;
    double nextTimerWrite = 0;
    // A delayed deactivation after the tap animation, pending while positive (engine seconds).
    double deactivateAt = -1;
};

} // namespace Tarnwick::Skarvo::Client
