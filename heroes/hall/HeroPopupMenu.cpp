/*
 * Draws the hall's list of heroes and the bar for the one hero in the queue. Opening the screen
 * makes one row per listed family, once, then sorts the family ids and hands each row its id by
 * position, so a new order moves data and not nodes. A row's OnEnter reads the hero's status and
 * the queue and calls one state method; the abstract row marks the face and HeroListItem adds
 * labels, groups and a timer. Hero triggers rebind the rows while the screen is enabled. Heroes
 * and queue are looked up afresh at every use, not kept.
 */
#include "heroes/hall/HeroPopupMenu.h"

#include <algorithm>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "core/StringFormat.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/Waits.h"
#include "heroes/forge/GemInventory.h"
#include "heroes/hall/HeroDetailMenu.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/HeroHall.h"
#include "model/user/Captive.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::HeroStatus;

namespace {

// A missing label and a label without text both read as an empty string.
std::string Text(const Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string();
}

// Reads the node's own switch; a missing node counts as hidden.
bool ActiveNode(const Motor::Transform* node) {
    return node != nullptr && node->gameObject()->activeSelf();
}

// Gives 0 when there is no user or no queue, so callers must not take 0 for a hero's id. The
// conditional yields a temporary pointer, which the bound reference keeps alive to the end of the
// function.
std::int32_t QueueTarget() {
    Model::User* user = HeroUI::User();
    const auto& queue = user != nullptr ? user->Hero().Queue() : nullptr;
    return queue ? queue->TargetID() : 0;
}

// The level the first building of the family's prerequisite must reach (its id's last two digits).
std::int32_t RequiredBuildingLevel(const Model::HeroFamily& family) {
    // A family without a prerequisite, or with one that names no building, needs level 0.
    const auto& prerequisite = family.Prerequisite();
    if (!prerequisite || prerequisite->Buildings().empty()) return 0;
    // A building id of 18405, for example, gives level 5.
    return prerequisite->Buildings().front() % 100;
}

// The cost of a family's rank record at `index`; none when the family has no such record.
std::shared_ptr<const Model::Cost> RankCost(const Model::HeroFamily& family, std::int32_t index) {
    // The index counts from 0 while ranks count from 1, so callers pass a rank less one: rank 3
    // reads record 2. An index out of range or an empty record gives null, which callers must
    // test.
    const auto& ranks = family.RankData();
    if (!ranks || index < 0 || index >= static_cast<std::int32_t>(ranks->size()) || !(*ranks)[index])
        return nullptr;
    return (*ranks)[index]->Cost();
}

} // namespace

// ---- hall order ----

std::int32_t HeroPopupMenu::StatusKey(const Model::Hero& hero) {
    // A lower key stands higher in the hall. Captured and marching are tested before the queue, so
    // those heroes keep 1 or 2 even as the queue's target.
    const HeroStatus status = hero.Status();
    if (status == HeroStatus::Captured) return 1;
    if (status == HeroStatus::Marching) return 2;
    // The queue lifts its target above its plain status: a dead hero being revived gets 3 instead
    // of 5. The test against 0 keeps "no queue" from matching a hero.
    if (QueueTarget() == hero.FamilyID() && QueueTarget() != 0) return 3;
    switch (status) {
    case HeroStatus::Normal:
        return 4;
    case HeroStatus::Dead:
        return 5;
    case HeroStatus::Released:
        return 6;
    default:
        return 7;
    }
}

// Negative puts a first, positive puts b first and 0 leaves them equal. Owned heroes come before
// families not owned; two owned heroes compare by status, then level, then rank, and last by the
// family's own order.
std::int32_t HeroPopupMenu::Comparison(std::int32_t a, std::int32_t b) {
    const auto familyA = Model::HeroFamily::Get(a);
    const auto familyB = Model::HeroFamily::Get(b);
    // An id with no family record sorts with order 0 instead of failing.
    const std::int32_t orderA = familyA ? familyA->Order() : 0;
    const std::int32_t orderB = familyB ? familyB->Order() : 0;
    const auto byOrder = [&] { return orderA < orderB ? -1 : (orderA > orderB ? 1 : 0); };
    const auto heroA = HeroUI::OwnedHero(a);
    const auto heroB = HeroUI::OwnedHero(b);
    if (!heroA && !heroB) {
        Model::User* user = HeroUI::User();
        const auto& queue = user != nullptr ? user->Hero().Queue() : nullptr;
        // Neither hero is owned, so a queue aimed at one of them is summoning it, and that one
        // goes first.
        if (queue && (queue->TargetID() == a || queue->TargetID() == b))
            return queue->TargetID() == a ? -1 : 1;
        return byOrder();
    }
    // Exactly one of the two is owned here, since the case of neither has returned above.
    if (!heroA || !heroB) return heroA ? -1 : 1;
    if (heroA->Status() != heroB->Status()) {
        const std::int32_t keyA = StatusKey(*heroA);
        const std::int32_t keyB = StatusKey(*heroB);
        return keyA < keyB ? -1 : (keyA > keyB ? 1 : 0);
    }
    // Higher level first, then higher rank: level 20 at rank 1 stands before level 19 at rank 5.
    if (heroA->Level() != heroB->Level()) return heroA->Level() > heroB->Level() ? -1 : 1;
    if (heroA->Rank() != heroB->Rank()) return heroA->Rank() > heroB->Rank() ? -1 : 1;
    return byOrder();
}

