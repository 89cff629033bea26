/*
 * Builds the event screen: a scroll list with one entry for each unfinished competition and each
 * mission whose end has not passed, plus the popups that open from those entries. Opening the
 * screen subscribes it to the phase and mission changes of the running game, and each change
 * rebuilds the whole list through Initialize. Entries know nothing of the popups; they call the
 * actions Initialize gave them, and EventPopup loads the wanted popup, opens it and fills it.
 * Ranks and ranker names come through callbacks, which hold a Motor::Ref to their target and test
 * it before use. The entries rewrite their countdowns in LateUpdate from the status they keep.
 */
#include "events/EventPopup.h"

#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/CompetitionController.h"
#include "controllers/GameController.h"
#include "controllers/MissionController.h"
#include "controllers/RunningGame.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/Competition.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/MissionReward.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "events/EventUi.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserCompetitionComponent.h"
#include "model/user/UserMissionComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using EventUi::SetText;
using EventUi::Show;

// Null when no game is running or the game has no current user. Callers fetch it anew for each use
// and show 0 or hide the part when it is null, so a list built without a user still draws.
Model::User* User() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// The key names the words that follow the time, such as "starts in" or "ends in", so one time
// format serves both cases.
std::string Countdown(TimeSpan remaining, std::string_view key) {
    return EventUi::SimpleTime(remaining) + " " + Localization::Translator::Get(key);
}

// The parent under which popups are loaded. The manager's own scene layer comes first; the lookup
// by object name is the fallback when the manager has none. Null without a UIManager.
Motor::Transform* PopupLayer() {
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = UIManager::Instance()->ScenePopupLayer();
    if (layer != nullptr) return layer->transform();
    return AssetAssist::FindObject("[PopupLayer]");
}

} // namespace

// Maps a step's points to a distance from the slider's left end, with max landing at 950. With max
// 1000, 100 points give 95 and 500 give 475. Both values become floats before the division, as
// integer division would put every step below max at 0. A max of 0 returns 0 instead of dividing
// by zero.
float PointBoxX(std::int32_t point, std::int32_t max) {
    if (max == 0) return 0.0f;
    return static_cast<float>(point) / static_cast<float>(max) * 950.0f;
}

// ---- competition entry ----

