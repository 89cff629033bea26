/*
 * Drives the competition screens: the overview, a single phase, the reward bands and the list of
 * earlier rankers. The first three share CompetitionDescriptionSetter, which turns a rank into a
 * reward band through BandOfRank and shows that band's items. Their Setup methods keep what the
 * caller passes, destroy the rows of the previous call and build new ones. The overview and phase
 * screens ask the controller for the rank and fill the shared block only when the callback comes,
 * whereas the reward screen is handed the rank. These three also close themselves on
 * OnPhaseChanged, so an open one is not rebuilt for a new phase.
 */
#include "events/CompetitionScreens.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/CompetitionController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/Competition.h"
#include "data/Item.h"
#include "data/Reward.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "events/EventUi.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/User.h"
#include "model/user/UserCompetitionComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using EventUi::SetText;
using EventUi::Show;

// Null when no game is running, so callers test the result before each use.
Model::User* User() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

Controller::CompetitionController* Competitions() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? &game->Competition() : nullptr;
}

CompetitionStatusPtr RegularStatus() {
    Controller::CompetitionController* competitions = Competitions();
    return competitions != nullptr ? competitions->RCStatus() : nullptr;
}

// The index counts from 0, unlike a phase's Order: with 3 phases, 0 to 2 are valid and anything
// else gives null.
std::shared_ptr<const Model::CompetitionPhase> PhaseAt(const Model::Competition& competition,
                                                       std::int32_t index) {
    const auto& phases = competition.Phases();
    if (index < 0 || index >= static_cast<std::int32_t>(phases.size())) return nullptr;
    return phases[static_cast<std::size_t>(index)];
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. The pattern must not be empty, since an empty one matches everywhere and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// Binds the reward's first four items to the slots in order and shows each filled slot.
void BindRewardSlots(const std::vector<CompetitionRewardItemBinder*>& slots,
                     const std::shared_ptr<const Model::Reward>& reward, bool showFilled) {
    const auto items = EventUi::RewardItems(reward);
    // The shorter list sets the limit: items beyond the last slot are not shown, and slots beyond
    // the last item are left as they were, so the caller has to hide them.
    for (std::size_t i = 0; i < slots.size() && i < items.size(); ++i) {
        if (slots[i] == nullptr) continue;
        slots[i]->Bind(Model::Item::Get(items[i].first), items[i].second);
        if (showFilled) Show(slots[i]->gameObject(), true);
    }
}

std::vector<CompetitionRewardItemBinder*> FindRewardSlots(UIMonoObject& owner, Motor::Transform* under) {
    std::vector<CompetitionRewardItemBinder*> slots;
    for (int i = 1; i <= CompetitionDescriptionSetter::SlotCount; ++i) {
        Motor::Transform* slot = owner.FindChild("Item_0" + std::to_string(i), under);
        // A missing slot is kept as null so that positions still match the reward's items: without
        // Item_02, the third item still goes to Item_03.
        slots.push_back(slot != nullptr ? owner.AttachComponent<CompetitionRewardItemBinder>(slot) : nullptr);
    }
    return slots;
}

} // namespace

// Takes the last band whose MinRank does not exceed the rank, so the list must be in ascending
// order. With bands starting at 1, 4 and 11, rank 7 gets the band of 4 and rank 500 that of 11, as
// no upper limit is tested. A rank below 1 gets null.
std::shared_ptr<const Model::CompetitionRankingReward> BandOfRank(const RankingRewardList& bands,
                                                                  std::int32_t rank) {
    std::shared_ptr<const Model::CompetitionRankingReward> band;
    if (rank < 1) return band;
    for (const auto& entry : bands)
        if (entry && entry->MinRank() <= rank) band = entry;
    return band;
}

// ---- reward slot ----

void CompetitionRewardItemBinder::Awake() {
    UIMonoObject::Awake();
    commonIcon = FindCommonIcon(transform());
}