// The entries convert to the id that Comparison takes, and none may be null. The sort is stable,
// so entries that compare equal keep the order they had before the call.
void SortHallOrder(std::vector<std::shared_ptr<HeroListData>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return HeroPopupMenu::Comparison(*a, *b) < 0; });
}

bool HeroPopupMenu::Listed(const Model::HeroFamily& family) {
    // The event hero is listed only once owned.
    return family.ID() != Model::HeroFamily::EventHeroID || HeroUI::OwnedHero(family.ID()) != nullptr;
}

std::string HeroPopupMenu::HeroCountText() {
    Controller::HeroController* heroes = HeroUI::Heroes();
    const std::int32_t available = heroes != nullptr ? heroes->GetAvailableCount() : 0;
    // Of the families the hall lists, so that the counter and the list agree.
    std::size_t listed = 0;
    // With 3 heroes available and 12 families listed the text is "3/12". An event hero not yet
    // owned is left out of the second number.
    for (const auto& family : Model::HeroFamily::All())
        if (family && Listed(*family)) ++listed;
    return std::to_string(available) + "/" + std::to_string(listed);
}

// ---- the abstract row ----

void HeroListAbstractItem::Awake() {
    // LoadComponents is virtual, so this one call also finds the parts of the derived row. It has
    // to run before OnEnter, which draws into those parts.
    UIMonoObject::Awake();
    LoadComponents();
}

void HeroListAbstractItem::LoadComponents() {
    if (Motor::Transform* node = FindChild("Hero_Thumbnail", transform()))
        thumbnail = AttachComponent<HeroThumbnail>(node);
}

// Looked up on each call, so a hero gained or lost after the row was bound shows at the next
// refresh.
std::shared_ptr<Model::Hero> HeroListAbstractItem::Hero() const {
    return heroFamily ? HeroUI::OwnedHero(heroFamily->ID()) : nullptr;
}

bool HeroListAbstractItem::IsQueueing() const {
    return heroFamily && QueueTarget() == heroFamily->ID();
}

// Invalid stands for a hero not owned, and OnEnter uses it to choose among the lock and summon
// states.
Model::HeroStatus HeroListAbstractItem::GetHeroStatus() const {
    const auto hero = Hero();
    return hero ? hero->Status() : HeroStatus::Invalid;
}

// Whole seconds left for whatever the row is waiting on. The queue is asked first, so a queued
// hero reports the queue's time whatever its status. States without an end give 0, which stops the
// row's timer.
std::int32_t HeroListAbstractItem::GetRemainTime() const {
    Model::User* user = HeroUI::User();
    if (user == nullptr) return 0;
    if (IsQueueing()) return user->Hero().Queue()->GetRemainTime(user->Time());
    const auto hero = Hero();
    if (!hero) return 0;
    // Division drops the fraction: one and a half seconds left gives 1, and anything under a
    // second gives 0, where RowTimer ends.
    const auto seconds = [](std::int64_t ticks) {
        return static_cast<std::int32_t>(ticks / TimeSpan::TicksPerSecond);
    };
    switch (hero->Status()) {
    case HeroStatus::Captured:
        return seconds(hero->AvailableTime().Ticks() - user->Now().Ticks());
    case HeroStatus::Released:
        // A released hero waits for the releasing time on top of its available time, unlike a
        // captured one.
        return seconds(hero->AvailableTime().Ticks() + Model::Captive::ReleasingDuration.Ticks() -
                       user->Now().Ticks());
    case HeroStatus::Marching: {
        const auto march = user->World().FindMarchFromHero(hero->FamilyID());
        // With no march found for the hero the row has nothing to count, so it gives 0.
        return march ? seconds(march->EndTime().Ticks() - user->Now().Ticks()) : 0;
    }
    default:
        return 0;
    }
}

