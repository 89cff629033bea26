#pragma once

// The competition screens the event screen opens and wires: the overview of a competition with its phases
// (CompetitionPopup), one phase with its score rules (CompetitionPhasePopup), the description block both
// share with the reward screen (CompetitionDescriptionSetter: title, rank, points, the own band's reward),
// the ranking rewards by band (CompetitionRewardPopup) and the names of the previous rankers
// (CompetitionRankingPopup). None opens another screen: every button calls an action the event screen
// gave. Ranks are the 1-based ranks of the controller's rank requests, 0 when not ranked. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Subscription.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Competition;
class CompetitionCondition;
class CompetitionPhase;
class CompetitionRankingReward;
class CompetitionStatus;
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Label;
class Image;

using CompetitionStatusPtr = std::shared_ptr<Model::CompetitionStatus>;
using RankingRewardList = std::vector<std::shared_ptr<const Model::CompetitionRankingReward>>;

// The band of ranking rewards that holds a rank: the last band whose MinRank is at most the rank; none for
// rank 0 or a rank above no band.
std::shared_ptr<const Model::CompetitionRankingReward> BandOfRank(const RankingRewardList& bands,
                                                                  std::int32_t rank);

// One reward slot: the item with its count in the slot's icon.
class CompetitionRewardItemBinder : public UIMonoObject, public ITooltipContent {
public:
    CompetitionRewardItemBinder() = default;
    CompetitionRewardItemBinder(const CompetitionRewardItemBinder& other) : UIMonoObject(other) {}

    void Awake() override;
    void Bind(const std::shared_ptr<const Model::Item>& item, std::int32_t count);

    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override;
    std::int32_t GetID() override;
    const std::shared_ptr<const Model::Item>& BoundItem() const { return item; }

private:
    UICache<CommonIcon> commonIcon;
    std::shared_ptr<const Model::Item> item;
};

// The description block: title, the player's rank and points, and the items of the band the rank earns.
class CompetitionDescriptionSetter : public UIMonoObject {
public:
    static constexpr int SlotCount = 4;

    CompetitionDescriptionSetter() = default;
    CompetitionDescriptionSetter(const CompetitionDescriptionSetter& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetupCompetition(const std::shared_ptr<const Model::Competition>& competition, std::int32_t rank);
    void SetupPhase(const std::shared_ptr<const Model::Competition>& competition, std::int32_t phaseIndex,
                    std::int32_t rank);
    void Setup(const std::shared_ptr<const Model::Competition>& competition, std::int32_t rank);

    std::int32_t Rank() const { return rank; }
    const std::vector<CompetitionRewardItemBinder*>& RewardItems() const { return rewardItems; }

private:
    void Find();
    void SetRewards();

    bool found = false;
    std::shared_ptr<const Model::Competition> competition;
    std::int32_t rank = 0;
    RankingRewardList rewardList;
    UICache<Label> titleLabel;
    UICache<Label> rankLabel;
    UICache<Label> pointLabel;
    UICache<Label> noRewardableLabel;
    std::vector<CompetitionRewardItemBinder*> rewardItems;
};

struct CompetitionPhaseListData {
    std::shared_ptr<const Model::CompetitionPhase> Phase;
    CompetitionStatusPtr Status;
    std::function<void()> OpenPhasePopup;
    std::function<void()> OpenPrevRankingPopup;
};

// One phase row of the overview: its points, the rank while it runs, its countdown, and the button to its
// previous rankers once it has ended.
class CompetitionPhaseListItem : public UIMonoObject {
public:
    CompetitionPhaseListItem() = default;
    CompetitionPhaseListItem(const CompetitionPhaseListItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    void Setup(CompetitionPhaseListData data);
    bool IsActived() const;

    CompetitionPhaseListData Data;

private:
    UICache<Motor::GameObject> unselectedTransform;
    UICache<Motor::GameObject> selectedTransform;
    UICache<Label> titleLabel;
    UICache<Label> pointLabel;
    UICache<Motor::GameObject> rankTextTransform;
    UICache<Label> rankLabel;
    UICache<Motor::GameObject> timerIcon;
    UICache<Label> timeSubffixLabel;
    UICache<Label> timeLabel;
    UICache<Button> button;
};

// The overview of one competition.
class CompetitionPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Event_Total";
    static constexpr const char* ListItemPath = "UI_Prefabs/Event/EventTotal_List_Item";
    using PhaseAction = std::function<void(std::int32_t phaseIndex)>;

