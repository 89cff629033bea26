/*
 * Fills the attendance list in one pass: InitItems clears it, makes each row through MakeRow and
 * has SetReward fill the row from the model. After that a row changes only through Update, and
 * only while its counting flag is set. When the countdown runs out, the row calls
 * RefreshPopupItems, which leads back to InitItems and replaces all the rows, the caller included.
 */
#include "events/AttendancePopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/TimeHelper.h"
#include "data/AttendanceEvent.h"
#include "data/AttendanceEventReward.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/EventUi.h"
#include "events/QuestFactors.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using EventUi::SetText;
using EventUi::Show;

Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// A turn's reward slots share its item area side by side: each as large as its template, but no taller than
// the area and no wider than its share of the area's width.
void FitSlots(Motor::Transform* area, const std::vector<Motor::RectTransform*>& slots) {
    auto* box = dynamic_cast<Motor::RectTransform*>(area);
    if (box == nullptr || slots.empty()) return;
    const Motor::Vector2 room = Motor::RectTransformUtility::Size(*box);
    const auto* row = area->gameObject()->GetComponent<Motor::HorizontalLayoutGroup>();
    const float spacing = row != nullptr ? row->spacing : 0.0f;
    const float count = static_cast<float>(slots.size());
    // The gaps are taken off before dividing: an area 400 wide with 3 slots and a spacing of 10
    // gives (400 - 20) / 3, about 126.7 each.
    const float share = (room.x - spacing * (count - 1.0f)) / count;
    for (Motor::RectTransform* slot : slots) {
        const Motor::Vector2 size = Motor::RectTransformUtility::Size(*slot);
        const float side = std::min({size.x, room.y, share});
        Motor::RectTransformUtility::SetSize(*slot, Motor::Vector2(side, side));
        // The preferred size is kept equal to the rect, so a layout pass that reads it does not
        // bring back the template's size.
        if (auto* element = slot->gameObject()->GetComponent<Motor::LayoutElement>()) {
            element->preferredWidth = side;
            element->preferredHeight = side;
        }
    }
}

} // namespace

// The item is stored before the icon is looked up, so GetID answers for it even when the slot has
// no icon.
void AttendanceItemTooltipDesc::SetItem(const Model::AttendanceEventReward& reward) {
    item = Model::Item::Get(reward.ItemID());
    CommonIcon* icon = FindCommonIcon(transform());
    if (icon == nullptr) return;
    if (item)
        icon->BindRewardItem(item, reward.ItemValue());
    else
        icon->SetEmpty();
}

std::int32_t AttendanceItemTooltipDesc::GetID() {
    return item ? item->ID() : 0;
}

void AttendancePopupItem::Awake() {
    UIMonoObject::Awake();
    bg = ObjectOf(FindChild("Bg/Bg_01"));
    availableTag = ObjectOf(FindChild("Bg/Group_Tag/Tag_02"));
    finishedTag = ObjectOf(FindChild("Bg/Group_Tag/Tag_01"));
    tagTitleLabel = FindLabel("Bg/Group_Tag/Text", nullptr);
    // The check icon sits under the title label, so without that label it stays unset.
    if (Label* title = tagTitleLabel.Get()) checkIcon = ObjectOf(FindChild("Check_Icon", title->transform()));
    finishedTitleTransform = ObjectOf(FindChild("Bg/Group_Tag/Finish_Text"));
    timerTransform = ObjectOf(FindChild("Bg/Group_Tag/Timer"));
    if (timerTransform) timeLabel = FindLabel("Time_Text", timerTransform->transform());
    itemTransform = FindChild("Group_Item");
}

