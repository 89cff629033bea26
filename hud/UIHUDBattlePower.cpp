/*
 * Turns the player's total battle power into a rolling HUD figure and an increase effect, and
 * detects rises for whoever installs the detector's handler. The figure and the effect run
 * separately: LateUpdate polls the total and rolls the figure toward it, while
 * PlayIncleaseDirection only shows the increase it is given. The effect is started by an animator
 * trigger and cleaned up when the clip's end event comes back through the animation helper. The
 * HUD widget and the banner share that helper and the message type, but place the helper on
 * different objects.
 */
#include "hud/UIHUDBattlePower.h"

#include <limits>

#include "app/assets/AssetAssist.h"
#include "hud/BattlePowerUpdateEvent.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The battle power as the figures hold it: the 64-bit total clamped to 32 bits.
int32_t CurrentTotalPower() {
    Model::User* user = UIBaseHUD::CurrentUser();
    // No player reads as 0, so a caller that must tell "logged out" from "no power" has to check
    // CurrentUser itself, as the detector does.
    if (user == nullptr) return 0;
    const int64_t total = user->TotalPower();
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// ---- detector ----

void BattlePowerUpdateEvent::UpdateExpire() {
    // Without a player the baseline stays as it is. Passing the 0 on would make it the baseline,
    // and the next reading would count the whole total as an increase.
    if (UIBaseHUD::CurrentUser() == nullptr) return;
    UpdateExpire(CurrentTotalPower());
}

// Compares with the last reading and raises the handler on a rise only. From 1000, a reading of
// 1200 stores 200 and raises; 900 then stores -300 silently; 1000 after that raises with 100,
// since a fall moves the baseline too.
void BattlePowerUpdateEvent::UpdateExpire(int32_t now) {
    incleaseBattlePower = static_cast<int32_t>(static_cast<int64_t>(now) - orginBattlePower);
    if (now == orginBattlePower) return;
    // Moved before the handler runs, so a handler that calls back in with the same total finds no
    // change.
    orginBattlePower = now;
    if (incleaseBattlePower > 0 && handler) handler(this, EventArgs<>::Empty);
}

// ---- animation helper ----

void UIIncleaseBattlePowerAnimationHelper::Awake() {
    UIMonoObject::Awake();
    animationAssist = gameObject()->GetOrAddComponent<AnimationAssist>();
    // The callback captures a Ref and tests it, because the clip can end after this component is
    // gone.
    Motor::Ref<UIIncleaseBattlePowerAnimationHelper> self(this);
    animationAssist->RegisterEndEvent(ClipName, [self] {
        if (self) self->OnIncleaseDirectionEnd();
    });
}

void UIIncleaseBattlePowerAnimationHelper::Play() {
    if (AnimationAssist* assist = animationAssist.Get()) assist->SetTrigger(Trigger);
}

void UIIncleaseBattlePowerAnimationHelper::OnIncleaseDirectionEnd() {
    if (IncleaseDirectionEndHandler) IncleaseDirectionEndHandler(this, IncleaseDirectionEndArgs);
}

// ---- message ----

void UIIncleaseBattlePowerMessage::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* group = FindChild("Text_Group", transform()))
        message = FindLabel("Text_Num", group);
    gameObject()->SetActive(false);
}

void UIIncleaseBattlePowerMessage::Play(int32_t increase) {
    // Awake leaves the object inactive, so it has to be activated for the text to be seen.
    gameObject()->SetActive(true);
    if (Label* label = message.Get()) label->SetLabel(UITextExtension::AsCommaString(increase));
}

// ---- HUD figure ----

void UIHUDBattlePower::Awake() {
    UIMonoObject::Awake();
    // A stopped timer means no roll: LateUpdate leaves the figure alone until UpdateBattlePower
    // starts it.
    incleaseDirectionTimer.Stop();
    animationHelper = gameObject()->GetOrAddComponent<UIIncleaseBattlePowerAnimationHelper>();
    if (Motor::Transform* group = FindChild("FlyingText_Group", transform())) {
        flyingTextGroup = group->gameObject();
        flyingMessage = FindLabel("FlyingText", group);
        if (Label* label = flyingMessage.Get()) label->gameObject()->SetActive(false);
        group->gameObject()->SetActive(false);
    }
    // Looked up by name through AssetAssist, not under this transform. When it isn't found, the
    // effect plays without the message.
    if (Motor::Transform* message = AssetAssist::FindObject("BattlePoint_Message"))
        incleaseMessage = message->gameObject()->GetOrAddComponent<UIIncleaseBattlePowerMessage>();
    battlePower = FindLabel("Text_BattlePoint", transform());
    Motor::Ref<UIHUDBattlePower> self(this);
    animationHelper->SetDirectionEndEvent([self](void*, EventArgs<>&) {
        if (self) self->OnIncleaseDirecionEnd();
    });
    // All three values start equal, so opening the HUD shows the total at once and the first poll
    // starts no roll.
    currentBattlePower = nextBattlePower = watchedBattlePower = CurrentTotalPower();
    Show(currentBattlePower);
}

void UIHUDBattlePower::UpdateBattlePower() {
    // Recorded before the roll starts; otherwise the next poll would see the same change again and
    // restart the roll.
    watchedBattlePower = CurrentTotalPower();
    UpdateBattlePower(watchedBattlePower);
}

