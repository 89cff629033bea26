/*
 * Shows a conversation line by line in a popup, with the speaker's art in a second popup loaded
 * beside it and driven from it. SetDialogue resets the step to 0 and RefreshStep draws the current
 * line into both; a tap moves one step on, and once the lines run out both popups close. Closing
 * plays the opening state backwards, while a coroutine in each popup polls the animator and calls
 * ClosePopupMenu when the state is back at its start. isCloseAnimation is set for that time, so
 * further taps do not restart the closing.
 */
#include "tutorial/DialogueUI.h"

#include <vector>

#include "core/LogAssist.h"
#include "data/Dialogue.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "hud/UIBaseHUD.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

constexpr const char* kDialogueState = "Hero_Dialogue";
constexpr const char* kSkeletonState = "Hero_DialogueSkeleton";
// A closing animation that never rewinds (a state without a clip, a stopped animator) closes after this
// many frames all the same.
constexpr int kMaxRewindFrames = 600;

Motor::Animator* AnimatorOf(Motor::Transform* group) {
    return group != nullptr ? group->gameObject()->GetComponent<Motor::Animator>() : nullptr;
}

// Sets the speed back to 1 first, because closing leaves the parameter at -1 and the next opening
// would otherwise run backwards.
void PlayForward(Motor::Animator* animator, const char* state) {
    if (animator == nullptr) return;
    animator->SetFloat("Speed", 1.0f);
    animator->Play(state);
}

} // namespace

// ---- the character art ----

void DialogueSkeletonUI::Awake() {
    PopupMenuBase::Awake();
    skeletonTransform = FindChild("Hero_Img", transform());
    animator = AnimatorOf(FindChild("Group", transform()));
}

void DialogueSkeletonUI::OpenPopupMenu() {
    PopupMenuBase::OpenPopupMenu();
    // A rewind still pending from the last closing would call ClosePopupMenu on the popup just
    // opened.
    StopAllCoroutines();
    PlayForward(animator.Get(), kSkeletonState);
}

void DialogueSkeletonUI::SetSkeleton(const std::optional<std::string>& skeletonName) {
    if (skeletonName == currentSkeletonName) return;
    currentSkeletonName = skeletonName;
    Motor::Transform* holder = skeletonTransform.Get();
    if (holder == nullptr) return;
    // The children are collected first, so the destroying loop does not index a list that Destroy
    // may be changing.
    std::vector<Motor::GameObject*> children;
    for (int i = 0; i < holder->childCount(); ++i)
        children.push_back(holder->GetChild(i)->gameObject());
    for (Motor::GameObject* child : children)
        Motor::Object::Destroy(child);
    // The old art has already been handed to Destroy here, so an absent or empty name leaves the
    // holder bare.
    if (!skeletonName || skeletonName->empty() || !UIManager::Verify()) return;
    Motor::GameObject* art = UIManager::Instance()->GetSkeleton(*skeletonName, holder);
    if (art == nullptr) return; // logged by the UI manager; the line shows without art
    if (auto* scale = holder->gameObject()->GetComponent<UISkeletonScale>())
        scale->AdjustSkeleton(art->transform());
}

void DialogueSkeletonUI::CloseWithAnimation() {
    if (Motor::Animator* a = animator.Get()) {
        a->SetFloat("Speed", -1.0f);
        a->Play(kSkeletonState);
    }
    if (!StartCoroutine(CloseWhenRewound())) ClosePopupMenu(); // a hidden popup has nothing to rewind
}

Motor::Routine DialogueSkeletonUI::CloseWhenRewound() {
    // At speed -1 the normalized time falls towards 0. The wait comes before the check, so the
    // time is first read a frame after Play. At 60 frames a second the limit amounts to ten
    // seconds.
    for (int frame = 0; frame < kMaxRewindFrames; ++frame) {
        co_await Motor::WaitForNextFrame{};
        Motor::Animator* a = animator.Get();
        if (a == nullptr || a->normalizedTime() <= 0.0f) break;
    }
    ClosePopupMenu();
}

// ---- the dialogue ----

void DialogueUI::Register(HudScreenFactories& factories) {
    factories.Register({{&SceneScreens::DialogueUI, [](const HudScreenLoad& load) -> Motor::Component* {
                             DialogueUI* popup = HudScreenFactories::Load<DialogueUI>(load);
                             if (popup == nullptr) return nullptr;
                             // The character art stays under the HUD's canvas.
                             if (load.scene != nullptr) popup->SkeletonUnderCanvas = load.scene->HUD();
                             return popup;
                         }}});
}

