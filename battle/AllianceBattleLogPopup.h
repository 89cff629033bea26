#pragma once

// The alliance's recent battles, newest first: whether the alliance attacked or defended, whether it won,
// the member who fought, the opponent and how long ago. A row's button fetches the battle's log and starts
// its replay while the battle is not older than the replay expiry; every opening asks the server for the
// logs the client does not hold yet. Other features open it by name (AllianceBattleLogScreen).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "hud/ScreenOpeners.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBattleLog;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;

struct AllianceBattleLogData {
    AllianceBattleLogData() = default;
    explicit AllianceBattleLogData(const Model::AllianceBattleLog& log);

    int64_t BattleID = 0;
    bool IsAttacker = false;
    bool IsWinner = false;
    std::string HostUserName;
    std::string VictimAllianceName;
    std::string VictimUserName;
    DateTime BattleEndTime;
};
using AllianceBattleLogDataPtr = std::shared_ptr<AllianceBattleLogData>;

class AllianceBattleLogItem : public ListItem<AllianceBattleLogDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Battle_Log_Item";
    AllianceBattleLogItem() = default;
    AllianceBattleLogItem(const AllianceBattleLogItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceBattleLogDataPtr& data) override;

    void SetAttack(bool isAttack);
    void SetWin(bool isWin);
    void SetAllyName(const std::string& allianceShortName, const std::string& userName);
    void SetEnemyName(const std::string& allianceShortName, const std::string& userName);
    void SetTime(DateTime time);
    // Refuses an expired battle (BattleReplayExpired), else fetches its log and starts the replay.
    void OnClickReplay();

    // "[tag]name", or the name alone without a tag.
    static std::string NameWithTag(const std::string& shortName, const std::string& userName);

    Label* AllyName() const { return allyNameLabel.Get(); }
    Label* EnemyName() const { return enemyNameLabel.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }
    Button* ReplayButton() const { return replayButton.Get(); }

private:
    bool found = false;
    UICache<Motor::Transform> winIcon, loseIcon, attackIcon, attackedIcon;
    UICache<Label> allyNameLabel, enemyNameLabel, timeLabel;
    UICache<Button> replayButton;
};

using AllianceBattleLogScroll = LoopScrollRect<AllianceBattleLogDataPtr>;

class AllianceBattleLogPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Battle_Log";
    AllianceBattleLogPopup() = default;
    AllianceBattleLogPopup(const AllianceBattleLogPopup& other) : FullPopupBase(other) {}

    // Registers the opener of AllianceBattleLogScreen: one popup kept under the current scene's popup layer.
    static void Register(ScreenOpeners& openers);

    void Awake() override;
    // Opens, then asks for new logs and rebuilds the rows when they come.
    void OpenPopupMenu() override;
    void UpdateMailList();
    void UpdateItemList();

    const std::shared_ptr<std::vector<AllianceBattleLogDataPtr>>& Logs() const { return logs; }

private:
    UICache<AllianceBattleLogScroll> scroll;
    std::shared_ptr<std::vector<AllianceBattleLogDataPtr>> logs =
        std::make_shared<std::vector<AllianceBattleLogDataPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