// Binds the row to a hero and redraws it, and is called again on the same row at each refresh.
// BeforeUpdateUI clears what the last hero left, one state method draws, and AfterUpdateUI closes.
// Null data or an unknown id skips the state methods, which is why those may use heroFamily
// without a test.
void HeroListAbstractItem::OnEnter(std::shared_ptr<HeroListData> rowData) {
    data = std::move(rowData);
    heroFamily = data ? Model::HeroFamily::Get(data->HeroID) : nullptr;
    if (HeroThumbnail* face = thumbnail.Get()) face->SetData(heroFamily);
    BeforeUpdateUI();
    // The face is reset before the switch because the state methods put their marks on it.
    if (HeroThumbnail* face = thumbnail.Get()) face->ResetUI();
    // A normal hero outside the queue goes through no method that names a state, so its state
    // stays empty.
    state.clear();
    Controller::HeroController* heroes = HeroUI::Heroes();
    Model::User* user = HeroUI::User();
    if (heroFamily && heroes != nullptr && user != nullptr) {
        switch (GetHeroStatus()) {
        case HeroStatus::Invalid:
            // The order matters: a lock hides everything else, and a summon under way is tested
            // before CanSummon so that the row does not offer it again.
            if (heroes->IsHeroLock(heroFamily->ID()))
                Lock();
            else if (IsQueueing())
                Summoning();
            else if (user->Hero().CanSummon(heroFamily->ID()))
                CanSummon();
            else
                NotEnoughForSummoning();
            break;
        case HeroStatus::Normal:
            CommonInfomationUI();
            // The queue aimed at a hero that is owned and normal means reinforcement; aimed at a
            // dead one, below, it means revival.
            if (IsQueueing()) Reinforce();
            break;
        case HeroStatus::Marching:
            CommonInfomationUI();
            Marching();
            break;
        case HeroStatus::Captured:
            CommonInfomationUI();
            Captured();
            break;
        case HeroStatus::Released:
            CommonInfomationUI();
            Released();
            break;
        case HeroStatus::Dead:
            CommonInfomationUI();
            if (IsQueueing())
                Reviving();
            else
                Dead();
            break;
        default:
            break;
        }
    }
    AfterUpdateUI();
}

void HeroListAbstractItem::Lock() {
    state = "Lock";
    if (HeroThumbnail* face = thumbnail.Get()) face->EnableFaceGrayscale(true);
}
void HeroListAbstractItem::NotEnoughForSummoning() {
    state = "NotEnoughForSummoning";
    if (HeroThumbnail* face = thumbnail.Get()) face->EnableFaceGrayscale(true);
}
// Runs for every owned hero ahead of its state method, which then adds its own marks over these.
void HeroListAbstractItem::CommonInfomationUI() {
    Model::User* user = HeroUI::User();
    if (user != nullptr && heroFamily && user->Hero().IsNominationHero(heroFamily->ID()))
        if (HeroThumbnail* face = thumbnail.Get()) face->SetNomination();
}
void HeroListAbstractItem::Reinforce() {
    state = "Reinforce";
    if (HeroThumbnail* face = thumbnail.Get()) face->SetReinforce(true);
}
void HeroListAbstractItem::Dead() {
    state = "Dead";
    if (HeroThumbnail* face = thumbnail.Get()) face->SetDead();
}
void HeroListAbstractItem::Captured() {
    state = "Captured";
    if (HeroThumbnail* face = thumbnail.Get()) face->SetCaptured();
}
void HeroListAbstractItem::Released() {
    state = "Released";
    if (HeroThumbnail* face = thumbnail.Get()) face->SetReleased();
}
void HeroListAbstractItem::Reviving() {
    state = "Reviving";
    if (HeroThumbnail* face = thumbnail.Get()) face->SetReviving();
}

// ---- the hall's row ----