void UIHUDBattlePower::UpdateBattlePower(int32_t next) {
    nextBattlePower = next;
    // Restarts the timing even in mid-roll. currentBattlePower still holds the last settled
    // figure, so the new roll spans from there to the newest target.
    incleaseDirectionTimer.Stop();
    incleaseDirectionTimer.Play();
}

void UIHUDBattlePower::LateUpdate() {
    // Every HUD reads the one figure the player's model holds, whichever change moved it (a march's troops,
    // a hero's return) and whether or not the change told the HUD: a figure that moved starts its roll.
    // Read a few times a second: the sum walks every building, research, hero and march.
    if (!watchTimer.IsPlaying() || watchTimer.IsExpire(WatchPeriod)) {
        watchTimer.Stop();
        watchTimer.Play();
        if (const int32_t now = CurrentTotalPower(); now != watchedBattlePower) {
            watchedBattlePower = now;
            UpdateBattlePower(now);
        }
    }
    if (!incleaseDirectionTimer.IsPlaying()) return;
    // Tested before the roll branch, so the last thing written is the exact target and not a
    // random value.
    if (incleaseDirectionTimer.IsExpire(RollEnd)) {
        incleaseDirectionTimer.Stop();
        currentBattlePower = nextBattlePower;
        Show(currentBattlePower);
    } else if (incleaseDirectionTimer.RunTime() >= RollStart && battlePower.Get() != nullptr) {
        // Between the two values, the upper one never drawn (unless both are equal).
        const int32_t low = std::min(currentBattlePower, nextBattlePower);
        const int32_t high = std::max(currentBattlePower, nextBattlePower);
        int32_t value = low;
        // Equal values skip the draw, whose upper bound would otherwise be -1, below its lower
        // bound. For 100 to 105 the draw is 0 to 4, giving 100 to 104.
        if (high > low) {
            std::uniform_int_distribution<int64_t> draw(0, static_cast<int64_t>(high) - low - 1);
            value = static_cast<int32_t>(low + draw(random));
            // A fall shifts the range up by one: 105 to 100 gives 101 to 105. In both directions
            // the target itself appears only when the roll settles.
            if (currentBattlePower > nextBattlePower)
                value = static_cast<int32_t>(value + 1); // (next, current]
        }
        Show(value);
    }
}

void UIHUDBattlePower::PlayIncleaseDirection(int32_t increase) {
    if (UIIncleaseBattlePowerAnimationHelper* helper = animationHelper.Get()) helper->Play();
    if (Motor::GameObject* group = flyingTextGroup.Get()) {
        if (Label* label = flyingMessage.Get()) {
            label->gameObject()->SetActive(true);
            label->SetLabel(UITextExtension::AsCommaString(increase));
        }
        group->SetActive(true);
    }
    if (UIIncleaseBattlePowerMessage* message = incleaseMessage.Get()) message->Play(increase);
}

// Undoes what PlayIncleaseDirection made visible, ready for the next increase; the rolling figure
// is not touched.
void UIHUDBattlePower::OnIncleaseDirecionEnd() {
    if (Label* label = flyingMessage.Get()) label->gameObject()->SetActive(false);
    if (Motor::GameObject* group = flyingTextGroup.Get()) group->SetActive(false);
    if (UIIncleaseBattlePowerMessage* message = incleaseMessage.Get())
        message->gameObject()->SetActive(false);
}

void UIHUDBattlePower::Show(int32_t value) {
    if (Label* label = battlePower.Get()) label->SetLabel(UITextExtension::AsCommaString(value));
}

// ---- banner ----

UIToastMessageIncleaseBattlePower* UIToastMessageIncleaseBattlePower::Create(UIManager& ui) {
    return ui.LoadUI<UIToastMessageIncleaseBattlePower>(AssetPath);
}

void UIToastMessageIncleaseBattlePower::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* message = FindChild("BattlePoint_Message", transform());
    // Without the message node both references stay empty, and playing the banner does nothing.
    if (message == nullptr) return;
    incleaseMessage = message->gameObject()->GetOrAddComponent<UIIncleaseBattlePowerMessage>();
    // The helper sits on the message's own object here, whereas the HUD widget keeps it on itself.
    animationHelper = message->gameObject()->GetOrAddComponent<UIIncleaseBattlePowerAnimationHelper>();
    Motor::Ref<UIToastMessageIncleaseBattlePower> self(this);
    animationHelper->SetDirectionEndEvent([self](void*, EventArgs<>&) {
        if (self) self->OnIncleaseDirecionEnd();
    });
}

void UIToastMessageIncleaseBattlePower::PlayIncleaseDirection(int32_t increase) {
    // The message is shown first: its animator, hidden until then, takes no trigger.
    if (UIIncleaseBattlePowerMessage* message = incleaseMessage.Get()) message->Play(increase);
    if (UIIncleaseBattlePowerAnimationHelper* helper = animationHelper.Get()) helper->Play();
}

void UIToastMessageIncleaseBattlePower::OnIncleaseDirecionEnd() {
    if (UIIncleaseBattlePowerMessage* message = incleaseMessage.Get())
        message->gameObject()->SetActive(false);
}

} // namespace Tarnwick::Skarvo::Client