void CompetitionRewardItemBinder::Bind(const std::shared_ptr<const Model::Item>& bound, std::int32_t count) {
    // Stored before the icon check, so GetID reports the item even when the slot has no icon; a
    // null item makes it report 0.
    item = bound;
    CommonIcon* icon = commonIcon.Get();
    if (icon == nullptr) return;
    if (bound)
        icon->BindRewardItem(bound, count);
    else
        icon->SetEmpty();
}

Motor::Transform* CompetitionRewardItemBinder::GetAnchorTransform() {
    return transform();
}

std::int32_t CompetitionRewardItemBinder::GetID() {
    return item ? item->ID() : 0;
}

// ---- description block ----

void CompetitionDescriptionSetter::Awake() {
    UIMonoObject::Awake();
    Find();
}

// Runs its lookups once, whoever calls first. The setup methods call it as well as Awake, so the
// block can be filled before its Awake has run.
void CompetitionDescriptionSetter::Find() {
    if (found) return;
    found = true;
    titleLabel = FindLabel("Content_01/Bar/Title", nullptr);
    if (Motor::Transform* mine = FindChild("MyRanking")) rankLabel = FindLabel("Num", mine);
    if (Motor::Transform* point = FindChild("Point")) pointLabel = FindLabel("Text_Point", point);
    noRewardableLabel = FindLabel("noRewardableText", nullptr);
    rewardItems = FindRewardSlots(*this, nullptr);
}

void CompetitionDescriptionSetter::SetupCompetition(const std::shared_ptr<const Model::Competition>& row,
                                                    std::int32_t newRank) {
    Find();
    if (!row) return;
    // The list has to be in place before Setup, because SetRewards picks the band from it.
    rewardList = row->RankingRewards();
    SetText(titleLabel.Get(), row->Name());
    if (Label* points = pointLabel.Get()) {
        const auto regular = RegularStatus();
        Model::User* user = User();
        // The total is read under the regular competition's ID, not from the row passed in;
        // without such a status or a user it is 0.
        const std::int32_t total =
            regular && user != nullptr ? user->Competition().GetTotalPoint(regular->ID()) : 0;
        points->SetLabel(std::to_string(total));
    }
    Setup(row, newRank);
}

void CompetitionDescriptionSetter::SetupPhase(const std::shared_ptr<const Model::Competition>& row,
                                              std::int32_t phaseIndex, std::int32_t newRank) {
    Find();
    if (!row) return;
    const auto phase = PhaseAt(*row, phaseIndex);
    // An index outside the phases gives an empty list, so no band is found and the slots stay
    // hidden.
    rewardList = phase ? phase->RankingRewards() : RankingRewardList{};
    // The index is shown counting from 1: phaseIndex 1 of 3 phases reads "2/3" after the name.
    SetText(titleLabel.Get(), row->Name() + " - " + std::to_string(phaseIndex + 1) + "/" +
                                  std::to_string(row->Phases().size()));
    if (Label* points = pointLabel.Get()) {
        const auto regular = RegularStatus();
        Model::User* user = User();
        std::int32_t shown = 0;
        // The current phase has its points in the running counter, any other phase in the
        // per-index record; without a status or user the label shows 0.
        if (regular && user != nullptr)
            shown = regular->CurrentPhaseIndex() == phaseIndex
                        ? user->Competition().GetPhasePoint(regular->ID())
                        : user->Competition().GetPrevPhasePoint(regular->ID(), phaseIndex);
        points->SetLabel(UITextExtension::AsCommaString(shown));
    }
    Setup(row, newRank);
}

// Common end of both setups. It relies on rewardList being set already, and SetRewards relies on
// the rank stored here. Rank 0 stands for no rank: the text then comes from RankText with the
// competition's entry limit, or a limit of 0 without a competition.
void CompetitionDescriptionSetter::Setup(const std::shared_ptr<const Model::Competition>& row,
                                         std::int32_t newRank) {
    Find();
    competition = row;
    rank = newRank;
    SetRewards();
    if (Label* label = rankLabel.Get())
        label->SetLabel(rank != 0 ? std::to_string(rank)
                                  : EventUi::RankText(0, competition ? competition->MaxRankingEntry() : 0));
}

