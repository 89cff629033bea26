#pragma once

// The banner across the replay HUD that announces the battle's state: the start and each joining player
// (shown for DesplayDelayTime game seconds, then closed) and the result (left open). Several auto-closing
// runs may overlap; each sets its text when it starts and closes the banner when its own time is over.

#include <string>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class Label;

class UIBattleStateToastMessage : public UIMonoObject {
public:
    static constexpr float DesplayDelayTime = 1.25f;

    void Awake() override;

    void ShowBattleStateMessage(const std::string& message);
    Motor::Routine PlayBattleStateMessage(std::string message, bool isAutoClose);
    Motor::Routine HideBattleStateMessage();

    Label* BattleStateMessage() const { return label.Get(); }
    AnimationAssist* Animation() const { return animator.Get(); }

private:
    Motor::Ref<AnimationAssist> animator;
    Motor::Ref<Label> label;
};

} // namespace Tarnwick::Skarvo::Client