void HeroListItem::LoadComponents() {
    // The base finds the thumbnail first. Parts inside a group are looked up only when the group
    // exists; whatever a prefab lacks stays empty, and later code tests each part before use.
    HeroListAbstractItem::LoadComponents();
    selectButton = FindButton("Btn", transform());
    lockGroup = FindChild("Group_Lock", transform());
    if (lockGroup) {
        lockLabel = FindLabel("Text", lockGroup.Get());
        lockIcon = FindImage("Icon", lockGroup.Get());
    }
    timeGroup = FindChild("Group_Time", transform());
    if (timeGroup) {
        timeGroupHeroConditionLabel = FindLabel("Text_Condition", timeGroup.Get());
        timeLabel = FindLabel("Text_Time", timeGroup.Get());
    }
    expGroup = FindChild("Group_Exp", transform());
    if (expGroup) {
        levelLabel = FindLabel("Text_Lv", expGroup.Get());
        expLabel = FindLabel("Text_Exp", expGroup.Get());
        expSlider = FindSlider("Slider", expGroup.Get());
    }
    starGroup = FindChild("Group_Star", transform());
    // The nodes are named from 1 and the array counts from 0: rankStars[0] is "img_1".
    for (int i = 0; i < 5; ++i)
        if (starGroup) rankStars[i] = FindChild("img_" + std::to_string(i + 1), starGroup.Get());
    summonGroup = FindChild("Group_Summon", transform());
    if (summonGroup) summonLabel = FindLabel("Text", summonGroup.Get());
    heroNameLabel = FindLabel("Text_Name", transform());
    heroNameStrikeThrough = FindChild("StrikeThrough", transform());
    shardCountLabel = FindLabel("Text_Shard", transform());
    powerTransform = FindChild("Group_Power", transform());
    if (powerTransform) powerLabel = FindLabel("Text", powerTransform.Get());
    rareTag = FindChild("Bg/Group_RareDeco", transform());
    // The handler holds a Ref and not the bare pointer, so a click that arrives after the row is
    // destroyed does nothing. OnClickItem is virtual, which lets each kind of row choose its own
    // action.
    Motor::Ref<HeroListItem> self(this);
    HeroUI::OnClick(selectButton.Get(), [self] {
        if (HeroListItem* row = self.Get()) row->OnClickItem();
    });
}

void HeroListItem::OnEnter(std::shared_ptr<HeroListData> rowData) {
    HeroListAbstractItem::OnEnter(std::move(rowData));
    guidanceName = "HeroPannel" + std::to_string(heroFamily ? heroFamily->ID() : 0);
    // Set either way on every binding, so the tag does not linger when the row passes to a common
    // hero.
    HeroUI::Show(rareTag.Get(), heroFamily && heroFamily->IsRareHero());
}

void HeroListItem::BeforeUpdateUI() {
    // Stops the RowTimer of the previous binding; otherwise two timers would write the same label
    // after a refresh.
    StopAllCoroutines();
    // Hides every group that a state may show, so the state methods need only turn on their own.
    for (auto* node : {lockGroup.Get(), timeGroup.Get(), expGroup.Get(), summonGroup.Get(), starGroup.Get(),
                       heroNameStrikeThrough.Get()})
        HeroUI::Show(node, false);
    const auto hero = Hero();
    if (Label* name = heroNameLabel.Get()) {
        name->SetColor(Motor::Color::white);
        name->SetLabel(hero ? hero->Name() : (heroFamily ? heroFamily->Name() : std::string()));
    }
    Controller::HeroController* heroes = HeroUI::Heroes();
    const bool locked = heroFamily && heroes != nullptr && heroes->IsHeroLock(heroFamily->ID());
    // Stars need an owned hero whose family is not locked. Star i + 1 shows when the rank reaches
    // it: rank 3 lights the first three, and a rank above 5 lights all five.
    if (hero && !locked) {
        HeroUI::Show(starGroup.Get(), true);
        for (int i = 0; i < 5; ++i)
            HeroUI::Show(rankStars[i].Get(), hero->Rank() >= i + 1);
    }
    // Shown again here because SetProgress hides it for a row that counts down. A hero not owned
    // shows 0.
    HeroUI::Show(powerTransform.Get(), true);
    if (Label* power = powerLabel.Get()) power->SetLabel(std::to_string(hero ? hero->BattlePower() : 0));
    // Shards: the first shard item of the next rank's cost (the starting rank's for a family not owned).
    if (heroFamily)
        if (const auto cost = RankCost(*heroFamily, hero ? hero->NextRank() - 1 : 0)) {
            const auto items = cost->Items();
            if (items.Count() > 0) {
                Model::User* user = HeroUI::User();
                for (const auto& [itemID, count] : items) {
                    const auto item = Model::Item::Get(itemID);
                    if (!item || item->Trait() != Model::ItemTrait::Shard) continue;
                    if (Label* shards = shardCountLabel.Get())
                        shards->SetLabel(
                            std::to_string(user != nullptr ? user->Inventory().GetItemCount(itemID) : 0));
                    break;
                }
            }
        }
}