void CompetitionDescriptionSetter::SetRewards() {
    Show(noRewardableLabel.Get(), rank == 0);
    // All slots are hidden first and BindRewardSlots shows the filled ones again, so a band with 2
    // items leaves no slot visible from an earlier band with 4.
    for (CompetitionRewardItemBinder* slot : rewardItems)
        if (slot != nullptr) Show(slot->gameObject(), false);
    if (rank < 1) return;
    if (const auto band = BandOfRank(rewardList, rank)) BindRewardSlots(rewardItems, band->Reward(), true);
}

// ---- phase row ----

void CompetitionPhaseListItem::Awake() {
    UIMonoObject::Awake();
    unselectedTransform = ObjectOf(FindChild("Unselected_BG"));
    selectedTransform = ObjectOf(FindChild("Selected_BG"));
    titleLabel = FindLabel("Contents/Bar_Bg/Title", nullptr);
    pointLabel = FindLabel("Contents/Group_Text/Left/Num", nullptr);
    rankTextTransform = ObjectOf(FindChild("Contents/Group_Text/Right/Rank"));
    rankLabel = FindLabel("Contents/Group_Text/Right/Num", nullptr);
    if (Motor::Transform* timer = FindChild("Contents/timer")) {
        timerIcon = ObjectOf(FindChild("Icon", timer));
        timeSubffixLabel = FindLabel("Text", timer);
        timeLabel = FindLabel("Time_Text", timer);
    }
    // This button lies under Unselected_BG, which Setup hides for the active phase, so it can be
    // seen only on the other rows.
    if (Motor::Transform* unselected = FindChild("Unselected_BG")) button = FindButton("Btn", unselected);
    // The handler reads Data when pressed, so it can be attached here, before Setup has supplied
    // the callback.
    if (Button* b = button.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (Data.OpenPrevRankingPopup) Data.OpenPrevRankingPopup();
        });
}

// Compares phase IDs, not pointers. It is false when the status has no current phase, so no row is
// then marked as selected.
bool CompetitionPhaseListItem::IsActived() const {
    if (!Data.Status || !Data.Phase) return false;
    const Model::CompetitionPhase* current = Data.Status->CurrentPhase();
    return current != nullptr && current->ID() == Data.Phase->ID();
}

void CompetitionPhaseListItem::Setup(CompetitionPhaseListData data) {
    Data = std::move(data);
    // Data is already replaced here, so with a phase or status missing the labels keep their old
    // text and LateUpdate leaves them alone too.
    if (!Data.Phase || !Data.Status) return;
    const auto& phase = *Data.Phase;
    const bool active = IsActived();
    SetText(titleLabel.Get(), phase.Name());
    Model::User* user = User();
    std::int32_t points = 0;
    // Order counts from 1 and the stored points from 0, so the phase of Order 3 reads index 2.
    if (user != nullptr)
        points = active ? user->Competition().GetPhasePoint(Data.Status->ID())
                        : user->Competition().GetPrevPhasePoint(Data.Status->ID(), phase.Order() - 1);
    SetText(pointLabel.Get(), UITextExtension::AsCommaString(points));
    Show(rankTextTransform.Get(), active);
    Show(rankLabel.Get(), active);
    // A rank is requested for the active phase only; the other rows have their rank texts hidden.
    if (active)
        if (Controller::CompetitionController* competitions = Competitions()) {
            // The answer may come after BuildPhaseRows has destroyed this row, hence the Ref. The
            // entry limit is copied beforehand, so the callback needs nothing from Data.
            Motor::Ref<CompetitionPhaseListItem> self(this);
            const auto row = Data.Status->Competition();
            const std::int32_t maxEntry = row ? row->MaxRankingEntry() : 0;
            competitions->GetPhaseRank(Data.Status->ID(), [self, maxEntry](std::int32_t rank) {
                if (CompetitionPhaseListItem* item = self.Get())
                    SetText(item->rankLabel.Get(), EventUi::RankText(rank, maxEntry));
            });
        }
    Show(unselectedTransform.Get(), !active);
    Show(selectedTransform.Get(), active);
    // Earlier rankings are offered only once the phase's end time has passed.
    Show(button.Get(), TimeHelper::Now() > phase.GetEndTime(Data.Status->StartTime()));
}