void EventPopupCompetitionItem::Awake() {
    // The paths follow the node names in the entry's prefab, so renaming a node there breaks the
    // lookup here. The slider is searched beneath Box_Slide, the same node that later becomes the
    // parent of the reward boxes.
    UIMonoObject::Awake();
    titleLabel = FindLabel("Bar/Title", nullptr);
    descriptionLabel = FindLabel("Event_Contents/Text", nullptr);
    icon = FindImage("Event_Contents/TagIcon/Solt/Icon");
    timeLabel = FindLabel("Event_Contents/Time_Bg/Text", nullptr);
    pointLabel = FindLabel("Event_Slide/Event_Point/Text_Point", nullptr);
    sliderTransform = FindChild("Event_Slide");
    sliderParentTransform = FindChild("Event_Slide/Box_Slide");
    if (sliderParentTransform) slider = FindSlider("Slider", sliderParentTransform.Get());
    rankLabel = FindLabel("Event_Slide/MyRanking/Rank", nullptr);
    if (Button* button = FindButton("Btn")) button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// Before the start there is no phase to show yet, so the click opens the overview; from the start
// time on it opens the phase. Each action is tested first, because calling an empty std::function
// throws.
void EventPopupCompetitionItem::OnClick() {
    if (!status) return;
    if (TimeHelper::Now() < status->StartTime()) {
        if (onOpenCompetitionPopup) onOpenCompetitionPopup();
    } else if (onOpenPhasePopup) {
        onOpenPhasePopup();
    }
}

void EventPopupCompetitionItem::Setup(CompetitionStatusPtr newStatus, std::function<void()> openCompetition,
                                      std::function<void()> openPhase) {
    // The status and both actions are stored before the competition is checked. An entry whose
    // status has no competition therefore keeps its template texts, while its countdown and its
    // click still work from the status.
    status = std::move(newStatus);
    onOpenCompetitionPopup = std::move(openCompetition);
    onOpenPhasePopup = std::move(openPhase);
    const auto competition = status ? status->Competition() : nullptr;
    if (!competition) return;
    Controller::GameController* game = Controller::RunningGame();
    // Once the competition has begun, title and description come from the current phase of the
    // status RCStatus gives, not from this entry's own status.
    const auto regular = game != nullptr ? game->Competition().RCStatus() : nullptr;
    const Model::CompetitionPhase* regularPhase = regular ? regular->CurrentPhase() : nullptr;
    const bool announced = TimeHelper::Now() < status->StartTime();
    // Three cases: before the start the competition's own name and text; after it the phase's name
    // with its number, where index 0 is shown as 1; and with no current phase neither label is
    // touched.
    if (announced) {
        SetText(titleLabel.Get(), competition->Name());
        SetText(descriptionLabel.Get(), competition->Desc());
    } else if (regularPhase != nullptr) {
        SetText(titleLabel.Get(),
                TextKey::Get("CompetitionEventNameText",
                             {FormatArg(regular->CurrentPhaseIndex() + 1), FormatArg(regularPhase->Name())}));
        SetText(descriptionLabel.Get(), regularPhase->Desc());
    }
    SetPointBoxes();
    EventUi::SetIcon(icon.Get(), competition->Icon());
    Model::User* user = User();
    SetText(pointLabel.Get(),
            std::to_string(user != nullptr ? user->Competition().GetPhasePoint(status->ID()) : 0));
    if (game != nullptr) {
        // The rank arrives in a callback that may run when a rebuild has already destroyed this
        // entry, so it holds a Ref and tests it instead of capturing this. The entry limit is
        // copied out beforehand, which frees the callback from the competition.
        Motor::Ref<EventPopupCompetitionItem> self(this);
        const std::int32_t maxEntry = competition->MaxRankingEntry();
        game->Competition().GetPhaseRank(status->ID(), [self, maxEntry](std::int32_t rank) {
            if (EventPopupCompetitionItem* item = self.Get())
                SetText(item->rankLabel.Get(), EventUi::RankText(rank, maxEntry));
        });
    }
}

// Fills the slider with one reward box per point step. Needs a non-null status, which Setup has
// checked by then. Whatever is missing on the way (phase, user, tier or steps) hides the whole
// slider instead of leaving it half filled.
void EventPopupCompetitionItem::SetPointBoxes() {
    const DateTime now = TimeHelper::Now();
    // The start belongs to the running time and the end does not, matching the comparisons in
    // LateUpdate.
    const bool running = status->StartTime() <= now && now < status->EndTime();
    Show(sliderTransform.Get(), running);
    if (!running) return;
    // The tier the player's castle level chose when the phase began; a phase without it shows no boxes.
    const Model::CompetitionPhase* phase = status->CurrentPhase();
    Model::User* user = User();
    if (phase == nullptr || user == nullptr) {
        Show(sliderTransform.Get(), false);
        return;
    }
    const std::int32_t tierIndex = user->Competition().GetPhaseCastleIndex(status->ID());
    const auto& tiers = phase->BasicRewards();
    // The index is checked for both ends before it is used, the lower one first, since a negative
    // value must not reach the vector. The order of the tests matters: the tier is read only after
    // its index and its pointer have passed.
    if (tierIndex < 0 || tierIndex >= static_cast<std::int32_t>(tiers.size()) || !tiers[tierIndex] ||
        tiers[tierIndex]->PointRewards().empty()) {
        Show(sliderTransform.Get(), false);
        return;
    }
    const auto& rewards = tiers[tierIndex]->PointRewards();
    // The last step sets the scale for boxes and bar, so the steps have to be in ascending order
    // of points. With steps 100, 500 and 1000 the boxes stand at 95, 475 and 950; a player with
    // 600 points has the first two opened and the bar at 600 of 1000.
    const std::int32_t max = rewards.back() ? rewards.back()->Point() : 0;
    const std::int32_t points = user->Competition().GetPhasePoint(status->ID());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const auto& pointReward = rewards[i];
        if (!pointReward) continue;
        // Boxes from an earlier Setup of the same entry are used again; a new one is made only
        // where none is alive at this index.
        UIRewardBox* box = i < rewardBoxes.size() ? rewardBoxes[i].Get() : nullptr;
        if (box == nullptr) {
            Motor::Transform* made = AssetAssist::Instantiate(BoxItemPath, nullptr);
            if (made == nullptr) continue;
            made->SetParent(sliderParentTransform.Get(), true);
            // Kept in place, the box would keep its loose world scale too and be drawn enlarged under the
            // slider's scaled canvas: it takes the template's own scale.
            made->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
            box = made->gameObject()->GetOrAddComponent<UIRewardBox>();
            if (i < rewardBoxes.size())
                rewardBoxes[i] = box;
            else
                rewardBoxes.emplace_back(box);
        }
        // A box is placed from its parent's pivot, the slider's left end, where the box's anchor lies too:
        // the rectangle's placement reads the anchored position, not the plain local one.
        const Motor::Vector3 at(PointBoxX(pointReward->Point(), max), 0.0f, 0.0f);
        box->transform()->SetLocalPosition(at);
        // Only a RectTransform has an anchored position; for a plain transform the local position
        // set above is what counts.
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(box->transform()))
            rect->SetAnchoredPosition(Motor::Vector2(at.x, at.y));
        // Fixed when Setup runs: the lambda below carries this value, not the player's points, so
        // a box changes to opened only with the next Setup.
        const bool opened = points >= pointReward->Point();
        const auto reward = pointReward->Reward();
        // The first predicate gives the opened state, the second is constantly false here. The
        // last action shows what the box holds; it grants nothing.
        box->Setup(std::make_unique<UIRewardBoxFactor>(
            BoxIcon, pointReward->Point(), [opened] { return opened; }, [] { return false; },
            [reward] {
                if (UIManager::Verify())
                    UIManager::Instance()->CreateRewardDescPopup("Reward", reward, "", nullptr);
            }));
    }
    if (Slider* bar = slider.Get()) {
        // The maximum goes in before the value, so the value is not set against the range left by
        // an earlier Setup.
        bar->SetMaxValue(static_cast<float>(max));
        bar->SetValue(static_cast<float>(points));
    }
}