void HeroListItem::CommonInfomationUI() {
    HeroListAbstractItem::CommonInfomationUI();
    HeroUI::Show(expGroup.Get(), true);
    const auto hero = Hero();
    if (!hero) return;
    if (Label* level = levelLabel.Get()) level->SetLabel("Lv. " + std::to_string(hero->Level()));
    // Experience is a running total, so the bar measures from the start of the current level. With
    // a start of 1000, a next level at 1500 and 1200 gained, the label reads "200/500" and the
    // slider stands at 0.4.
    const std::int32_t start = hero->GetAccumulationExp();
    const std::int32_t span = hero->NextLevelExp() - start;
    if (Label* exp = expLabel.Get()) {
        // A span of zero or less leaves nothing to fill: the label is hidden and the slider is set
        // to 0, which also avoids a division by zero.
        exp->gameObject()->SetActive(span > 0);
        if (span > 0) exp->SetLabel(std::to_string(hero->Exp() - start) + "/" + std::to_string(span));
    }
    if (Slider* slider = expSlider.Get())
        slider->SetValue(span > 0 ? static_cast<float>(hero->Exp() - start) / static_cast<float>(span)
                                  : 0.0f);
}

void HeroListItem::Lock() {
    HeroListAbstractItem::Lock();
    HeroUI::Show(lockGroup.Get(), true);
    if (Label* label = lockLabel.Get())
        label->SetLabel(TextKey::Get("UITextHeroListLockDesc", {RequiredBuildingLevel(*heroFamily)}));
    if (Image* icon = lockIcon.Get()) {
        // Turned on again because NotEnoughForSummoning may have hidden the icon in an earlier
        // binding of this row.
        icon->gameObject()->SetActive(true);
        if (auto sprite = AssetAssist::LoadBuildingSprite("Icon_184_HallofHeroes")) icon->SetImage(sprite);
    }
    if (HeroThumbnail* face = thumbnail.Get()) face->SetLock(true, 0);
}

// Names the first item of the starting rank's cost that the user is short of, with its icon and
// the full count needed. With 4 held of 10 needed, the text says 10, not the missing 6.
void HeroListItem::NotEnoughForSummoning() {
    HeroListAbstractItem::NotEnoughForSummoning();
    HeroUI::Show(lockGroup.Get(), true);
    Model::User* user = HeroUI::User();
    const auto cost = RankCost(*heroFamily, heroFamily->StartingRank() - 1);
    if (cost && user != nullptr)
        for (const auto& [itemID, count] : cost->Items()) {
            if (user->Inventory().GetItemCount(itemID) >= count) continue;
            const auto item = Model::Item::Get(itemID);
            if (Image* icon = lockIcon.Get()) {
                icon->gameObject()->SetActive(true);
                icon->SetImage(AssetAssist::LoadItemIcon(itemID));
            }
            if (Label* label = lockLabel.Get())
                label->SetLabel(TextKey::Get("NeedHeroShard ", {item ? item->Name() : std::string(), count}));
            return;
        }
    // Reached when there is no cost record or no user, or when no cost item is short, so no single
    // item can be named and a general text stands in.
    if (Image* icon = lockIcon.Get()) icon->gameObject()->SetActive(false);
    if (Label* label = lockLabel.Get()) label->SetLabel(TextKey::Get("UITextHeroListNeedRSSDesc"));
}

// Sets the state itself, as Summoning and Marching do; Lock, Dead and the others call the abstract
// row's method for that.
void HeroListItem::CanSummon() {
    state = "CanSummon";
    HeroUI::Show(summonGroup.Get(), true);
    if (Label* label = summonLabel.Get()) label->SetLabel(TextKey::Get("UITextHeroListSummonDesc"));
}