// Rewrites the timer each frame from the clock and the phase's times, so no remaining time is
// stored that could drift.
void CompetitionPhaseListItem::LateUpdate() {
    if (!Data.Phase || !Data.Status) return;
    const DateTime now = TimeHelper::Now();
    const DateTime end = Data.Phase->GetEndTime(Data.Status->StartTime());
    // A phase gives its end time and duration, so the start is worked back: an end at 18:00 with 6
    // hours' duration starts at 12:00.
    const DateTime start = end - Data.Phase->Duration();
    Label* suffix = timeSubffixLabel.Get();
    auto writeSuffix = [suffix](const std::string& text) {
        if (suffix == nullptr) return;
        suffix->SetLabel(text);
        Show(suffix->gameObject(), true);
    };
    // Being the current phase is tested before the clock, so the status decides which row counts
    // down to its end.
    if (IsActived()) {
        Show(timerIcon.Get(), true);
        Show(timeLabel.Get(), true);
        SetText(timeLabel.Get(), EventUi::SimpleTime(end - now));
        writeSuffix(" " + Localization::Translator::Get("$$후 종료"));
    } else if (now > end) {
        // A finished phase has no time left to show, so only the suffix text remains.
        Show(timerIcon.Get(), false);
        Show(timeLabel.Get(), false);
        writeSuffix(Localization::Translator::Get("$$종료"));
    } else if (now < start) {
        // Before the start the same label counts down to the start instead of the end.
        Show(timerIcon.Get(), true);
        Show(timeLabel.Get(), true);
        SetText(timeLabel.Get(), EventUi::SimpleTime(start - now));
        writeSuffix(" " + Localization::Translator::Get("$$후 시작"));
    }
}

// ---- overview ----

void CompetitionPopup::Awake() {
    FullPopupBase::Awake();
    scrollContent = FindChild("Reward_List/EventDetail_List/Viewport/Content");
    if (Motor::Transform* list = FindChild("Reward_List"))
        descriptionSetter = AttachComponent<CompetitionDescriptionSetter>(list);
    previousRankingListButton = FindButton("Reward_List/Content_01/Btn");
    // The callbacks are looked up when the button is pressed, because Setup fills them in after
    // Awake and may replace them.
    if (Button* b = previousRankingListButton.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (openPrevCompetitionRankingPopup) openPrevCompetitionRankingPopup();
        });
    if (Button* reward = FindButton("Reward_List/Content_02/Btn"))
        reward->SetAction([this](void*, EventArgs<>&) {
            if (openRankingRewardPopup) openRankingRewardPopup();
        });
}

void CompetitionPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::CompetitionController* competitions = Competitions()) {
        // The subscriber holds a Ref and checks it, so a phase change arriving after the popup is
        // gone does nothing.
        Motor::Ref<CompetitionPopup> self(this);
        phaseChanged = competitions->OnPhaseChanged.Subscribe([self] {
            if (CompetitionPopup* popup = self.Get()) popup->ClosePopupMenu();
        });
    }
}

// Overwrites the stored subscription before the base class closes. This can run from inside the
// OnPhaseChanged handler itself, as that handler calls this method.
void CompetitionPopup::ClosePopupMenu() {
    phaseChanged = Subscription();
    FullPopupBase::ClosePopupMenu();
}