// Recomputes the countdown from the clock on each call instead of counting down a stored number,
// so it cannot drift. Once the end has passed, the label keeps its last text.
void EventPopupCompetitionItem::LateUpdate() {
    if (!status) return;
    const DateTime now = TimeHelper::Now();
    if (now < status->StartTime()) {
        SetText(timeLabel.Get(), Countdown(status->StartTime() - now, "$$후 시작"));
    } else if (now < status->EndTime()) {
        // Between the start and the controller's move to the first phase there is no phase to count down.
        const Model::CompetitionPhase* phase = status->CurrentPhase();
        // Counts to the end of the current phase, not of the competition. The phase works out its
        // end from the competition's start, which is why StartTime is passed in.
        if (phase != nullptr)
            SetText(timeLabel.Get(), Countdown(phase->GetEndTime(status->StartTime()) - now, "$$후 종료"));
    }
}

// ---- mission entry ----

void EventPopupMissionItem::Awake() {
    UIMonoObject::Awake();
    titleLabel = FindLabel("Bar/Title", nullptr);
    descriptionLabel = FindLabel("Event_Contents/Text", nullptr);
    icon = FindImage("Event_Contents/TagIcon/Solt/Icon");
    timeLabel = FindLabel("Event_Contents/Time_Bg/Text", nullptr);
    // Missions are instantiated from the same prefab as competitions but have no point steps, so
    // the slider part is switched off once and for all.
    Show(FindChild("Event_Slide"), false);
    if (Button* button = FindButton("Btn"))
        button->SetAction([this](void*, EventArgs<>&) {
            if (onOpenDetailPopup) onOpenDetailPopup();
        });
}