// With CurrentTurn at 3, turns 1 to 3 are received, turn 4 counts down and turn 5 onwards shows
// neither mark nor timer. A next-event row is never received or counting, because CurrentTurn
// belongs to the current event.
void AttendancePopupItem::SetReward(const Model::AttendanceEvent& data, std::int32_t turn, bool isNext) {
    const Model::User* user = QuestUser();
    const std::int32_t current = user != nullptr ? user->Attendance().CurrentTurn() : 0;
    received = !isNext && current >= turn;
    Show(finishedTag.Get(), received);
    Show(checkIcon.Get(), received);
    Show(finishedTitleTransform.Get(), received);
    Show(bg.Get(), !received);
    Show(availableTag.Get(), !received);
    counting = !isNext && turn == current + 1;
    Show(timerTransform.Get(), counting);
    if (counting) {
        // Midnight of the device's calendar day, as a plain date-time.
        target = TimeHelper::UtcNow().Date().AddDays(1);
        Update();
    }
    SetText(tagTitleLabel.Get(),
            isNext ? TextKey::Get("NextFinalReward") : TextKey::Get("RewardTurn", {FormatArg(turn)}));
    // The last turn takes the 208 icon; InitItems asks MakeRow for the large row on the same turn,
    // so the two choices must change together.
    const char* slot = turn == data.TurnCount() ? CommonIcon::Asset208Path : CommonIcon::Asset160Path;
    std::vector<Motor::RectTransform*> slots;
    for (const auto& reward : data.GetRewardItems(turn)) {
        // A reward row naming no item is not shown.
        if (!reward || !Model::Item::Exist(reward->ItemID())) continue;
        if (auto* desc = AssetAssist::Instantiate<AttendanceItemTooltipDesc>(slot, itemTransform.Get())) {
            desc->SetItem(*reward);
            if (auto* rect = dynamic_cast<Motor::RectTransform*>(desc->transform())) slots.push_back(rect);
        }
    }
    FitSlots(itemTransform.Get(), slots);
}

void AttendancePopupItem::Update() {
    if (!counting) return;
    const TimeSpan remaining = target - TimeHelper::Now();
    // Exactly zero is still written as a time; only a negative remainder ends the countdown.
    if (remaining < TimeSpan::Zero) {
        counting = false;
        // The callback is copied to a local because InitItems clears the list holding this row,
        // and the function must outlive its own call. Nothing of the row is touched afterwards.
        if (auto refresh = RefreshPopupItems) refresh();
        return;
    }
    SetText(timeLabel.Get(), EventUi::SimpleTime(remaining));
}

void AttendancePopup::Awake() {
    FullPopupBase::Awake();
    listTransform = FindChild("Group_List");
    descriptionLabel = FindLabel("Group_Img/Des_Text/Text", nullptr);
}

void AttendancePopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    InitItems();
    SetText(descriptionLabel.Get(), TextKey::Get("AttendanceEventDesc"));
}

// Returns null when the prefab gives no node, and callers skip that row. RowPath ends in 0, so the
// suffix makes it 01 for a normal row and 02 for a large one.
AttendancePopupItem* AttendancePopup::MakeRow(bool large) {
    Motor::Transform* row =
        AssetAssist::Instantiate(std::string(RowPath) + (large ? "2" : "1"), listTransform.Get());
    if (row == nullptr) return nullptr;
    auto* item = row->gameObject()->GetOrAddComponent<AttendancePopupItem>();
    // The row keeps a Ref, not a bare pointer, and tests it when the countdown ends, since the
    // popup may be gone by then.
    Motor::Ref<AttendancePopup> self(this);
    item->RefreshPopupItems = [self] {
        if (AttendancePopup* popup = self.Get()) popup->InitItems();
    };
    return item;
}

void AttendancePopup::InitItems() {
    // Clearing comes before the checks, so a missing user or event leaves an empty list, not stale
    // rows.
    EventUi::ClearChildren(listTransform.Get());
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    const auto event = Model::AttendanceEvent::Get(user->Attendance().CurrentID());
    if (!event) return;
    const std::int32_t n = event->TurnCount();
    // Turns count from 1: an event of 7 turns makes rows 1 to 7, with 7 the large one.
    for (std::int32_t turn = 1; turn <= n; ++turn)
        if (AttendancePopupItem* row = MakeRow(turn == n)) row->SetReward(*event, turn, false);
    // An event without a next one shows its own turns only.
    if (const auto next = Model::AttendanceEvent::Get(event->NextEvent()))
        if (AttendancePopupItem* row = MakeRow(true)) row->SetReward(*next, next->TurnCount(), true);
    EventUi::Relayout(listTransform.Get());
}

} // namespace Tarnwick::Skarvo::Client