void CompetitionPopup::Setup(CompetitionStatusPtr newStatus, std::function<void()> openRankingReward,
                             PhaseAction openPhase, std::function<void()> openPrevCompetitionRanking,
                             PhaseAction openPrevPhaseRanking) {
    status = std::move(newStatus);
    openRankingRewardPopup = std::move(openRankingReward);
    openPhasePopup = std::move(openPhase);
    openPrevCompetitionRankingPopup = std::move(openPrevCompetitionRanking);
    openPrevPhaseRankingPopup = std::move(openPrevPhaseRanking);
    // The callbacks are stored even without a status, but the rank request and the row building
    // are skipped and existing rows stay.
    if (!status) return;
    Controller::CompetitionController* competitions = Competitions();
    // True only in the gap between two competitions: one has finished and the given one has not
    // started yet.
    const bool betweenCompetitions = competitions != nullptr && competitions->GetFinishedRCStatus() &&
                                     TimeHelper::Now() < status->StartTime();
    Show(previousRankingListButton.Get(), betweenCompetitions);
    if (competitions != nullptr) {
        Motor::Ref<CompetitionPopup> self(this);
        const auto row = status->Competition();
        // The description block is filled only when the rank arrives. The row travels in the
        // callback, so the answer is shown with the competition it was asked for.
        competitions->GetTotalRank(status->ID(), [self, row](std::int32_t rank) {
            CompetitionPopup* popup = self.Get();
            if (popup != nullptr && popup->descriptionSetter)
                popup->descriptionSetter->SetupCompetition(row, rank);
        });
    }
    BuildPhaseRows();
}

void CompetitionPopup::BuildPhaseRows() {
    // Old rows are destroyed before the new status is checked, so a status without a competition
    // leaves an empty list.
    for (auto& item : phaseItems)
        EventUi::DestroyRow(item.Get());
    phaseItems.clear();
    const auto row = status ? status->Competition() : nullptr;
    if (!row) return;
    const auto regular = RegularStatus();
    const DateTime start = regular ? regular->StartTime() : status->StartTime();
    const DateTime now = TimeHelper::Now();
    // A copy, so that sorting does not reorder the model's own list.
    auto phases = row->Phases();
    // Phases still to end come first, then the finished ones, each group by end time. With ends at
    // 10:00, 12:00 and 14:00 and the time 11:00, the order is 12:00, 14:00, 10:00. Entries must
    // not be null, as the comparison reads both.
    std::stable_sort(phases.begin(), phases.end(), [&](const auto& a, const auto& b) {
        const DateTime endA = a->GetEndTime(start);
        const DateTime endB = b->GetEndTime(start);
        const bool aheadA = now < endA;
        const bool aheadB = now < endB;
        if (aheadA != aheadB) return aheadA;
        return endA < endB;
    });
    Motor::Transform* content = scrollContent.Get();
    for (const auto& phase : phases) {
        auto* item = AssetAssist::Instantiate<CompetitionPhaseListItem>(ListItemPath, content);
        if (item == nullptr) continue;
        phaseItems.emplace_back(item);
        // The index comes from Order, not from the place in the sorted list: the phase of Order 3
        // keeps index 2 even when it is listed first.
        const std::int32_t index = phase->Order() - 1;
        Motor::Ref<CompetitionPopup> self(this);
        CompetitionPhaseListData data;
        data.Phase = phase;
        data.Status = status;
        // Opening a phase closes this popup afterwards, while opening an earlier ranking below
        // leaves it open.
        data.OpenPhasePopup = [self, index] {
            CompetitionPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (popup->openPhasePopup) popup->openPhasePopup(index);
            popup->ClosePopupMenu();
        };
        data.OpenPrevRankingPopup = [self, index] {
            CompetitionPopup* popup = self.Get();
            if (popup != nullptr && popup->openPrevPhaseRankingPopup) popup->openPrevPhaseRankingPopup(index);
        };
        item->Setup(std::move(data));
    }
    EventUi::Relayout(content);
}

// ---- score rule row ----

void CompetitionPhaseScoreRuleItem::Setup(const Model::CompetitionCondition& condition) {
    // The placeholders are filled in a copy of the description. With Key 5 and Value 10, "{value}
    // x {key}" becomes "10 x 5".
    std::string title = condition.Desc();
    ReplaceAll(title, "{key}", std::to_string(condition.Key()));
    ReplaceAll(title, "{value}", std::to_string(condition.Value()));
    SetText(FindLabel("Title", nullptr), title);
    SetText(FindLabel("Text_Point", nullptr), std::to_string(condition.Point()));
}

// ---- phase screen ----

void CompetitionPhasePopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* content = FindChild("Content");
    // The description block is a separate prefab created here, so the reward button and the rule
    // list are looked up under it and not under the popup's own layout.
    if (auto* block = AssetAssist::Instantiate<CompetitionDescriptionSetter>(DetailItemPath, content))
        descriptionSetter = block;
    timerTransform = ObjectOf(FindChild("timer"));
    if (timerTransform) timerLabel = FindLabel("Time_Text", timerTransform->transform());
    actionButton = FindButton("actionButton");
    if (Button* b = actionButton.Get()) {
        actionButtonLabel = FindLabel("Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnAction(); });
    }
    // Without the block there is no reward button to wire, and the popup still works with its
    // action button.
    if (CompetitionDescriptionSetter* block = descriptionSetter.Get())
        if (Button* reward = FindButton("Content_02/Btn", block->transform()))
            reward->SetAction([this](void*, EventArgs<>&) {
                if (openRankingRewardPopup) openRankingRewardPopup();
            });
}

void CompetitionPhasePopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::CompetitionController* competitions = Competitions()) {
        Motor::Ref<CompetitionPhasePopup> self(this);
        phaseChanged = competitions->OnPhaseChanged.Subscribe([self] {
            if (CompetitionPhasePopup* popup = self.Get()) popup->ClosePopupMenu();
        });
    }
}

void CompetitionPhasePopup::ClosePopupMenu() {
    phaseChanged = Subscription();
    FullPopupBase::ClosePopupMenu();
}

void CompetitionPhasePopup::Setup(CompetitionStatusPtr status, std::int32_t index,
                                  std::function<void()> openRankingReward,
                                  std::function<void()> openCompetition,
                                  std::function<void()> openPrevRanking) {
    competition = status ? status->Competition() : nullptr;
    phaseIndex = index;
    openRankingRewardPopup = std::move(openRankingReward);
    openCompetitionPopup = std::move(openCompetition);
    openPrevRankingPopup = std::move(openPrevRanking);
    // Members are updated first, so even without a competition the button callbacks and the index
    // belong to this call.
    if (!status || !competition) return;
    if (Controller::CompetitionController* competitions = Competitions()) {
        Motor::Ref<CompetitionPhasePopup> self(this);
        // The callback carries its own row and index and so does not read members that another
        // Setup may have changed meanwhile.
        const auto row = competition;
        competitions->GetPhaseRank(status->ID(), [self, row, index](std::int32_t rank) {
            CompetitionPhasePopup* popup = self.Get();
            if (popup != nullptr && popup->descriptionSetter)
                popup->descriptionSetter->SetupPhase(row, index, rank);
        });
    }
    // The previous phase's rules go before the new phase is checked, so an index outside the
    // phases leaves no rules on screen.
    for (auto& rule : ruleItems)
        EventUi::DestroyRow(rule.Get());
    ruleItems.clear();
    const auto phase = PhaseAt(*competition, index);
    CompetitionDescriptionSetter* block = descriptionSetter.Get();
    Motor::Transform* rules =
        block != nullptr ? FindChild("Content_03/Contents", block->transform()) : nullptr;
    if (!phase) return;
    for (const auto& condition : phase->Conditions()) {
        if (!condition) continue;
        auto* rule = AssetAssist::Instantiate<CompetitionPhaseScoreRuleItem>(
            CompetitionPhaseScoreRuleItem::AssetPath, rules);
        if (rule == nullptr) continue;
        rule->Setup(*condition);
        ruleItems.emplace_back(rule);
    }
    // The rows are laid in the list's margins only by a pass after they are all in.
    EventUi::Relayout(rules);
}

// Compares only the index with the regular competition's current phase; without a regular status
// it is false.
bool CompetitionPhasePopup::IsActived() const {
    const auto regular = RegularStatus();
    return regular && regular->CurrentPhaseIndex() == phaseIndex;
}

// False for a phase that is current, has yet to end or cannot be found. A true result therefore
// means that its end time has passed and another phase, or none, is current.
bool CompetitionPhasePopup::IsEnded() const {
    if (IsActived() || !competition) return false;
    const auto phase = PhaseAt(*competition, phaseIndex);
    const auto regular = RegularStatus();
    if (!phase || !regular) return false;
    return TimeHelper::Now() > phase->GetEndTime(regular->StartTime());
}