void EventPopupMissionItem::Setup(MissionStatusPtr newStatus, std::function<void()> openDetail) {
    status = std::move(newStatus);
    onOpenDetailPopup = std::move(openDetail);
    // As with competitions, the status is kept even when it has no mission; only the texts and the
    // icon are then left alone.
    const auto mission = status ? status->Mission() : nullptr;
    if (!mission) return;
    SetText(titleLabel.Get(), mission->Name());
    SetText(descriptionLabel.Get(), mission->Desc());
    EventUi::SetIcon(icon.Get(), mission->Icon());
}

// Unlike a competition, a mission has no phases, so after the start the countdown runs straight to
// the mission's own end.
void EventPopupMissionItem::LateUpdate() {
    if (!status) return;
    const DateTime now = TimeHelper::Now();
    if (now < status->StartTime())
        SetText(timeLabel.Get(), Countdown(status->StartTime() - now, "$$후 시작"));
    else if (now < status->EndTime())
        SetText(timeLabel.Get(), Countdown(status->EndTime() - now, "$$후 종료"));
}

// ---- mission screen ----

void MissionPopupListItem::Initialize() {
    conditionLabel = FindLabel("Bg/List_Title/Text", nullptr);
    if (Motor::Transform* node = FindChild("Bg/Group_Text/Text")) incompleteTransform = node->gameObject();
    if (Motor::Transform* node = FindChild("Bg/Group_Text/Received_Img")) receivedImage = node->gameObject();
    // Emptied first so that a repeated call does not append a second set of slots.
    rewardItems.clear();
    for (int i = 1; i <= SlotCount; ++i) {
        Motor::Transform* slot = FindChild("Item_0" + std::to_string(i));
        // A missing slot is stored as null rather than skipped, which keeps index and node name in
        // step: Item_01 is at index 0, Item_02 at index 1. OnEnter passes over the nulls.
        rewardItems.push_back(slot != nullptr ? FindCommonIcon(slot) : nullptr);
    }
}

// Shows one step of the mission. Slots are filled from the left and the rest hidden: with two
// reward items the first two slots show and any further ones go dark. The hiding is needed because
// a slot may still be visible from the prefab or from earlier data.
void MissionPopupListItem::OnEnter(const std::shared_ptr<MissionPopupListData>& data) {
    if (!data || !data->Status || !data->Reward) return;
    const auto items = EventUi::RewardItems(data->Reward->Reward());
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        CommonIcon* slot = rewardItems[i];
        if (slot == nullptr) continue;
        const bool filled = i < items.size();
        Show(slot->gameObject(), filled);
        if (filled) slot->BindRewardItem(Model::Item::Get(items[i].first), items[i].second);
    }
    const auto mission = data->Status->Mission();
    SetText(conditionLabel.Get(),
            (mission ? mission->SubDesc() : std::string()) + "\n" + std::to_string(data->Reward->Value()));
    Model::User* user = User();
    // Reaching the value exactly counts as done: at a value of 30, progress 29 shows the
    // incomplete text and 30 the received mark. The two conditions are opposites, so exactly one
    // of the two nodes is shown.
    const std::int32_t progress = user != nullptr ? user->Mission().GetProgress(*data->Status) : 0;
    Show(incompleteTransform.Get(), progress < data->Reward->Value());
    Show(receivedImage.Get(), progress >= data->Reward->Value());
}

