#pragma once

// One battle report: victory or defeat, the owner's side and the other side, resources carried off,
// captured heroes, the target's health and bleeding time, the owner's dragon spirit, the replay, and the
// shares to the world chat (the share item or its gold, after a confirmation) and the alliance chat.
// A side without a known group (an unknown opponent, a throne guard without its row) is drawn as unknown
// ("???") rather than read. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "social/mail/AbstractMailUI.h"
#include "social/reports/BattleReportInformation.h"

namespace Tarnwick::Skarvo::Model::Mails {
class BattleReport;
class BattleUserGroup;
} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Client {

class UIPVPBattleReportPopupMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_Report";
    using GroupPtr = std::shared_ptr<Model::Mails::BattleUserGroup>;

    UIPVPBattleReportPopupMenu() = default;
    UIPVPBattleReportPopupMenu(const UIPVPBattleReportPopupMenu& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void Update() override;
    void ShowBattleReport(const Model::Mails::BattleReport& report);
    // Victory or defeat, the sides, the title images and the share buttons; true when the owner's side
    // attacked.
    bool SetBattleResult(const Model::Mails::BattleReport& report, int32_t& reportOwner);
    void SetAllyInformation(const std::shared_ptr<PVPBattleInformationFactor>& factor, bool isOffense);
    void SetOpponentInformation(const std::shared_ptr<PVPBattleInformationFactor>& factor, bool isOffense);
    void SetMineTakeResourceCount(int32_t food, int32_t iron, int32_t wood, int32_t mana);
    void SetTotalTakeResourceCount(int32_t food, int32_t iron, int32_t wood, int32_t mana);
    void SetButtons(bool isLeftRed);
    void HideLeftButton();
    void HideRightButton();
    void OnClickReplay();
    void TryWorldSharing();
    void OnShareWorld();
    void OnShareAlliance();
    // The power gap of two sides: one at most the other divided by `ratio`.
    static bool HasPowerGap(int32_t attackerPower, int32_t defenderPower, int32_t ratio);

    std::function<void(const MailPtr& mail, const GroupPtr& group)> DetailOpen;
    const GroupPtr& Ally() const { return ally; }
    const GroupPtr& Opponent() const { return opponent; }
    int64_t BattleID() const { return battleID; }

private:
    void RefreshBleedingLabel();
    Motor::GameObject* Node(const UICache<Motor::Transform>& node) const;

    UICache<Motor::Transform> victoryTitle, defeatTitle, spiritMaximumTransform, resourceInformationTransform,
        leftRedButton, leftBlueButton, rightBlueButton, rightRedButton, worldShareButton, allianceShareButton,
        captivesParentTransform, captivesTransform, targetHPTransform, lordBleedingHPTransform, replayButton,
        groupText;
    UICache<UIPVPBattleReportInformation> allyInformation, opponentInformation;
    UICache<UIPVPTakeResorce> takeFoodInformation, takeWoodInformation, takeIronInformation,
        takeManaInformation;
    UICache<Label> spiritCountLabel, targetHPTitleLabel, targetHPLabel, lordBleedingHPLabel;
    GroupPtr ally, opponent;
    int64_t battleID = 0;
    DateTime bleedingEndTime;
    bool bleeding = false;
};

} // namespace Tarnwick::Skarvo::Client
