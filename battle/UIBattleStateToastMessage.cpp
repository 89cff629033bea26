/*
 * Shows and hides the battle banner by pairing the object's active flag with the Open and Close
 * triggers of its animation. Awake leaves it inactive; one entry point opens it for good, the
 * other is a routine that waits and can close it again through HideBattleStateMessage.
 */
#include "battle/UIBattleStateToastMessage.h"

#include "app/animation/AnimationAssist.h"
#include "engine/GameObject.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

void UIBattleStateToastMessage::Awake() {
    UIMonoObject::Awake();
    animator = gameObject()->GetOrAddComponent<AnimationAssist>();
    if (AnimationAssist* a = animator.Get()) a->SetTrigger("Close");
    label = FindLabel("Text", transform());
    gameObject()->SetActive(false);
}

void UIBattleStateToastMessage::ShowBattleStateMessage(const std::string& message) {
    if (Label* text = label.Get()) text->SetLabel(message);
    gameObject()->SetActive(true);
    if (AnimationAssist* a = animator.Get()) a->SetTrigger("Open");
}

Motor::Routine UIBattleStateToastMessage::PlayBattleStateMessage(std::string message, bool isAutoClose) {
    Label* text = label.Get();
    // Without a label nothing is opened and nothing is waited for, so a caller awaiting this goes
    // straight on.
    if (text == nullptr) co_return;
    text->SetLabel(message);
    gameObject()->SetActive(true);
    if (AnimationAssist* a = animator.Get()) a->SetTrigger("Open");
    co_await Motor::WaitForSeconds(DesplayDelayTime);
    if (isAutoClose) co_await HideBattleStateMessage();
}

Motor::Routine UIBattleStateToastMessage::HideBattleStateMessage() {
    if (AnimationAssist* a = animator.Get()) a->SetTrigger("Close");
    // One frame passes between the trigger and the deactivation, so the object is still active
    // when Close is set off.
    co_await Motor::WaitForNextFrame{};
    gameObject()->SetActive(false);
}

} // namespace Tarnwick::Skarvo::Client