void HeroListItem::Summoning() {
    state = "Summoning";
    SetProgress(Translator::Get("$$소환중..."), true);
}
void HeroListItem::Reinforce() {
    HeroListAbstractItem::Reinforce();
    SetProgress(Translator::Get("$$강화중..."), true);
}
void HeroListItem::Marching() {
    state = "Marching";
    SetProgress(Translator::Get("$$행군중..."), true);
}
void HeroListItem::Released() {
    HeroListAbstractItem::Released();
    SetProgress(Translator::Get("$$석방중..."), true);
}
// Captivity and revival count down in red, the other waits in green.
void HeroListItem::Captured() {
    HeroListAbstractItem::Captured();
    SetProgress(Translator::Get("$$포로상태..."), false);
}
void HeroListItem::Reviving() {
    HeroListAbstractItem::Reviving();
    SetProgress(Translator::Get("$$부활중..."), false);
}
void HeroListItem::Dead() {
    HeroListAbstractItem::Dead();
    HeroUI::Show(heroNameStrikeThrough.Get(), true);
}

// Puts the countdown in place of the power figure. It must follow BeforeUpdateUI in the same
// binding, which has hidden the time group and stopped any older timer.
void HeroListItem::SetProgress(const std::string& text, bool green) {
    HeroUI::Show(powerTransform.Get(), false);
    HeroUI::Show(timeGroup.Get(), true);
    if (Label* condition = timeGroupHeroConditionLabel.Get()) condition->SetLabel(text);
    if (Label* time = timeLabel.Get())
        time->SetColor(green ? HeroThumbnail::TimeLabelGreenColor : HeroThumbnail::TimeLabelRedColor);
    StartCoroutine(RowTimer());
}

Motor::Routine HeroListItem::RowTimer() {
    while (true) {
        // Worked out anew from the user's clock on each pass instead of counted down, so late
        // wake-ups do not add up.
        const std::int32_t left = GetRemainTime();
        // Also hides the group at once for a state that has no time left when the row is drawn.
        if (left <= 0) {
            HeroUI::Show(timeGroup.Get(), false);
            co_return;
        }
        if (Label* time = timeLabel.Get()) time->SetLabel(UITextExtension::AsSimpleTime(left));
        co_await Motor::WaitForSeconds(1.0f);
    }
}

std::string HeroListItem::NameText() const {
    return Text(heroNameLabel.Get());
}
std::string HeroListItem::LockText() const {
    return Text(lockLabel.Get());
}
std::string HeroListItem::TimeConditionText() const {
    return Text(timeGroupHeroConditionLabel.Get());
}
std::string HeroListItem::ShardText() const {
    return Text(shardCountLabel.Get());
}
std::string HeroListItem::LevelText() const {
    return Text(levelLabel.Get());
}
std::string HeroListItem::ExpText() const {
    return Text(expLabel.Get());
}
// Tells the label's own switch as CommonInfomationUI last set it, so it can be true while the
// group around it is hidden.
bool HeroListItem::ExpLabelShown() const {
    return expLabel && expLabel->gameObject()->activeSelf();
}
float HeroListItem::ExpValue() const {
    // The cast lets a const row call Value(), which only reads here. A row without a slider gives
    // 0.
    return expSlider ? const_cast<Slider*>(expSlider.Get())->Value() : 0.0f;
}
bool HeroListItem::Shown(const char* group) const {
    return ActiveNode(FindChild(group, transform()));
}

// The row passes the family's id, so the detail menu opens for heroes not owned as well.
void HallOfHeroListItem::OnClickItem() {
    if (!heroFamily || !UIManager::Verify()) return;
    if (HeroDetailMenu* detail = UIManager::Instance()->GetScenePopup<HeroDetailMenu>())
        detail->OpenPopup(heroFamily->ID());
}

// ---- the screen ----

void HeroPopupMenu::Awake() {
    FullPopupBase::Awake();
    content = FindChild("Scroll View/Viewport/Content", transform());
    queueGroup = FindChild("Group_Bottom", transform());
    if (queueGroup) {
        queueTitleLabel = FindLabel("Text_Title", queueGroup.Get());
        queueTimerLabel = FindLabel("Text_Time", queueGroup.Get());
        queueSlider = FindSlider("Slider", queueGroup.Get());
        queueShortenButton = FindButton("Btn_Shorten", queueGroup.Get());
        if (queueShortenButton) queueShortenCostLabel = FindLabel("Text", queueShortenButton->transform());
    }
    heroCountLabel = FindLabel("Text_HeroCount", transform());
    jewelInventoryButton = FindButton("btn_Gem", transform());
}

