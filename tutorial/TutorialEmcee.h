#pragma once

// The on-screen driver of a scripted tutorial: an overlay canvas with a pointing finger and a full-screen
// touch catcher. Its template holds a child "Phase" whose children are the phases in order; the step
// components of a phase (TutorialStepModel, inactive ones included, depth first) are its steps. A tap on
// the finger or the catcher is forwarded to the control under it, so that the game itself does what the
// step asks while the tutorial keeps the player on its script; the overlay's blocker holds every other tap,
// except one where the finger points.
//
// Waits (timers, camera glides, the training watcher, the scene wait) are routines of the emcee: each
// remembers the phase and step it was started for and ends quietly once the script moved on, except the
// advance itself, which always moves one step. A step whose target never shows completes after
// MissingTargetSeconds with a log line, so that no player is left behind the catcher. A target off the
// screen holds no taps and shows no finger until it comes on screen (the city's camera glides to it).
// Two kinds derive from it: the first-time tutorial (IntroTutorialEmcee) and the content tutorials
// (ContentsTutorialEmcee). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/PointerEventData.h"
#include "ui/controls/UICanvasObject.h"

namespace Motor {
class Image;
class RectTransform;
} // namespace Motor
namespace Tarnwick::Skarvo::Model {
class Dialogue;
}

namespace Tarnwick::Skarvo::Client {

class HudScene;
class TouchCamera;
class TutorialStepModel;

class TutorialEmcee : public UICanvasObject {
public:
    static constexpr const char* FingerPath = "UI_Prefabs/Introduction/Finger";
    static constexpr int SortingOrder = 9999;
    // How long a step waits for a target that never shows before it completes anyway.
    static constexpr float MissingTargetSeconds = 10.0f;
    // How long a step waits for a scene to load before it completes anyway.
    static constexpr float SceneLoadingSeconds = 60.0f;
    // The pause after a full-screen tap before the next step.
    static constexpr float ScreenTouchSeconds = 0.8f;
    // How near the finger's tip (in canvas units) a tap on the blocker counts as a tap on the finger.
    static constexpr float TipReach = 4.0f;

    // The funnel point a finger tap sends at (phase, step); empty when none.
    static std::string FingerFunnel(std::int32_t phase, std::int32_t step);

    void Awake() override;

    // The phase's steps and step 0; false without "Phase"; past the last phase: Complete, false.
    bool SetPhase(std::int32_t phase);
    void Play();
    void PlayNextStep();
    virtual bool IsFinish() const { return false; }
    virtual void SyncPhase();
    virtual void Complete();

    void SetTouch3DCamera(TouchCamera* camera);
    void PlayUIButtonTouchStep(Motor::Transform* target);
    void Play3DTouchStep(Motor::Transform* target);
    void PlayScreenTouch();
    void PlayCameraMoveStep(Motor::Vector3 position);
    // Opens the dialogue in the current scene and then shows the catcher; a scene still starting is
    // awaited for up to SceneLoadingSeconds (the line is skipped with a warning after that).
    void CallDialogeStep(std::int32_t dialogIndex);
    void CheckTrainningComplete();
    void DelayIdle(float time, bool checkedStep);
    // The step's target is not there: the step completes after `seconds` (at the end of this frame for
    // none), with a log line.
    void WaitMissingTarget(std::string what, float seconds = MissingTargetSeconds);
    void WaitingLoading();
    void CompleteLoading() { isLoading = true; }
    bool IsLoading() const { return isLoading; }
    void SetFingerPosition(Motor::Vector2 touchPos);
    void SetFingerPosition(Motor::Vector3 targetPos);
    // Shows the finger with its point on a screen point (the canvases' world space), its picture hanging
    // below the point, or above it upside down, and reaching right of it, or left of it mirrored.
    void SetFingerAt(Motor::Vector2 point, bool upsideDown = false, bool mirrored = false);
    void HideFinger();
    // The finger's button and the catcher's button.
    void Click();
    // A tap on the overlay's blocker: where the finger points (on the control it points at, or on its
    // tip, which sits at the very edge of its picture, or, in a step that points into the scene, anywhere
    // the scene's camera takes a tap to the model pointed at: on all of its picture) it is a tap on the
    // finger, passed on to the scene where it was made; elsewhere it is held.
    void BlockerTap(Motor::Vector2 point);
    void FullScreenTouch();
    void StopTutorial() { StopAllCoroutines(); }
    static void DestroyTutorial(TutorialEmcee* emcee);