void MissionPopup::Awake() {
    FullPopupBase::Awake();
    descriptionLabel = FindLabel("Reward_Des/Group_Des/Des_Text", nullptr);
    conditionLabel = FindLabel("Reward_Des/Group_Des/Group_GoldText/Gradient/Text", nullptr);
    pointLabel = FindLabel("Reward_Des/Group_Des/Group_GoldText/Gradient/Num", nullptr);
    if (Motor::Transform* list = FindChild("RewardRank_List")) {
        Motor::Transform* content = FindChild("Viewport/Content", list);
        // Rows go into the scroll view's content node; if the prefab has none, the list node
        // itself takes them.
        listContent = content != nullptr ? content : list;
    }
}

// Opens the popup as well as filling it, since the mission's name is the popup's title. Without a
// mission it returns before opening, so no empty popup appears.
void MissionPopup::Setup(const MissionStatusPtr& status) {
    const auto mission = status ? status->Mission() : nullptr;
    if (!mission) return;
    OpenPopup(mission->Name());
    SetText(descriptionLabel.Get(), mission->Desc());
    SetText(conditionLabel.Get(), mission->SubDesc() + " :");
    Model::User* user = User();
    SetText(pointLabel.Get(), std::to_string(user != nullptr ? user->Mission().GetProgress(*status) : 0));
    // The vector holds references, not the objects, so the row objects must be destroyed here
    // before the references are cleared; otherwise the old rows would stay in the list beside the
    // new ones.
    for (auto& row : rows)
        EventUi::DestroyRow(row.Get());
    rows.clear();
    for (const auto& step : mission->Reward()) {
        if (!step) continue;
        auto* row = AssetAssist::Instantiate<MissionPopupListItem>(MissionPopupListItem::AssetPath,
                                                                   listContent.Get());
        if (row == nullptr) continue;
        // Each row gets a data object of its own, sharing the mission's status but naming its own
        // step.
        auto data = std::make_shared<MissionPopupListData>();
        data->Status = status;
        data->Reward = step;
        row->Bind(data);
        rows.emplace_back(row);
    }
    // Comes last, when all rows are in place, so the layout takes their full number into account.
    EventUi::Relayout(listContent.Get());
}

// ---- event screen ----

template <class T> T* EventPopup::Child(UICache<T>& slot, const char* path) {
    // Loads a popup the first time it is wanted and returns the same one afterwards. A failed load
    // leaves null in the slot, so the next call tries again. The result can be null, and each
    // opener below checks for that.
    if (T* live = slot.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    T* made = UIManager::Instance()->LoadPopupUI<T>(path, PopupLayer(), true);
    slot = made;
    return made;
}

CompetitionPopup* EventPopup::Competition() {
    return Child(competitionPopup, CompetitionPopup::AssetPath);
}
CompetitionPhasePopup* EventPopup::Phase() {
    return Child(phasePopup, CompetitionPhasePopup::AssetPath);
}
// One popup serves both the competition's rewards and those of a phase; the opener decides by
// calling SetupCompetition or SetupPhase. PrevRanking is shared in the same way.
CompetitionRewardPopup* EventPopup::RankingReward() {
    return Child(rankingRewardPopup, CompetitionRewardPopup::AssetPath);
}
CompetitionRankingPopup* EventPopup::PrevRanking() {
    return Child(prevRankingPopup, CompetitionRankingPopup::AssetPath);
}
MissionPopup* EventPopup::Mission() {
    return Child(missionPopup, MissionPopup::AssetPath);
}

void EventPopup::Awake() {
    FullPopupBase::Awake();
    scrollContent = FindChild("Content");
}

void EventPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::GameController* game = Controller::RunningGame()) {
        Motor::Ref<EventPopup> self(this);
        // The handler is kept by the controllers, outside this screen, so it holds a Ref and does
        // nothing when the screen is gone.
        auto rebuild = [self] {
            if (EventPopup* popup = self.Get()) popup->Initialize();
        };
        phaseChanged = game->Competition().OnPhaseChanged.Subscribe(rebuild);
        missionUpdated = game->Mission().OnUpdateStatusHandler.Subscribe(rebuild);
    }
    // Called directly as well, because the subscriptions report only later changes and the list
    // must be filled on opening. Without a running game this leaves an empty list.
    Initialize();
}