void HeroPopupMenu::OnEnable() {
    FullPopupBase::OnEnable();
    // Guards against a second subscription if the screen is enabled again while still listening.
    // OnDisable ends the subscription, so hero changes reach the rows only while the screen is
    // enabled.
    if (!triggers.Listening())
        triggers.Listen({TriggerType::HeroCaptured, TriggerType::HeroReleased, TriggerType::HeroReturned,
                         TriggerType::HeroExecuted},
                        TriggerManager::Action::Bind(this, &HeroPopupMenu::OnRefreshUI));
}

void HeroPopupMenu::OnDisable() {
    triggers.Stop();
    FullPopupBase::OnDisable();
}

// Runs its body once in the life of the screen. Later openings reuse the same rows and handlers
// and only rebind the data.
void HeroPopupMenu::InitializeLayout() {
    if (laidOut) return;
    laidOut = true;
    InitializeScroll();
    InitializeButton();
}

void HeroPopupMenu::InitializeScroll() {
    dataList.clear();
    for (const auto& family : Model::HeroFamily::All()) {
        if (!family || !Listed(*family)) continue;
        dataList.push_back(std::make_shared<HeroListData>(family->ID()));
    }
    // Destroys the live rows before their refs are dropped, so that no old nodes stay under the
    // content.
    for (auto& row : rows)
        if (HallOfHeroListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
    if (!content || !UIManager::Verify()) return;
    // Rows are made empty here and get their heroes from RefreshRows. One that fails to load is
    // skipped, so there can be fewer rows than entries.
    for (std::size_t i = 0; i < dataList.size(); ++i)
        if (auto* row = UIManager::Instance()->LoadUI<HallOfHeroListItem>(RowPath, content.Get()))
            rows.emplace_back(row);
    HeroUI::Relayout(content.Get());
}

void HeroPopupMenu::InitializeButton() {
    Motor::Ref<HeroPopupMenu> self(this);
    HeroUI::OnClick(queueShortenButton.Get(), [self] {
        if (HeroPopupMenu* screen = self.Get()) screen->OnClickShortenSummon();
    });
    HeroUI::OnClick(jewelInventoryButton.Get(), [self] {
        if (HeroPopupMenu* screen = self.Get())
            if (UIGemInventoryPopup* box = screen->JewelInventoryPopup()) box->OpenPopupMenu();
    });
}

// Loaded on first use and then kept. The Ref reads null once the popup is destroyed, and the next
// call loads a new one. Null comes back when there is no UI manager or the load fails.
UIGemInventoryPopup* HeroPopupMenu::JewelInventoryPopup() {
    if (UIGemInventoryPopup* live = jewelInventory.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = UIManager::Instance()->ScenePopupLayer();
    jewelInventory = UIManager::Instance()->LoadPopupUI<UIGemInventoryPopup>(
        UIGemInventoryPopup::AssetPath, layer != nullptr ? layer->transform() : nullptr, true);
    return jewelInventory.Get();
}

void HeroPopupMenu::OpenPopupMenu() {
    // The rows must exist before UpdateUI, which fills them at the end of this method.
    InitializeLayout();
    FullPopupBase::OpenPopupMenu();
    if (Label* title = Title()) title->SetLabel(Translator::Get("$$Hero Index"));
    UpdateUI();
}

void HeroPopupMenu::OpenPopup() {
    OpenPopupMenu();
}

// Redraws the queue bar, sorts, then binds the rows. The sort has to come before RefreshRows,
// since rows take their entries by position.
void HeroPopupMenu::UpdateUI() {
    Controller::HeroController* heroes = HeroUI::Heroes();
    const bool queueing = heroes != nullptr && heroes->IsQueueing();
    HeroUI::Show(queueGroup.Get(), queueing);
    if (queueing) {
        const std::int32_t target = QueueTarget();
        const auto family = Model::HeroFamily::Get(target);
        const auto hero = HeroUI::OwnedHero(target);
        // The owned hero tells what the queue is doing: none yet means a summon, a dead one a
        // revival, any other a reinforcement.
        const char* key =
            !hero ? "소환중 - {0}" : (hero->Status() == HeroStatus::Dead ? "부활중 - {0}" : "강화중 - {0}");
        if (Label* title = queueTitleLabel.Get())
            title->SetLabel(TextKey::Get(key, {family ? family->Name() : std::string()}));
        // Each opening starts a QueueTimer, so the one from the last opening is stopped first.
        StopAllCoroutines();
        StartCoroutine(QueueTimer());
    }
    SortHallOrder(dataList);
    RefreshRows();
    RefreshHeroCount();
    // Laid out once shown: the rows may have been made while the screen was closed.
    HeroUI::Relayout(content.Get());
}

void HeroPopupMenu::RefreshRows() {
    // Bounded by both lists, since rows that failed to load leave them at different lengths.
    for (std::size_t i = 0; i < rows.size() && i < dataList.size(); ++i)
        if (HallOfHeroListItem* row = rows[i].Get()) row->OnEnter(dataList[i]);
}

void HeroPopupMenu::RefreshHeroCount() {
    if (Label* count = heroCountLabel.Get()) count->SetLabel(HeroCountText());
}

// Without a hall or a queue processor the timer shows zero time, and without a hall the slider
// goes to 0.
void HeroPopupMenu::RefreshQueueHeroRemainTime() {
    IHeroHall* hall = CurrentHeroHall();
    const auto processor = hall != nullptr ? hall->GetQueueProcessor() : nullptr;
    const std::int32_t left = processor ? processor->RemainTime() : 0;
    if (Label* timer = queueTimerLabel.Get()) timer->SetLabel(UITextExtension::AsSimpleTime(left));
    if (Slider* slider = queueSlider.Get()) slider->SetValue(hall != nullptr ? hall->Progress() : 0.0f);
}

void HeroPopupMenu::RefreshQueueShortenCash() {
    IHeroHall* hall = CurrentHeroHall();
    const auto processor = hall != nullptr ? hall->GetQueueProcessor() : nullptr;
    const std::int32_t left = processor ? processor->RemainTime() : 0;
    if (Label* cash = queueShortenCostLabel.Get())
        cash->SetLabel(std::to_string(Model::Cost::GetShortenCash(left, 0)));
}

Motor::Routine HeroPopupMenu::QueueTimer() {
    while (true) {
        IHeroHall* hall = CurrentHeroHall();
        // Tested before each refresh, so when the queue ends while the bar is running the whole
        // screen closes at the next pass, about a second later at most.
        if (hall == nullptr || !hall->IsQueueing()) {
            ClosePopupMenu();
            co_return;
        }
        RefreshQueueHeroRemainTime();
        RefreshQueueShortenCash();
        co_await Motor::WaitForSeconds(1.0f);
    }
}

// Rebinds the rows in the order of the last sort and leaves the queue bar as it is; sorting
// happens in UpdateUI.
void HeroPopupMenu::OnRefreshUI(const std::vector<std::any>&) {
    RefreshRows();
    RefreshHeroCount();
}

void HeroPopupMenu::OnClickShortenSummon() {
    IHeroHall* hall = CurrentHeroHall();
    if (hall == nullptr || !hall->IsQueueing()) return;
    const auto processor = hall->GetQueueProcessor();
    // Priced again at the click with the same formula as the button's label, which may be up to a
    // second old.
    const std::int32_t price = Model::Cost::GetShortenCash(processor ? processor->RemainTime() : 0, 0);
    Model::User* user = HeroUI::User();
    if (user == nullptr) return;
    // Gold equal to the price is enough; less shows a toast and opens no popup.
    if (user->Inventory().Gold() < price) {
        HeroUI::Toast(Model::ToastTrait::NoResource, Translator::Get("$$Cash"));
        return;
    }
    if (!UIManager::Verify()) return;
    // The confirm comes later, when this screen may be gone, so the handler holds a Ref.
    Motor::Ref<HeroPopupMenu> self(this);
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *hall, nullptr,
        [self](void*, EventArgs<CommonPopupBase*>&) {
            // The hall is looked up again at the confirm instead of keeping the pointer from the
            // click. The queue is shortened first and then the screen closes, if it still exists.
            if (IHeroHall* live = CurrentHeroHall()) live->ShortenQueue();
            if (HeroPopupMenu* screen = self.Get()) screen->ClosePopupMenu();
        },
        nullptr, nullptr);
}

// This and the getters below report what the widgets hold, not the model, so they change only when
// a refresh has run.
bool HeroPopupMenu::QueueBarShown() const {
    return ActiveNode(queueGroup.Get());
}
std::string HeroPopupMenu::QueueTitle() const {
    return Text(queueTitleLabel.Get());
}
std::string HeroPopupMenu::QueueTime() const {
    return Text(queueTimerLabel.Get());
}
std::string HeroPopupMenu::QueueCash() const {
    return Text(queueShortenCostLabel.Get());
}
std::string HeroPopupMenu::HeroCount() const {
    return Text(heroCountLabel.Get());
}

} // namespace Tarnwick::Skarvo::Client