void CompetitionPhasePopup::LateUpdate() {
    if (!IsOpen) return;
    // The label and OnAction both decide by IsEnded, so the button's text and what it does agree;
    // change them together.
    SetText(actionButtonLabel.Get(),
            Localization::Translator::Get(IsEnded() ? "$$지난 순위" : "$$통합 이벤트 정보"));
    if (!IsActived()) {
        Show(timerTransform.Get(), false);
        return;
    }
    const auto phase = competition ? PhaseAt(*competition, phaseIndex) : nullptr;
    const auto regular = RegularStatus();
    if (!phase || !regular) return;
    const TimeSpan remaining = phase->GetEndTime(regular->StartTime()) - TimeHelper::Now();
    // Zero still shows the timer; it is hidden once the end time has passed, even if the phase is
    // still the current one.
    const bool running = remaining >= TimeSpan::Zero;
    Show(timerTransform.Get(), running);
    if (running) SetText(timerLabel.Get(), EventUi::SimpleTime(remaining));
}

// An ended phase leads to its earlier ranking and any other to the competition overview. A
// callback that was not set makes the button do nothing.
void CompetitionPhasePopup::OnAction() {
    if (IsEnded()) {
        if (openPrevRankingPopup) openPrevRankingPopup();
    } else if (openCompetitionPopup) {
        openCompetitionPopup();
    }
}

// ---- reward band row ----

void CompetitionRewardListItem::Initialize() {
    topThreeIcon = FindImage("Rank123");
    normalRankTransform = ObjectOf(FindChild("Rank_N"));
    if (normalRankTransform) rankLabel = FindLabel("Text", normalRankTransform->transform());
    rewardItems = FindRewardSlots(*this, nullptr);
}

void CompetitionRewardListItem::OnEnter(const std::shared_ptr<CompetitionRewardListData>& data) {
    if (!data || !data->CompetitionReward) return;
    const std::int32_t a = data->CompetitionReward->MinRank();
    const std::int32_t n = data->NextMinRank;
    // Bands starting at rank 1, 2 or 3 show a medal image, later ones a text; exactly one of the
    // two is visible.
    Show(topThreeIcon.Get(), a <= 3);
    Show(normalRankTransform.Get(), a >= 4);
    if (a <= 3) {
        // The image name uses "st" for all three ranks, so MinRank 2 asks for "2st_Medal".
        EventUi::SetIcon(topThreeIcon.Get(), std::to_string(a) + "st_Medal");
    } else {
        // The band ends one rank before the next begins: MinRank 4 with the next at 11 reads
        // "4-10", while MinRank 10 with the next at 11 covers one rank and reads "10".
        SetText(rankLabel.Get(),
                n - a - 1 == 0 ? std::to_string(a) : std::to_string(a) + "-" + std::to_string(n - 1));
    }
    // A row recycled for a band with fewer items shows only this band's: the other slots are hidden.
    const auto items = EventUi::RewardItems(data->CompetitionReward->Reward());
    for (std::size_t i = 0; i < rewardItems.size(); ++i)
        if (rewardItems[i] != nullptr) Show(rewardItems[i]->gameObject(), i < items.size());
    // Visibility was settled by the loop above, so the slots are only bound here.
    BindRewardSlots(rewardItems, data->CompetitionReward->Reward(), false);
}

// ---- reward screen ----

void CompetitionRewardPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* list = FindChild("Reward_List"))
        descriptionSetter = AttachComponent<CompetitionDescriptionSetter>(list);
    if (Motor::Transform* rankList = FindChild("RewardRank_List")) {
        Motor::Transform* content = FindChild("Viewport/Content", rankList);
        // Rows go into the scroll view's content node if there is one, otherwise straight under
        // the list.
        listContent = content != nullptr ? content : rankList;
    }
}

void CompetitionRewardPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    if (Controller::CompetitionController* competitions = Competitions()) {
        Motor::Ref<CompetitionRewardPopup> self(this);
        phaseChanged = competitions->OnPhaseChanged.Subscribe([self] {
            if (CompetitionRewardPopup* popup = self.Get()) popup->ClosePopupMenu();
        });
    }
}