    std::int32_t Phase() const { return phase; }
    std::int32_t Step() const { return step; }
    std::size_t StepCount() const { return steps.size(); }
    std::size_t PhaseCount() const;
    TutorialStepModel* CurrentStep() const;
    Motor::RectTransform* Finger() const { return finger.Get(); }
    bool FingerShown() const;
    bool FullScreenTouchShown() const;
    Motor::Transform* PhaseParent() const { return phaseParent.Get(); }
    TouchCamera* TouchCam() const;
    // The screen point of the finger (where a tap on it is passed on).
    Motor::Vector2 FingerPoint() const;
    // While a step points the finger at a model of the scene: the finger's picture and the place round
    // its tip; none otherwise.
    std::vector<Motor::Rect> PointedIntoScene() const;
    // The scene's node the finger points at while a step points into the scene (a slot of the city, an
    // object of the map); null otherwise.
    Motor::Transform* PointedModel() const { return pointingIntoScene ? pointedModel.Get() : nullptr; }

protected:
    // Every routine of the emcee checks this: a stale one ends without advancing.
    bool Moved(std::int32_t phase_, std::int32_t step_) const { return phase != phase_ || step != step_; }

private:
    Motor::Routine GoToNextStep();
    Motor::Routine Tracking(Motor::Ref<Motor::Transform> target, std::int32_t phase_, std::int32_t step_,
                            bool ui);
    Motor::Routine CameraMove(Motor::Vector3 position);
    Motor::Routine DelayedCompletion(float time, bool checkedStep);
    Motor::Routine MissingTarget(std::string what, float seconds);
    Motor::Routine CheckTrainning();
    Motor::Routine WaitingScene();
    Motor::Routine HideFullScreenIdle();
    Motor::Routine OpenDialogue(std::shared_ptr<const Model::Dialogue> row);
    static bool DialogueHostReady();
    void CompleteUIButtonTouchStep();
    void Complete3DTouchStep();
    void CompleteScreenTouch();
    // Passes a tap at the point to the first button under it that is not the emcee's own.
    void ForwardTap(Motor::Vector2 point);
    // Whether a tap at the point reaches another screen (a popup) before the target.
    bool Covered(Motor::Transform* target, Motor::Vector2 point) const;
    // Whether a tap at the point (where the finger points at the target) lands on the screen and inside
    // every mask over the target.
    static bool InSight(const Motor::Transform& target, Motor::Vector2 point);
    // In the city, starts the camera's glide to a target off the screen; false while the player drags the
    // view (the glide is tried again later), true once done or where no glide applies.
    bool BringIntoView(const Motor::Transform& target);
    // While the finger's target is covered the blocker lets every tap through; false holds them again.
    void GiveWay(bool yield);
    // Tells the current scene where the finger points (once per scene).
    void PointIntoScene();

    std::int32_t phase = 0;
    std::int32_t step = 0;
    std::function<void()> FingerClickEvent;
    std::function<void()> FullScreenTouchEvent;
    Motor::Ref<Motor::RectTransform> finger;
    // The control the finger points at in a UI finger step (none in a 3D one).
    Motor::Ref<Motor::RectTransform> pointedControl;
    // A 3D touch step points the finger into the scene (until its tap) at a model; the scene told of it.
    bool pointingIntoScene = false;
    Motor::Ref<Motor::Transform> pointedModel;
    // Where the player's tap on the pointed model landed, passed on to the scene in place of the tip.
    std::optional<Motor::Vector2> sceneTap;
    // Whether the scene's camera takes a tap at the point to the model pointed at.
    bool ReachesPointedModel(Motor::Vector2 point) const;
    Motor::Ref<HudScene> pointedScene;
    Motor::Ref<Motor::Transform> fullScreenTouchButton;
    Motor::Ref<Motor::Transform> phaseParent;
    std::vector<Motor::Ref<TutorialStepModel>> steps;
    Motor::Ref<TouchCamera> Camera;
    Motor::PointerEventData pointer;
    std::vector<Motor::RaycastResult> results;
    bool isLoading = false;
    Motor::Ref<Motor::Image> blocker;
    bool givingWay = false;
};

} // namespace Tarnwick::Skarvo::Client
