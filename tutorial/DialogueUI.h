#pragma once

// The dialogue popup ("UI_Prefabs/Hero/Hero_DialogueAni"): the speaker's name and line, advanced by a tap
// anywhere on it, with the speaker's character art in a second popup (DialogueSkeletonUI,
// "UI_Prefabs/Hero/Hero_DialogueSkeleton") kept under the HUD's canvas. One per HUD scene, reused for every
// dialogue; a dialogue without lines closes at once instead of showing nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/popups/PopupMenuBase.h"

namespace Motor {
class Animator;
}

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;
class Label;
class UICanvasObject;

class DialogueSkeletonUI : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Hero_DialogueSkeleton";

    void Awake() override;
    void OpenPopupMenu() override;
    // Shows the art of that name; the same name keeps the art shown, none shows nothing.
    void SetSkeleton(const std::optional<std::string>& skeletonName);
    void CloseWithAnimation();

    Motor::Transform* SkeletonTransform() const { return skeletonTransform.Get(); }

private:
    Motor::Routine CloseWhenRewound();
    Motor::Ref<Motor::Transform> skeletonTransform;
    Motor::Ref<Motor::Animator> animator;
    std::optional<std::string> currentSkeletonName;
};

class DialogueUI : public PopupMenuBase, public HudScreens::IDialogueUI {
public:
    static constexpr const char* AssetPath = SceneScreens::DialogueUI.path.data();

    // Registers the popup's factory under "DialogueUI" (the HUD scenes' slot of that type).
    static void Register(HudScreenFactories& factories);

    void Awake() override;
    void OpenPopupMenu() override;
    void SetDialogue(const std::shared_ptr<const Model::Dialogue>& dialogue) override;
    void RefreshStep();
    // The tap on "blankButton": the next line, or closing after the last one.
    void OnTap();
    void CloseWithAnimation();

    Motor::Ref<UICanvasObject> SkeletonUnderCanvas;
    DialogueSkeletonUI* SkeletonUI() const { return skeletonUI.Get(); }
    std::int32_t CurrentStep() const { return currentStep; }
    bool Closing() const { return isCloseAnimation; }

private:
    Motor::Routine CloseWhenRewound();
    Motor::Ref<DialogueSkeletonUI> skeletonUI;
    std::shared_ptr<const Model::Dialogue> dialogue;
    Motor::Ref<Motor::Transform> speakerAttachTransform;
    Motor::Ref<Label> speakerNameLabel;
    Motor::Ref<Label> dialogueLabel;
    Motor::Ref<Motor::Animator> animator;
    std::int32_t currentStep = 0;
    bool isCloseAnimation = false;
};

} // namespace Tarnwick::Skarvo::Client