void CompetitionRewardPopup::ClosePopupMenu() {
    phaseChanged = Subscription();
    FullPopupBase::ClosePopupMenu();
}

void CompetitionRewardPopup::SetupCompetition(const std::shared_ptr<const Model::Competition>& row,
                                              std::int32_t rank) {
    if (!row) return;
    competition = row;
    // Set before Setup, which builds the band rows from this list.
    rewardList = row->RankingRewards();
    Setup(row);
    if (CompetitionDescriptionSetter* block = descriptionSetter.Get()) block->SetupCompetition(row, rank);
}

void CompetitionRewardPopup::SetupPhase(const std::shared_ptr<const Model::Competition>& row,
                                        std::int32_t phaseIndex, std::int32_t rank) {
    if (!row) return;
    competition = row;
    const auto phase = PhaseAt(*row, phaseIndex);
    // An unknown phase gives an empty list, so Setup removes the old rows and adds none.
    rewardList = phase ? phase->RankingRewards() : RankingRewardList{};
    Setup(row);
    if (CompetitionDescriptionSetter* block = descriptionSetter.Get())
        block->SetupPhase(row, phaseIndex, rank);
}

void CompetitionRewardPopup::Setup(const std::shared_ptr<const Model::Competition>& row) {
    // A null row keeps the competition from the previous call, whose entry limit then still closes
    // the last band.
    if (row) competition = row;
    for (auto& old : rows)
        EventUi::DestroyRow(old.Get());
    rows.clear();
    // Stands in for the start of a band after the last one: with a limit of 100 it is 101, so a
    // last band from 51 reads "51-100".
    const std::int32_t last = competition ? competition->MaxRankingEntry() + 1 : 1;
    for (std::size_t i = 0; i < rewardList.size(); ++i) {
        if (!rewardList[i]) continue;
        auto data = std::make_shared<CompetitionRewardListData>();
        data->CompetitionReward = rewardList[i];
        // The next entry's MinRank bounds this band, which is why the list must be in ascending
        // order.
        data->NextMinRank =
            i + 1 < rewardList.size() && rewardList[i + 1] ? rewardList[i + 1]->MinRank() : last;
        auto* row = AssetAssist::Instantiate<CompetitionRewardListItem>(CompetitionRewardListItem::AssetPath,
                                                                        listContent.Get());
        if (row == nullptr) continue;
        row->Bind(data);
        rows.emplace_back(row);
    }
    EventUi::Relayout(listContent.Get());
}

// ---- previous rankers ----

void CompetitionRankingPopup::Awake() {
    SemiPopupBase::Awake();
    titleLabel = FindLabel("Group/Pupup_Bg/01_Title/Normal/Text", nullptr);
    if (Button* close = FindButton("Group/Pupup_Bg/03_Btn/Close_Btn"))
        close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    Motor::Transform* parent = FindChild("Group/Pupup_Bg/02_Content/Event_Rank_Item_Content");
    // The rows are made once and reused by each Setup. A failed one is kept as an empty entry so
    // that the position still gives the rank.
    for (int i = 0; i < RowCount; ++i) {
        Motor::Transform* row = AssetAssist::Instantiate(ItemPath, parent);
        items.emplace_back(row != nullptr ? row->gameObject() : nullptr);
    }
}

void CompetitionRankingPopup::Setup(const std::string& title, const std::vector<std::string>& names) {
    SetText(titleLabel.Get(), title + " " + Localization::Translator::Get("$$지난 순위"));
    // The names are expected in rank order: the first gets "1:". Rows without a name are hidden,
    // and names beyond the last row are not shown.
    for (std::size_t i = 0; i < items.size(); ++i) {
        Motor::GameObject* row = items[i].Get();
        if (row == nullptr) continue;
        const bool shown = i < names.size();
        Show(row, shown);
        if (!shown) continue;
        SetText(FindLabel("Rank", row->transform()), std::to_string(i + 1) + ":");
        SetText(FindLabel("Name", row->transform()), names[i]);
    }
}

} // namespace Tarnwick::Skarvo::Client