void EventPopup::ClosePopupMenu() {
    // Replaces both subscriptions with empty ones, so that a closed screen is no longer rebuilt.
    // OpenPopupMenu subscribes anew.
    phaseChanged = Subscription();
    missionUpdated = Subscription();
    FullPopupBase::ClosePopupMenu();
}

// Rebuilds from nothing: the old entries are removed before the references to them are cleared,
// and competitions are listed ahead of missions. It can run repeatedly while the screen is open.
void EventPopup::Initialize() {
    Motor::Transform* content = scrollContent.Get();
    EventUi::ClearChildren(content);
    competitionItems.clear();
    missionItems.clear();
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    Motor::Ref<EventPopup> self(this);
    for (const auto& status : game->Competition().Statuses()) {
        // A competition that is announced but not yet begun passes this test, so it is listed with
        // a countdown to its start.
        if (!status || status->Finished()) continue;
        auto* item = AssetAssist::Instantiate<EventPopupCompetitionItem>(ItemPath, content);
        if (item == nullptr) continue;
        competitionItems.emplace_back(item);
        // The actions capture the shared status by value, which keeps it alive as long as the
        // entry can be clicked, even if the controller has replaced its list.
        item->Setup(
            status,
            [self, status] {
                if (EventPopup* popup = self.Get()) popup->OpenCompetitionPopup(status);
            },
            [self, status] {
                if (EventPopup* popup = self.Get())
                    popup->OpenPhasePopup(status, status->CurrentPhaseIndex());
            });
    }
    const DateTime now = TimeHelper::Now();
    for (const auto& status : game->Mission().Statuses) {
        if (!status || now > status->EndTime()) continue;
        auto* item = AssetAssist::Instantiate<EventPopupMissionItem>(ItemPath, content);
        if (item == nullptr) continue;
        missionItems.emplace_back(item);
        item->Setup(status, [self, status] {
            if (EventPopup* popup = self.Get()) popup->OpenMissionPopup(status);
        });
    }
    EventUi::Relayout(content);
}

// Opens the overview and gives it its four ways onward: the ranking rewards, a phase, the rankers
// of the finished competition and those of a phase. OpenPhasePopup gives its popup a way back
// here, so the two can call each other in turn.
void EventPopup::OpenCompetitionPopup(const CompetitionStatusPtr& status) {
    CompetitionPopup* popup = Competition();
    if (popup == nullptr || !status) return;
    popup->OpenPopupMenu();
    Motor::Ref<EventPopup> self(this);
    popup->Setup(
        status,
        [self, status] {
            if (EventPopup* screen = self.Get()) screen->OpenRankingRewardPopup(status);
        },
        [self, status](std::int32_t index) {
            if (EventPopup* screen = self.Get()) screen->OpenPhasePopup(status, index);
        },
        [self] {
            // The finished competition is looked up at the click and is not the status shown in
            // the overview. When there is none, the button does nothing.
            EventPopup* screen = self.Get();
            Controller::GameController* game = Controller::RunningGame();
            if (screen != nullptr && game != nullptr)
                if (auto finished = game->Competition().GetFinishedRCStatus())
                    screen->OpenPreviousCompetitionRankingPopup(finished);
        },
        [self, status](std::int32_t index) {
            if (EventPopup* screen = self.Get()) screen->OpenPreviousPhaseRankingPopup(status, index);
        });
}

// The index is captured along with the status, so the reward and ranker buttons stay with the
// phase the popup was opened for, even after the competition has moved on.
void EventPopup::OpenPhasePopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex) {
    CompetitionPhasePopup* popup = Phase();
    if (popup == nullptr || !status) return;
    popup->OpenPopupMenu();
    Motor::Ref<EventPopup> self(this);
    popup->Setup(
        status, phaseIndex,
        [self, status, phaseIndex] {
            if (EventPopup* screen = self.Get()) screen->OpenPhaseRankingRewardPopup(status, phaseIndex);
        },
        [self, status] {
            if (EventPopup* screen = self.Get()) screen->OpenCompetitionPopup(status);
        },
        [self, status, phaseIndex] {
            if (EventPopup* screen = self.Get()) screen->OpenPreviousPhaseRankingPopup(status, phaseIndex);
        });
}