void DialogueUI::Awake() {
    PopupMenuBase::Awake();
    speakerAttachTransform = FindChild("Hero_Img_Attach", transform());
    speakerNameLabel = FindLabel("Text_Name", transform());
    dialogueLabel = FindLabel("Text_Dialogue", transform());
    animator = AnimatorOf(FindChild("Group", transform()));
    if (Button* blank = FindButton("blankButton", transform()))
        blank->SetAction([this](void*, EventArgs<>&) { OnTap(); });
    if (UIManager::Verify()) {
        // The art becomes a sibling of this popup, not a child, so it has to be opened and closed
        // by calls of its own.
        Motor::Transform* parent = transform()->parent();
        skeletonUI = UIManager::Instance()->LoadPopupUI<DialogueSkeletonUI>(DialogueSkeletonUI::AssetPath,
                                                                            parent, true);
    }
}

void DialogueUI::OpenPopupMenu() {
    PopupMenuBase::OpenPopupMenu();
    PlayForward(animator.Get(), kDialogueState);
    if (DialogueSkeletonUI* art = skeletonUI.Get()) {
        art->OpenPopupMenu();
        if (UICanvasObject* under = SkeletonUnderCanvas.Get()) art->SetUnderSortingOrder(under->UICanvas());
    }
}

void DialogueUI::SetDialogue(const std::shared_ptr<const Model::Dialogue>& value) {
    dialogue = value;
    currentStep = 0;
    // Cleared before the check for lines, because CloseWithAnimation returns at once while it is
    // set. Stopping the coroutines ends this popup's close for the previous dialogue, which would
    // otherwise shut it on the new one.
    isCloseAnimation = false;
    StopAllCoroutines();
    if (!dialogue || dialogue->LineCount() == 0) {
        // Nothing to say: close instead of waiting for a tap on an empty line.
        LogAssist::Warning("DialogueUI: a dialogue without lines closes at once");
        CloseWithAnimation();
        return;
    }
    RefreshStep();
}

void DialogueUI::RefreshStep() {
    if (!dialogue) return;
    // Where Line gives nothing, both labels are blanked and the art is cleared, so nothing of the
    // previous line stays.
    auto line = dialogue->Line(static_cast<std::size_t>(currentStep));
    if (Label* name = speakerNameLabel.Get()) name->SetLabel(line ? line->Name() : std::string());
    if (Label* text = dialogueLabel.Get()) text->SetLabel(line ? line->Desc() : std::string());
    if (DialogueSkeletonUI* art = skeletonUI.Get())
        art->SetSkeleton(line ? line->Character().ToOptional() : std::optional<std::string>());
}

void DialogueUI::OnTap() {
    // With three lines the steps are 0, 1 and 2: the third tap makes it 3, which is not below 3,
    // and closing starts. Taps after that still count up but draw nothing.
    currentStep += 1;
    if (dialogue && static_cast<std::size_t>(currentStep) < dialogue->LineCount()) {
        RefreshStep();
        return;
    }
    if (!isCloseAnimation) CloseWithAnimation();
}

void DialogueUI::CloseWithAnimation() {
    if (isCloseAnimation) return;
    isCloseAnimation = true;
    if (DialogueSkeletonUI* art = skeletonUI.Get()) art->CloseWithAnimation();
    if (Motor::Animator* a = animator.Get()) {
        a->SetFloat("Speed", -1.0f);
        a->Play(kDialogueState);
    }
    if (!StartCoroutine(CloseWhenRewound())) {
        // A hidden popup has nothing to rewind.
        ClosePopupMenu();
        isCloseAnimation = false;
    }
}

Motor::Routine DialogueUI::CloseWhenRewound() {
    for (int frame = 0; frame < kMaxRewindFrames; ++frame) {
        co_await Motor::WaitForNextFrame{};
        Motor::Animator* a = animator.Get();
        if (a == nullptr || a->normalizedTime() <= 0.0f) break;
    }
    ClosePopupMenu();
    // Cleared only once the popup is shut, so Closing() stays true through the rewind.
    isCloseAnimation = false;
}

} // namespace Tarnwick::Skarvo::Client
