#pragma once

// The step kinds of a tutorial phase, authored as components in the tutorial's template (each kind has the
// type name of its class and the fields below). A step, when the emcee plays it, performs one scripted
// action or arranges what the player must do, and in every case what advances the emcee.
// TutorialFindPath, a companion component on the same object, names a finger or camera step's target.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class TutorialEmcee;

// Where a step's target is: `Path` among the active objects (a name with "/" is a path from a top-level
// object), or under the object `ParentPath` finds that way.
class TutorialFindPath : public MonoObject {
public:
    std::string ParentPath;
    std::string Path;

    Motor::Transform* GetTargetObject() const;
    Motor::Transform* GetRootObject() const;
    // The text before the first "/"; the whole path without one or when it starts with "/".
    static std::string GetRootName(std::string_view path);
    // The active object of that name or path; none when it is not there or not active.
    static Motor::Transform* FindActive(std::string_view path);
};

class TutorialStepModel : public UIMonoObject {
public:
    virtual void CallExecution(TutorialEmcee& emcee) = 0;
};

// Opens the scene's dialogue popup on the "Dialogue" row and shows the catcher: a tap anywhere is passed to
// the dialogue, then the tutorial moves on.
class TutoralDialogue : public TutorialStepModel {
public:
    std::int32_t DialogueID = 0;
    void CallExecution(TutorialEmcee& emcee) override;
};

// Moves on at once; when no troop training is left the phase is reported and the next one starts.
class TutorialCheckingTroopTraningComplete : public TutorialStepModel {
public:
    void CallExecution(TutorialEmcee& emcee) override;
};

// Reports the phase (the first-time tutorial) and moves on.
class TutorialSyncPhase : public TutorialStepModel {
public:
    void CallExecution(TutorialEmcee& emcee) override;
};

// Moves on after `Time` seconds while the phase is the same.
class TutorialTime : public TutorialStepModel {
public:
    float Time = 0.0f;
    void CallExecution(TutorialEmcee& emcee) override;
};

// Moves on once the awaited scene has loaded.
class TutorialWaitingSceneLoading : public TutorialStepModel {
public:
    void CallExecution(TutorialEmcee& emcee) override;
};

// The finger and camera steps: Pre, Execution and After in this order; the base Execution starts the
// automatic completion when the step has one, beside the step's own completion.
class TutorialModel : public TutorialStepModel {
public:
    bool CheckStep = false;
    bool HasAutoComplete = false;
    float AutoCompleteDelayTime = 0.0f;

    void CallExecution(TutorialEmcee& emcee) override;
    virtual void PreExecution(TutorialEmcee&) {}
    virtual void AfterExecution(TutorialEmcee&) {}
    virtual void Execution(TutorialEmcee& emcee);
    // The target its path names as shown now; null when none is (or it names none).
    Motor::Transform* ShownTarget() const;

protected:
    TutorialFindPath* FindPath() const;
    // The target, or (none found) the bounded wait that completes the step anyway.
    Motor::Transform* TargetOrWait(TutorialEmcee& emcee) const;
};

class TutorialCameraMove : public TutorialModel {
public:
    void Execution(TutorialEmcee& emcee) override;
};

class TutorialTouch3D : public TutorialModel {
public:
    void Execution(TutorialEmcee& emcee) override;
};

// Waits (a frame at a time) for the popup its path starts from, then points at the target in it.
class TutorialPopupButtonClick : public TutorialModel {
public:
    void Execution(TutorialEmcee& emcee) override;

private:
    Motor::Routine ExcutionCorutine(Motor::Ref<TutorialEmcee> emcee, std::int32_t phase, std::int32_t step);
};

// Points at the collect bubble of the target's slot or building, else at the slot in 3D.
class TutorialCollectButton : public TutorialModel {
public:
    std::string CollectorButtonName = "Image/GuidanceTarget";
    std::string CollecterPath;
    void Execution(TutorialEmcee& emcee) override;
};

// Makes the step kinds and TutorialFindPath known to templates (once).
void RegisterTutorialSteps();

} // namespace Tarnwick::Skarvo::Client
