#pragma once

// The overlay of the battle replay: the camps' names over the power gauge (the defender's share of all
// troops), the time since the battle began (model clock, real time: it does not run faster at x2 or x4), the
// hero panels of both camps, the battle banner, and the controls: back, speed x1/x2/x4 (the engine's
// game-time scale), replay from the start, the situation board and the skill card switch. Leaving through
// back or replay resets the time scale to 1 and saves the options.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/BattleReplayPreferences.h"
#include "battle/UIParticipants.h"
#include "core/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "model/world/BattleLog.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class Label;
class Slider;
class Toggle;
class UIBattleStateToastMessage;

class UIBattleReplay : public UICanvasObject {
public:
    static constexpr std::string_view Path = "UI_Prefabs/Replay/Battle_Replay";
    static constexpr std::string_view IncleaseColor = "#4daa15ff";

    struct EventStore {
        std::function<void()> CallSituationBoard;
    };
    enum class ReplaySpeedType { x1 = 0, x2 = 1, x4 = 2 };
    static constexpr float playSpeedX1 = 1, playSpeedX2 = 2, playSpeedX4 = 4;

    // Opens the hero screens' skill tooltip for a tapped hero (family id, skill, the item to place it at);
    // set by the hero screens. Without it a tap shows nothing.
    using SkillTooltipOpener =
        std::function<void(int32_t familyID, const SkillPtr& skill, Motor::Transform* at)>;
    static SkillTooltipOpener& TooltipOpener();
    // Closes the tooltip that TooltipOpener opened; set with it.
    static std::function<void()>& TooltipCloser();

    DateTime StartTime;
    ReplaySpeedType CurrentReplaySpeed = ReplaySpeedType::x1;
    Motor::Ref<Slider> BattlePowerRateGauge;
    Motor::Ref<Label> PlaySpeedLabel;
    Motor::Ref<Label> TimeLabel;
    Motor::Ref<Label> OffenseCampNameLabel, OffenseCampUserNameLabel;
    Motor::Ref<Label> DefenseCampNameLabel, DefenseCampUserNameLabel;
    Motor::Ref<UIBattleStateToastMessage> BattleStateToastMessage;
    Motor::Ref<UIParticipants> OffenseCampHeroList, DefenseCampHeroList;
    Motor::Ref<Toggle> SkillCardToggle;
    bool IsBatlePlay = false;
    std::unique_ptr<EventStore> EventStoreHandle;
    float powerRate = 0;
    std::unique_ptr<BattleReplayPreferences> Preference;
    bool tooltipOpen = false;

    bool IsActiveSkillDirection() const { return Preference ? Preference->IsActiveSkillDirection : true; }

    void Awake() override;
    void LateUpdate() override;

    void SetOffenseCampName(const std::string& guildName, const std::string& userName);
    void SetDefenseCampName(const std::string& guildName, const std::string& userName);
    void InsertOffenseParticipantHeroItem(const Model::World::BattleLog::Participant& participant,
                                          bool isHunt);
    void InsertDefenseParticipantHeroItem(const Model::World::BattleLog::Participant& participant,
                                          bool isHunt);
    void SetBattlePowerGauge(int32_t offenseCampBattlePower, int32_t defenseCampBattlePower);
    void JoinUserMessage(const std::string& userName);
    Motor::Routine BattleStart();
    Motor::Routine PlayHeroSkill(HeroArrivalPtr hero, SkillPtr skill, float skillCastTime);
    void BattleEnd(bool isVictory);

    void RetrunPrevScene();
    void OnClickChangePlaySpeed();
    void ChangeSpeed();
    void UpdateSpeed();
    void OnClickReplay();
    void OnClickSitualtionBoard();
    void OnSkillCardToggle(bool isOn);
    void ClickSkillInformaion(void* sender, HeroSkillArgs& args);
    void Clear();

    static std::string SpeedName(ReplaySpeedType speed);
};

} // namespace Tarnwick::Skarvo::Client