    CompetitionPopup() = default;
    CompetitionPopup(const CompetitionPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Setup(CompetitionStatusPtr status, std::function<void()> openRankingReward, PhaseAction openPhase,
               std::function<void()> openPrevCompetitionRanking, PhaseAction openPrevPhaseRanking);

    const std::vector<Motor::Ref<CompetitionPhaseListItem>>& PhaseItems() const { return phaseItems; }
    CompetitionDescriptionSetter* Description() const { return descriptionSetter.Get(); }

private:
    void BuildPhaseRows();

    CompetitionStatusPtr status;
    std::function<void()> openRankingRewardPopup;
    PhaseAction openPhasePopup;
    std::function<void()> openPrevCompetitionRankingPopup;
    PhaseAction openPrevPhaseRankingPopup;
    UICache<Motor::Transform> scrollContent;
    UICache<CompetitionDescriptionSetter> descriptionSetter;
    UICache<Button> previousRankingListButton;
    std::vector<Motor::Ref<CompetitionPhaseListItem>> phaseItems;
    Subscription phaseChanged;
};

// One score rule of a phase.
class CompetitionPhaseScoreRuleItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Event_DetailPoint_Item";

    CompetitionPhaseScoreRuleItem() = default;
    CompetitionPhaseScoreRuleItem(const CompetitionPhaseScoreRuleItem& other) : UIMonoObject(other) {}

    void Setup(const Model::CompetitionCondition& condition);
};

// One phase: its block, score rules and remaining time.
class CompetitionPhasePopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Event_Detail";
    static constexpr const char* DetailItemPath = "UI_Prefabs/Event/Event_Detail_Item";

    CompetitionPhasePopup() = default;
    CompetitionPhasePopup(const CompetitionPhasePopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void LateUpdate() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Setup(CompetitionStatusPtr status, std::int32_t phaseIndex, std::function<void()> openRankingReward,
               std::function<void()> openCompetition, std::function<void()> openPrevRanking);

    bool IsActived() const;
    bool IsEnded() const;
    std::int32_t PhaseIndex() const { return phaseIndex; }
    CompetitionDescriptionSetter* Description() const { return descriptionSetter.Get(); }
    const std::vector<Motor::Ref<CompetitionPhaseScoreRuleItem>>& RuleItems() const { return ruleItems; }

private:
    void OnAction();

    std::shared_ptr<const Model::Competition> competition;
    std::int32_t phaseIndex = 0;
    std::function<void()> openRankingRewardPopup;
    std::function<void()> openCompetitionPopup;
    std::function<void()> openPrevRankingPopup;
    UICache<CompetitionDescriptionSetter> descriptionSetter;
    UICache<Motor::GameObject> timerTransform;
    UICache<Label> timerLabel;
    UICache<Button> actionButton;
    UICache<Label> actionButtonLabel;
    std::vector<Motor::Ref<CompetitionPhaseScoreRuleItem>> ruleItems;
    Subscription phaseChanged;
};

struct CompetitionRewardListData {
    std::shared_ptr<const Model::CompetitionRankingReward> CompetitionReward;
    std::int32_t NextMinRank = 0;
};

// One band of ranking rewards: its medal or rank range and its items.
class CompetitionRewardListItem : public ListItem<std::shared_ptr<CompetitionRewardListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/RewardRank_List_Item";

    CompetitionRewardListItem() = default;
    CompetitionRewardListItem(const CompetitionRewardListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<CompetitionRewardListData>& data) override;

private:
    UICache<Image> topThreeIcon;
    UICache<Motor::GameObject> normalRankTransform;
    UICache<Label> rankLabel;
    std::vector<CompetitionRewardItemBinder*> rewardItems;
};

// The ranking rewards of a competition or of one of its phases, above the description block.
class CompetitionRewardPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Event_Reward";

    CompetitionRewardPopup() = default;
    CompetitionRewardPopup(const CompetitionRewardPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void SetupCompetition(const std::shared_ptr<const Model::Competition>& competition, std::int32_t rank);
    void SetupPhase(const std::shared_ptr<const Model::Competition>& competition, std::int32_t phaseIndex,
                    std::int32_t rank);
    void Setup(const std::shared_ptr<const Model::Competition>& competition);

    const std::vector<Motor::Ref<CompetitionRewardListItem>>& Rows() const { return rows; }
    CompetitionDescriptionSetter* Description() const { return descriptionSetter.Get(); }

private:
    std::shared_ptr<const Model::Competition> competition;
    RankingRewardList rewardList;
    UICache<CompetitionDescriptionSetter> descriptionSetter;
    UICache<Motor::Transform> listContent;
    std::vector<Motor::Ref<CompetitionRewardListItem>> rows;
    Subscription phaseChanged;
};

// The names of the top ten of the previous competition or of a finished phase.
class CompetitionRankingPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Popup_Event_Ranking";
    static constexpr const char* ItemPath = "UI_Prefabs/Event/Event_Rank_Item";
    static constexpr int RowCount = 10;

    CompetitionRankingPopup() = default;
    CompetitionRankingPopup(const CompetitionRankingPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Setup(const std::string& title, const std::vector<std::string>& names);

    const std::vector<Motor::Ref<Motor::GameObject>>& Items() const { return items; }

private:
    UICache<Label> titleLabel;
    std::vector<Motor::Ref<Motor::GameObject>> items;
};

} // namespace Tarnwick::Skarvo::Client