// The popup opens at once and is filled when the rank arrives. The callback holds the reward popup
// itself, not this screen, and the competition is read beforehand, so neither the screen nor the
// status is needed by then.
void EventPopup::OpenRankingRewardPopup(const CompetitionStatusPtr& status) {
    CompetitionRewardPopup* popup = RankingReward();
    Controller::GameController* game = Controller::RunningGame();
    if (popup == nullptr || !status || game == nullptr) return;
    popup->OpenPopupMenu();
    Motor::Ref<CompetitionRewardPopup> target(popup);
    const auto row = status->Competition();
    game->Competition().GetTotalRank(status->ID(), [target, row](std::int32_t rank) {
        if (CompetitionRewardPopup* live = target.Get()) live->SetupCompetition(row, rank);
    });
}

void EventPopup::OpenPhaseRankingRewardPopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex) {
    CompetitionRewardPopup* popup = RankingReward();
    Controller::GameController* game = Controller::RunningGame();
    if (popup == nullptr || !status || game == nullptr) return;
    popup->OpenPopupMenu();
    Motor::Ref<CompetitionRewardPopup> target(popup);
    const auto row = status->Competition();
    game->Competition().GetPhaseRank(status->ID(), [target, row, phaseIndex](std::int32_t rank) {
        if (CompetitionRewardPopup* live = target.Get()) live->SetupPhase(row, phaseIndex, rank);
    });
}

void EventPopup::OpenPreviousCompetitionRankingPopup(const CompetitionStatusPtr& status) {
    CompetitionRankingPopup* popup = PrevRanking();
    Controller::GameController* game = Controller::RunningGame();
    if (popup == nullptr || !status || game == nullptr) return;
    popup->OpenPopupMenu();
    Motor::Ref<CompetitionRankingPopup> target(popup);
    const auto row = status->Competition();
    // The title is copied into the callback as a string, so it is still there when the names
    // arrive; without a competition it is empty.
    const std::string title = row ? row->Name() : std::string();
    game->Competition().GetPrevFinalRankers(status->ID(), [target, title](std::vector<std::string> names) {
        if (CompetitionRankingPopup* live = target.Get()) live->Setup(title, names);
    });
}

void EventPopup::OpenPreviousPhaseRankingPopup(const CompetitionStatusPtr& status, std::int32_t phaseIndex) {
    CompetitionRankingPopup* popup = PrevRanking();
    Controller::GameController* game = Controller::RunningGame();
    if (popup == nullptr || !status || game == nullptr) return;
    popup->OpenPopupMenu();
    Motor::Ref<CompetitionRankingPopup> target(popup);
    const auto row = status->Competition();
    std::string title;
    // The size is cast to a signed type so that a negative index compares as negative. With three
    // phases, 0 to 2 give a name, while -1 or 3 leave the title empty; the request is sent in
    // either case.
    if (row && phaseIndex >= 0 && phaseIndex < static_cast<std::int32_t>(row->Phases().size()))
        title = row->Phases()[static_cast<std::size_t>(phaseIndex)]->Name();
    game->Competition().GetPrevPhaseRankers(status->ID(), phaseIndex,
                                            [target, title](std::vector<std::string> names) {
                                                if (CompetitionRankingPopup* live = target.Get())
                                                    live->Setup(title, names);
                                            });
}

void EventPopup::OpenMissionPopup(const MissionStatusPtr& status) {
    // No separate opening call as with the other popups: Setup opens the mission popup itself.
    if (MissionPopup* popup = Mission()) popup->Setup(status);
}

} // namespace Tarnwick::Skarvo::Client
