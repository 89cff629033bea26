#pragma once

// The event screen: the running and announced competitions, then the missions not yet ended, each with
// its countdown; a running competition entry also shows the player's phase points, phase rank and the
// phase's point boxes. The screen owns its five detail screens (made on first use under the popup layer,
// kept for its life) and gives each its buttons' actions, so that one detail screen leads to another
// without knowing it. While shown it rebuilds its list on every phase change and mission update. Also the
// mission screen: one mission's progress and reward steps. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Subscription.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "events/CompetitionScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class MissionReward;
class MissionStatus;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class CommonIcon;
class Slider;
class UIRewardBox;

using MissionStatusPtr = std::shared_ptr<Model::MissionStatus>;

// The x of a point box on the 950-unit bar: point ÷ max × 950 in single precision.
float PointBoxX(std::int32_t point, std::int32_t max);

class EventPopupCompetitionItem : public UIMonoObject {
public:
    static constexpr const char* BoxItemPath = "UI_Prefabs/DailyMission/Box_Item";
    static constexpr const char* BoxIcon = "UI_Img/06_Quest/Gold";

    EventPopupCompetitionItem() = default;
    EventPopupCompetitionItem(const EventPopupCompetitionItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    void Setup(CompetitionStatusPtr status, std::function<void()> onOpenCompetitionPopup,
               std::function<void()> onOpenPhasePopup);

    const CompetitionStatusPtr& Status() const { return status; }
    const std::vector<Motor::Ref<UIRewardBox>>& RewardBoxes() const { return rewardBoxes; }

private:
    void SetPointBoxes();
    void OnClick();

    CompetitionStatusPtr status;
    std::function<void()> onOpenCompetitionPopup;
    std::function<void()> onOpenPhasePopup;
    UICache<Label> titleLabel;
    UICache<Label> descriptionLabel;
    UICache<Image> icon;
    UICache<Label> timeLabel;
    UICache<Label> pointLabel;
    UICache<Motor::Transform> sliderTransform;
    UICache<Motor::Transform> sliderParentTransform;
    UICache<Slider> slider;
    UICache<Label> rankLabel;
    std::vector<Motor::Ref<UIRewardBox>> rewardBoxes;
};

class EventPopupMissionItem : public UIMonoObject {
public:
    EventPopupMissionItem() = default;
    EventPopupMissionItem(const EventPopupMissionItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;
    void Setup(MissionStatusPtr status, std::function<void()> onOpenDetailPopup);

    const MissionStatusPtr& Status() const { return status; }

private:
    MissionStatusPtr status;
    std::function<void()> onOpenDetailPopup;
    UICache<Label> titleLabel;
    UICache<Label> descriptionLabel;
    UICache<Image> icon;
    UICache<Label> timeLabel;
};

struct MissionPopupListData {
    MissionStatusPtr Status;
    std::shared_ptr<const Model::MissionReward> Reward;
};

// One reward step of a mission.
class MissionPopupListItem : public ListItem<std::shared_ptr<MissionPopupListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/EventIrregular_List_Item";
    static constexpr int SlotCount = 4;

    MissionPopupListItem() = default;
    MissionPopupListItem(const MissionPopupListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<MissionPopupListData>& data) override;

private:
    UICache<Label> conditionLabel;
    UICache<Motor::GameObject> incompleteTransform;
    UICache<Motor::GameObject> receivedImage;
    std::vector<CommonIcon*> rewardItems;
};

class MissionPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Event/Event_Irregular";

    MissionPopup() = default;
    MissionPopup(const MissionPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    // Opens the screen with the mission's name as its title and fills it.
    void Setup(const MissionStatusPtr& status);

    const std::vector<Motor::Ref<MissionPopupListItem>>& Rows() const { return rows; }

private:
    UICache<Label> descriptionLabel;
    UICache<Label> conditionLabel;
    UICache<Label> pointLabel;
    UICache<Motor::Transform> listContent;
    std::vector<Motor::Ref<MissionPopupListItem>> rows;
};

class EventPopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::EventPopup;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* ItemPath = "UI_Prefabs/Event/Event_Item";

    EventPopup() = default;
    EventPopup(const EventPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Initialize();

    void OpenCompetitionPopup(const CompetitionStatusPtr& status);
    void OpenPhasePopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex);
    void OpenRankingRewardPopup(const CompetitionStatusPtr& status);
    void OpenPhaseRankingRewardPopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex);
    void OpenPreviousCompetitionRankingPopup(const CompetitionStatusPtr& status);
    void OpenPreviousPhaseRankingPopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex);
    void OpenMissionPopup(const MissionStatusPtr& status);

    const std::vector<Motor::Ref<EventPopupCompetitionItem>>& CompetitionItems() const {
        return competitionItems;
    }
    const std::vector<Motor::Ref<EventPopupMissionItem>>& MissionItems() const { return missionItems; }
    // The screens it opens, made on first use (defined beside Child, so that no build needs Child's
    // instances from another library).
    CompetitionPopup* Competition();
    CompetitionPhasePopup* Phase();
    CompetitionRewardPopup* RankingReward();
    CompetitionRankingPopup* PrevRanking();
    MissionPopup* Mission();

private:
    template <class T> T* Child(UICache<T>& slot, const char* path);

    UICache<Motor::Transform> scrollContent;
    UICache<CompetitionPopup> competitionPopup;
    UICache<CompetitionPhasePopup> phasePopup;
    UICache<CompetitionRewardPopup> rankingRewardPopup;
    UICache<CompetitionRankingPopup> prevRankingPopup;
    UICache<MissionPopup> missionPopup;
    std::vector<Motor::Ref<EventPopupCompetitionItem>> competitionItems;
    std::vector<Motor::Ref<EventPopupMissionItem>> missionItems;
    Subscription phaseChanged;
    Subscription missionUpdated;
};

} // namespace Tarnwick::Skarvo::Client
