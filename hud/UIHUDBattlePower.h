#pragma once

// The battle-power figure of the HUD and its celebration: after a refresh the figure keeps its value for a
// second, rolls through random values up to the new total and settles on it 1.85 seconds after the refresh;
// a rise also plays the banner clip "BattlePoint_Banner" with the amount gained as a flying text. While a
// full-screen popup hides the HUD, the same celebration plays as a separate banner
// (UIToastMessageIncleaseBattlePower). Every number has thousands separators. Main thread only.

#include <cstdint>
#include <random>

#include "app/animation/AnimationAssist.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/BaseTimer.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

class UIManager;

// The trigger of the banner clip and the notice of its end, shared by the HUD figure and the banner.
class UIIncleaseBattlePowerAnimationHelper : public UIMonoObject {
public:
    static constexpr const char* ClipName = "BattlePoint_Banner";
    static constexpr const char* Trigger = "Reset";

    UIIncleaseBattlePowerAnimationHelper() = default;
    UIIncleaseBattlePowerAnimationHelper(const UIIncleaseBattlePowerAnimationHelper& other)
        : UIMonoObject(other) {}

    void Awake() override;
    // Sets the trigger "Reset" on the node's animator; nothing without a live animator.
    void Play();
    void SetDirectionEndEvent(EventHandler<>::Handler handler) {
        IncleaseDirectionEndHandler = std::move(handler);
    }
    // The clip's end: raises the end handler (when set) with this object as sender.
    void OnIncleaseDirectionEnd();

    AnimationAssist* Assist() const { return animationAssist.Get(); }
    EventHandler<>::Handler IncleaseDirectionEndHandler;
    EventArgs<> IncleaseDirectionEndArgs;

private:
    UICache<AnimationAssist> animationAssist;
};

// The amount gained, on "Text_Group/Text_Num"; hidden until played.
class UIIncleaseBattlePowerMessage : public UIMonoObject {
public:
    UIIncleaseBattlePowerMessage() = default;
    UIIncleaseBattlePowerMessage(const UIIncleaseBattlePowerMessage& other) : UIMonoObject(other) {}

    void Awake() override;
    void Play(int32_t increase);
    Label* Message() const { return message.Get(); }

private:
    UICache<Label> message;
};

// The HUD's figure on "Feame_BattlePoint": the label "Text_BattlePoint" and the flying text
// "FlyingText_Group/FlyingText".
class UIHUDBattlePower : public UIMonoObject {
public:
    static constexpr float RollStart = 1.0f;
    static constexpr float RollEnd = 1.85f;
    // How often the figure is compared with the player's battle power.
    static constexpr float WatchPeriod = 0.25f;

    UIHUDBattlePower() = default;
    UIHUDBattlePower(const UIHUDBattlePower& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    // Takes the player's battle power now as the value to settle on and restarts the roll.
    void UpdateBattlePower();
    void UpdateBattlePower(int32_t next);
    // The amount gained: the banner clip, the flying text and the scene's message, each when present.
    void PlayIncleaseDirection(int32_t increase);
    // The clip's end: hides the flying text and the message.
    void OnIncleaseDirecionEnd();

    Label* BattlePower() const { return battlePower.Get(); }
    Label* FlyingMessage() const { return flyingMessage.Get(); }
    Motor::GameObject* FlyingTextGroup() const { return flyingTextGroup.Get(); }
    UIIncleaseBattlePowerMessage* IncleaseMessage() const { return incleaseMessage.Get(); }
    UIIncleaseBattlePowerAnimationHelper* AnimationHelper() const { return animationHelper.Get(); }
    int32_t CurrentBattlePower() const { return currentBattlePower; }
    int32_t NextBattlePower() const { return nextBattlePower; }
    const BaseTimer& IncleaseDirectionTimer() const { return incleaseDirectionTimer; }

private:
    void Show(int32_t value);

    UICache<Label> battlePower;
    UICache<Motor::GameObject> flyingTextGroup;
    UICache<Label> flyingMessage;
    UICache<UIIncleaseBattlePowerMessage> incleaseMessage;
    UICache<UIIncleaseBattlePowerAnimationHelper> animationHelper;
    int32_t currentBattlePower = 0;
    int32_t nextBattlePower = 0;
    // The player's battle power as last read, so that a change of it is seen once.
    int32_t watchedBattlePower = 0;
    BaseTimer incleaseDirectionTimer;
    BaseTimer watchTimer;
    std::minstd_rand random{std::random_device{}()};
};

// The stand-alone banner "UI_Prefabs/Common/BattlePoint_Banner", played while the HUD is hidden.
class UIToastMessageIncleaseBattlePower : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/BattlePoint_Banner";

    UIToastMessageIncleaseBattlePower() = default;
    UIToastMessageIncleaseBattlePower(const UIToastMessageIncleaseBattlePower& other) : UIMonoObject(other) {}

    // Loads the banner under the UI manager's default parent; null when the asset does not load.
    static UIToastMessageIncleaseBattlePower* Create(UIManager& ui);

    void Awake() override;
    void PlayIncleaseDirection(int32_t increase);
    void OnIncleaseDirecionEnd();

    UIIncleaseBattlePowerMessage* IncleaseMessage() const { return incleaseMessage.Get(); }
    UIIncleaseBattlePowerAnimationHelper* AnimationHelper() const { return animationHelper.Get(); }

private:
    UICache<UIIncleaseBattlePowerMessage> incleaseMessage;
    UICache<UIIncleaseBattlePowerAnimationHelper> animationHelper;
};

} // namespace Tarnwick::Skarvo::Client
