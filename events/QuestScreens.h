#pragma once

// The quest screens: the main quest and achievement screen (UIQuestPopup, two tabs), the daily quest
// screen (UIDailyQuestPopup: the points gauge with its reward boxes, the quest grid, receive-all) with its
// detail popup, the chapter quest screen (UIChapterQuestPopup) and the quest binder (QuestUIBind) that
// makes a HUD scene's main and daily screens on first use and forwards their guidance requests. Claims go
// through the quest controller, which applies them to the model at once (nothing waits for an answer); a
// quest not done yet asks the scene to start guidance towards its goal. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "events/QuestFactors.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class DailyQuestFamilyReward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;
class OnOffToggle;
class Slider;
class UIRewardBox;
class UIRewardIcon;
class UIRewardIconSet;

// A request to start guidance: the goal and the quest key.
using GuidanceArgs = EventArgs<Model::GoalTrait, std::int32_t>;
using GuidanceEvent = EventHandler<GuidanceArgs>;

// One quest row of the main quest and achievement lists.
template <class TData, class TFactor> class UIQuestListItem : public ListItem<std::shared_ptr<TData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Quest/Advisor_Item";

    UIQuestListItem() = default;
    UIQuestListItem(const UIQuestListItem& other) : ListItem<std::shared_ptr<TData>>(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<TData>& data) override;
    void OnClickComplete();
    void OnClickGuidance(void* sender);

private:
    UICache<CommonIcon> commonIcon;
    UICache<Label> title;
    UICache<Label> progress;
    UICache<Button> complete;
    UICache<Button> guidance;
    UICache<UIRewardIconSet> icons;
};

using QuestListItem = UIQuestListItem<QuestListData, QuestFactor>;
using AchievementListItem = UIQuestListItem<AchievementListData, AchievementFactor>;

class UIQuestPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Quest/Advisor";

    UIQuestPopup() = default;
    UIQuestPopup(const UIQuestPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void Start() override;
    void OpenPopupMenu() override;
    void OnToggled();

    GuidanceEvent StartGuidance;
    EventHandler<EventArgs<std::shared_ptr<QuestFactor>>> CompleteQuest;

    const std::vector<std::shared_ptr<QuestListData>>& QuestData() const { return questData; }
    const std::vector<std::shared_ptr<AchievementListData>>& AchievementData() const {
        return achievementData;
    }
    // The advisor's figure, made on the first frame (none without its frame or its skeleton).
    Motor::GameObject* Figure() const { return skeleton.Get(); }

private:
    void BuildQuests();
    void BuildAchievements();
    void ShowList(bool quests);
    void OnCompleteMain(const std::shared_ptr<QuestFactor>& factor);
    void OnCompleteAchievement(const std::shared_ptr<AchievementFactor>& factor);
    void OnGuidance(void* sender, Model::GoalTrait goal, std::int32_t key);

    UICache<OnOffToggle> questToggle;
    UICache<OnOffToggle> achievementToggle;
    UICache<Label> questClearCount;
    UICache<Label> achievementClearCount;
    UICache<Motor::Transform> questScroll;
    UICache<Motor::Transform> achievementScroll;
    std::vector<std::shared_ptr<QuestListData>> questData;
    std::vector<std::shared_ptr<AchievementListData>> achievementData;
    Motor::Ref<Motor::GameObject> skeleton;
};

class UIDailyQuestGridItem : public ListItem<std::shared_ptr<DailyQuestGridData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/DailyMission/DailyMission_Item";

    UIDailyQuestGridItem() = default;
    UIDailyQuestGridItem(const UIDailyQuestGridItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<DailyQuestGridData>& data) override;

private:
    UICache<Label> questName;
    UICache<Image> icon;
    UICache<Slider> slider;
    UICache<Label> sliderLabel;
    UICache<Label> point;
    UICache<Motor::GameObject> effect;
    std::shared_ptr<DailyQuestFactor> factor;
    std::function<void(const std::shared_ptr<DailyQuestFactor>&)> clickAction;
};

class UIDailyDetailPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/DailyMission/Popup_DailyMission";
    using Handler = std::function<void(void* sender, Model::GoalTrait goal, std::int32_t key)>;

    UIDailyDetailPopup() = default;
    UIDailyDetailPopup(const UIDailyDetailPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Setup(std::shared_ptr<DailyQuestFactor> factor, Handler startGuidance);

private:
    Handler startGuidance;
    std::shared_ptr<DailyQuestFactor> factor;
    UICache<Label> titleLabel;
    UICache<Image> icon;
    UICache<Label> comment;
    UICache<Label> description;
    UICache<UIRewardIconSet> icons;
    UICache<Slider> slider;
    UICache<Label> sliderLabel;
    UICache<Motor::GameObject> complete;
    UICache<Button> guidance;
};

class UIDailyQuestPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/DailyMission/DailyMission";
    static constexpr const char* BoxItemPath = "UI_Prefabs/DailyMission/Box_Item";

    UIDailyQuestPopup() = default;
    UIDailyQuestPopup(const UIDailyQuestPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void LateUpdate() override;
    void ClosePopupMenu() override;
    void Setup();

    GuidanceEvent StartGuidance;

    const std::vector<Motor::Ref<UIRewardBox>>& RewardBoxes() const { return rewardBoxes; }
    const std::vector<std::shared_ptr<DailyQuestGridData>>& GridData() const { return gridData; }
    UIDailyDetailPopup* Detail() const { return popup.Get(); }

private:
    void BuildBoxes();
    void BuildGrid();
    void RefreshBoxes();
    void OnQuestClick(const std::shared_ptr<DailyQuestFactor>& factor);
    void OnBoxClick(const std::shared_ptr<const Model::DailyQuestFamilyReward>& entry);
    void OnReceiveAll();
    void OnGuidance(void* sender, Model::GoalTrait goal, std::int32_t key);

    UICache<Motor::Transform> rewardGroup;
    UICache<Slider> pointGauge;
    UICache<Label> currentPoint;
    UICache<Label> remainTime;
    UICache<Button> receiveAllButton;
    UICache<Motor::Transform> gridContent;
    std::vector<Motor::Ref<UIRewardBox>> rewardBoxes;
    std::vector<std::shared_ptr<DailyQuestGridData>> gridData;
    UICache<UIDailyDetailPopup> popup;
    DateTime resetTime;
};

// The quest binder of one HUD scene: its main and daily quest screens, made on first use under the scene's
// popup layer. A screen takes the binder's handlers as they stand when it is made.
class QuestUIBind : public MonoObject, public HudScreens::IQuestUIBind {
public:
    QuestUIBind() = default;
    QuestUIBind(const QuestUIBind& other) : MonoObject(other) {}

    static QuestUIBind* Load(Motor::Transform* uiRoot);

    void SetupMainPopup() override;
    void SetupDailyPopup() override;
    std::shared_ptr<ISimpleExpireEvent> MakeRewardableEvent(RewardableChanged changed) override;
    Subscription SubscribeCompleteQuest(std::function<void()> completed) override;

    GuidanceEvent StartGuidance;
    EventHandler<EventArgs<std::shared_ptr<QuestFactor>>> CompleteQuest;

    UIQuestPopup* QuestPopup();
    UIDailyQuestPopup* DailyQuestPopup();

private:
    Motor::Ref<Motor::Transform> uiRoot;
    UICache<UIQuestPopup> questPopup;
    UICache<UIDailyQuestPopup> dailyQuestPopup;
};

// The chapter reward: lord experience, gold, resources and items, in eight slots.
class UIChapterRewardIconSet : public UIMonoObject {
public:
    static constexpr int IconLimit = 8;

    UIChapterRewardIconSet() = default;
    UIChapterRewardIconSet(const UIChapterRewardIconSet& other) : UIMonoObject(other) {}

    void Setup(const Model::Reward& reward, bool animate);
    const std::vector<Motor::Ref<Motor::GameObject>>& Slots() const { return slots; }

private:
    void Init();

    bool isInit = false;
    std::vector<Motor::Ref<Motor::GameObject>> slots;
};

class ChapterQuestListItem : public ListItem<std::shared_ptr<ChapterQuestListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/ChapterQuest_Item";

    ChapterQuestListItem() = default;
    ChapterQuestListItem(const ChapterQuestListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<ChapterQuestListData>& data) override;

private:
    UICache<CommonIcon> commonIcon;
    UICache<Label> title;
    UICache<Label> progress;
    UICache<Button> guidance;
    UICache<Motor::GameObject> completePanel;
};

class UIChapterQuestPopup : public SemiPopupBase, public HudScreens::ISetupPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UIChapterQuestPopup.path.data();

    UIChapterQuestPopup() = default;
    UIChapterQuestPopup(const UIChapterQuestPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Setup() override;
    void UpdateComponents();

    GuidanceEvent StartGuidance;
    // Opens the closing dialogue of a chapter (its dialogue id); the HUD scene's dialogue screen.
    std::function<void(std::int32_t dialogueID)> OpenDialogue;

    const std::vector<std::shared_ptr<ChapterQuestListData>>& QuestData() const { return questData; }
    UIChapterRewardIconSet* Icons() const { return icons.Get(); }

private:
    void OnClaim();

    UICache<Label> title;
    UICache<Motor::Transform> contents;
    UICache<Motor::GameObject> rewardButtonPanel;
    UICache<UIChapterRewardIconSet> icons;
    std::vector<std::shared_ptr<ChapterQuestListData>> questData;
    std::vector<Motor::Ref<ChapterQuestListItem>> rows;
};

} // namespace Tarnwick::Skarvo::Client
