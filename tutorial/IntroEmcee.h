#pragma once

// The introduction's driver and phases. The intro asset ("Intro_prefeb/intro") holds a child "UI" (parent
// of the intro screen) and a child "Phase" whose children are the phases in playing order, one of them
// named "Final" (played on skip). Each phase object holds one phase kind with its settings and may have
// sub-phases on its children: a sequencer phase ends after its sub-phases, any other lets them run on
// beside the next phases. Skipping plays "Final" (or, without one, just ends) and never the phases still
// queued. Paths in the settings are names or paths under the intro asset, else anywhere in the scene.
// Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Coroutine.h"
#include "engine/IMessageReceiver.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/PointerEventData.h"

namespace Motor {
class Animator;
}

namespace Tarnwick::Skarvo::Client {

class IntroEmcee;
class TouchCamera;
class UIIntro;

class IntroPhase : public MonoObject {
public:
    bool isSequencer = false;
    Motor::Ref<IntroEmcee> Emcee;

    void Awake() override;
    virtual Motor::Routine Play();
    virtual void OnCompleProcessing() {}

    // Plays the phase with its sub-phases (a routine of whoever runs it).
    Motor::Routine Process();
    Motor::Routine PlaySubPhase();
    void StopPhase();
    bool Ended() const { return ended; }

protected:
    // The object a setting names: under the intro asset first, else anywhere in the scene.
    Motor::Transform* Resolve(const std::string& path) const;

private:
    Motor::Routine RunPlay();
    Motor::Routine RunSubPhases();
    std::deque<Motor::Ref<IntroPhase>> subPhase;
    bool playDone = false;
    bool subDone = false;
    bool ended = false;
};

class IntroFindObject : public IntroPhase {
public:
    std::string targetFullPath;
    // The name of the object to search under (its children first); empty: a scene-wide find by path.
    std::string targetParent;
    Motor::Ref<Motor::Transform> Target;
    Motor::Routine Play() override;
};

class IntroActivateObject : public IntroFindObject {
public:
    bool isActive = true;
    bool isTargetChild = false;
    Motor::Routine Play() override;
};

// The city lord on the target spawns and roams (the city installs how).
class IntroCityLord : public IntroFindObject {
public:
    static std::function<void(Motor::Transform* target)>& SpawnLord();
    Motor::Routine Play() override;
};

// Sits on every model the prologue animates: the models' clips call "AttackSound", which plays nothing
// here (without a receiver the call would find nobody).
class IntroAnimationSound : public MonoObject, public Motor::IMessageReceiver {
public:
    void AttackSound() {}
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

class IntroModelsAnimationControl : public IntroFindObject {
public:
    std::string EventName;
    // Names separated by ",": each animator draws one, after a random delay below a second.
    std::string EventNames;
    Motor::Routine Play() override;

private:
    Motor::Routine Trigger(Motor::Ref<Motor::Animator> animator, std::string name, float delay);
};

class IntroModel : public IntroPhase {
public:
    // The model template (a path under the intro asset) and where its copy goes (none: this phase).
    std::string target;
    std::string modelParent;
    Motor::Ref<Motor::Transform> Target;
    void Start() override;
    Motor::Routine Play() override;

protected:
    void MakeCopy();
};

class IntroAnimationModel : public IntroModel {
public:
    // The length of the model's animation (there is no clip to read it from): the phase waits 0.99 s more.
    float clipLength = 0.0f;
    Motor::Routine Play() override;
    void OnCompleProcessing() override;
};

class IntroBGMPlayer : public IntroPhase {
public:
    std::string bgmName;
    Motor::Routine Play() override;
};

class IntroDelay : public IntroPhase {
public:
    float time = 0.0f;
    Motor::Routine Play() override;
};

class IntroSoundFXPlayer : public IntroPhase {
public:
    std::string fxName;
    float delayTime = 0.0f;
    Motor::Routine Play() override;
};

class IntroSpeach : public IntroPhase {
public:
    // Text keys separated by ",", one line each.
    std::string speachKeys;
    float retainTime = 0.0f;
    Motor::Routine Play() override;
    static std::vector<std::string> Keys(const std::string& list);
};

class IntroStartNotifier : public IntroPhase {
public:
    Motor::Routine Play() override;
};

class IntroMoveCamera : public IntroPhase {
public:
    std::string target;
    Motor::Routine Play() override;
};

// A dialogue inside the intro, advanced by touches anywhere; a touch begun while the skip confirmation is
// open is not counted. A dialogue without lines (or without a row) ends at once.
class IntroDialogueUI : public IntroPhase {
public:
    std::int32_t dialogueKey = 0;
    bool Expire = true;
    std::int32_t TotalSteps() const { return totalSteps; }

    Motor::Routine Play() override;
    void LateUpdate() override;

private:
    void CompleteScreenTouch(Motor::Vector2 point);
    Motor::Routine HideWhenClosed();
    Motor::PointerEventData pointer;
    std::vector<Motor::RaycastResult> results;
    bool dialogHold = false;
    std::int32_t totalSteps = 0;
};

class IntroEmcee : public MonoObject {
public:
    static constexpr const char* AssetPath = "Intro_prefeb/intro";

    Motor::Ref<IntroPhase> FinalPhase;
    // Kept for the intro asset's authoring; the play never sets or reads it.
    Motor::Ref<Motor::Transform> PeekedPhase;
    Motor::Ref<UIIntro> UI;
    Motor::Ref<TouchCamera> Camera;
    bool IsComplete = false;

    void Awake() override;
    Motor::Routine Process();
    void StartProcess();
    void Skip();
    std::size_t Queued() const { return intros.size(); }

private:
    Motor::Routine SkipRoutine();
    std::deque<Motor::Ref<IntroPhase>> intros;
    Motor::Coroutine process;
    bool skipping = false;
};

// Makes the phase kinds known to templates (once).
void RegisterIntroPhases();

} // namespace Tarnwick::Skarvo::Client
