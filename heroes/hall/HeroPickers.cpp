/*
 * Lets the player choose heroes for marches and for dungeons. A march seat only reports its tap;
 * UIPopupTroopHero lists the heroes and hands the confirmed one to its caller's function, and the
 * seat shows whatever SetHero or Init gives it. UIDungeonHeroListPopup starts at Open, which
 * filters, sorts and preselects, and ends by passing a march order to the handler. In both popups
 * the row data holds the selection and rows are redrawn from it by position, so the data list must
 * be in its final order before rows are bound.
 */
#include "heroes/hall/HeroPickers.h"

#include <algorithm>
#include <climits>
#include <string>

#include "controllers/GameController.h"
#include "data/Dungeon.h"
#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/SkillData.h"
#include "data/TextKey.h"
#include "heroes/hall/HeroScreens.h"
#include "heroes/hall/HeroSkillSetter.h"
#include "heroes/hall/HeroThumbnail.h"
#include "model/alliance/Alliance.h"
#include "model/user/Captive.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::HeroStatus;

namespace {

// Whole seconds, cut toward zero: 1.9 seconds of ticks give 1. A moment at least a second in the
// past gives a negative number, which callers pass on unchanged.
std::int32_t Seconds(std::int64_t ticks) {
    return static_cast<std::int32_t>(ticks / TimeSpan::TicksPerSecond);
}

// Names the hero the user's hero queue is working on. 0 stands for no user or no queue, so a
// caller must not take it for a match.
std::int32_t QueueTarget() {
    Model::User* user = HeroUI::User();
    const auto& queue = user != nullptr ? user->Hero().Queue() : nullptr;
    return queue ? queue->TargetID() : 0;
}

} // namespace

// ---- seat ----

void UITroopHeroItem::Awake() {
    UIMonoObject::Awake();
    button = FindButton("Btn", transform());
    thumbnailNode = FindChild("HeroThumbnail", transform());
    if (Motor::Transform* node = thumbnailNode.Get())
        thumbnail = node->GetComponentInChildren<HeroThumbnail>(true);
    addParts = FindChild("HeroItem_Add", transform());
    if (addParts) {
        plusIcon = FindChild("Plus", addParts.Get());
        lockIcon = FindChild("Lock", addParts.Get());
    }
    Motor::Ref<UITroopHeroItem> self(this);
    HeroUI::OnClick(button.Get(), [self] {
        if (UITroopHeroItem* seat = self.Get()) seat->OnTap();
    });
}

void UITroopHeroItem::Draw(std::int32_t familyID, std::int32_t level, std::int32_t rank) {
    Motor::Transform* node = thumbnailNode.Get();
    if (node == nullptr) return;
    // The hero screens' thumbnail, laid in the node on the first hero and bound once it is awake.
    ShowHeroThumbnail(node, familyID, level, rank, false);
    thumbnail = node->GetComponentInChildren<HeroThumbnail>(true);
}

// Callers work with the IMarchHeroSeat interface while ClickEvent takes the seat class, so the
// function is wrapped. An empty function has to clear ClickEvent instead: wrapped, it would pass
// the test in OnTap and throw std::bad_function_call when called.
void UITroopHeroItem::SetClickEvent(std::function<void(IMarchHeroSeat&)> click) {
    if (!click) {
        ClickEvent = nullptr;
        return;
    }
    ClickEvent = [click = std::move(click)](UITroopHeroItem* seat) {
        if (seat != nullptr) click(*seat);
    };
}

IMarchHeroSeat* AttachMarchHeroSeat(Motor::Transform* node) {
    if (node == nullptr) return nullptr;
    return node->gameObject()->GetOrAddComponent<UITroopHeroItem>();
}

void UITroopHeroItem::Init(std::shared_ptr<Model::Hero> hero, std::int32_t slotIndex) {
    troopHero = std::move(hero);
    slotIdx = slotIndex;
    UpdateItem();
}

void UITroopHeroItem::Clear() {
    // The slot index is kept, so the seat falls back to the plus or the lock according to the
    // capacity at this moment.
    troopHero.reset();
    UpdateItem();
}

std::int32_t UITroopHeroItem::GetOpenHeroSlotCount() {
    Model::User* user = HeroUI::User();
    // One seat is open without any bonus. A value of 2 gives 3, which opens slots 0, 1 and 2.
    return (user != nullptr ? user->Status().Item(Model::ModifierTrait::CapacityMarchHeroValue) : 0) + 1;
}

void UITroopHeroItem::UpdateItem() {
    // A hero outranks the lock: a seat beyond the open count still shows the hero it was given.
    if (troopHero)
        SetState(ItemState::SetHero);
    else
        SetState(slotIdx < GetOpenHeroSlotCount() ? ItemState::Add : ItemState::Lock);
}

void UITroopHeroItem::SetState(ItemState value) {
    state = value;
    HeroUI::Show(addParts.Get(), value != ItemState::SetHero);
    HeroUI::Show(thumbnailNode.Get(), value == ItemState::SetHero);
    HeroUI::Show(lockIcon.Get(), value == ItemState::Lock);
    HeroUI::Show(plusIcon.Get(), value == ItemState::Add);
    if (value == ItemState::SetHero && troopHero)
        Draw(troopHero->FamilyID(), troopHero->Level(), troopHero->Rank());
}

// False leaves the seat as it was. A hero who cannot march is refused with a toast, unless
// ignoreMarchState skips that test; a null hero is refused without one.
bool UITroopHeroItem::SetHero(std::shared_ptr<Model::Hero> hero, bool ignoreMarchState) {
    if (!hero) return false;
    if (!ignoreMarchState && !hero->CanMarch()) {
        HeroUI::Toast(Model::ToastTrait::NoSelectHero, hero->Name());
        return false;
    }
    troopHero = std::move(hero);
    SetState(ItemState::SetHero);
    return true;
}

// Draws a hero known only by appearance. troopHero and state are left alone, so the next
// UpdateItem goes by those and not by this drawing.
void UITroopHeroItem::SetHero(const Model::World::HeroAppearance& appearance) {
    HeroUI::Show(thumbnailNode.Get(), true);
    Draw(appearance.FamilyID(), appearance.Level(), appearance.Rank());
    HeroUI::Show(lockIcon.Get(), false);
}

void UITroopHeroItem::SetActiveParent(bool active) {
    if (Motor::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(active);
}

void UITroopHeroItem::OnTap() {
    // A locked seat answers with a popup and does not reach ClickEvent; an empty and a filled seat
    // both do.
    if (state == ItemState::Lock) {
        if (UIManager::Verify()) UIManager::Instance()->CreateBasicPopup("NoHeroMarchSlot");
        return;
    }
    if (ClickEvent) ClickEvent(this);
}

// ---- hero row ----

void UITroopHeroListItem::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* node = FindChild("Hero", transform()))
        thumbnail = AttachComponent<HeroThumbnail>(node);
    if (Motor::Transform* group = FindChild("Group_Skill", transform()))
        for (int i = 0; i < group->childCount(); ++i)
            heroSkillItems.emplace_back(AttachComponent<HeroSkillSetter>(group->GetChild(i)));
    selectionMark = FindChild("Select", transform());
    HeroUI::Show(selectionMark.Get(), false);
    Motor::Ref<UITroopHeroListItem> self(this);
    HeroUI::OnClick(FindButton("btn", transform()), [self] {
        if (UITroopHeroListItem* row = self.Get()) row->OnTap();
    });
}

std::int32_t UITroopHeroListItem::RemainTime() const {
    Model::User* user = HeroUI::User();
    if (user == nullptr || !data || !data->Hero) return 0;
    const auto& hero = *data->Hero;
    // The queue is asked before the status, so a dead hero being revived gets the queue's time.
    // The test against 0 keeps a missing queue from matching a family ID of 0, and it also makes
    // the Queue() call below valid, since a nonzero target comes only from an existing queue.
    if (QueueTarget() == hero.FamilyID() && QueueTarget() != 0)
        return user->Hero().Queue()->GetRemainTime(user->Time());
    switch (hero.Status()) {
    case HeroStatus::Released:
        // A released hero is back only after ReleasingDuration on top of AvailableTime. With
        // AvailableTime at second 100, a duration of 30 and now at 110, this gives 20.
        return Seconds(hero.AvailableTime().Ticks() + Model::Captive::ReleasingDuration.Ticks() -
                       user->Now().Ticks());
    case HeroStatus::Captured:
        return Seconds(hero.AvailableTime().Ticks() - user->Now().Ticks());
    case HeroStatus::Marching: {
        const auto march = user->World().FindMarchFromHero(hero.FamilyID());
        return march ? Seconds(march->EndTime().Ticks() - user->Now().Ticks()) : 0;
    }
    default:
        return 0;
    }
}

void UITroopHeroListItem::OnEnter(std::shared_ptr<UITroopHeroListItemFactor> rowData) {
    data = std::move(rowData);
    // Cleared before the early returns, so a row that is reused does not keep the badge of its
    // previous hero.
    badge.clear();
    if (!data) return;
    // An appearance given with the row wins; otherwise one is built from the hero. A row with
    // neither stops below and draws nothing new.
    auto appearance = data->HeroAppearance;
    if (!appearance && data->Hero) appearance = std::make_shared<Model::World::HeroAppearance>(*data->Hero);
    if (!appearance) return;
    HeroThumbnail* face = thumbnail.Get();
    if (face != nullptr) {
        face->SetData(appearance->FamilyID());
        face->SetLevel(appearance->Level());
        face->SetRank(appearance->Rank());
    }
    Motor::Ref<UITroopHeroListItem> self(this);
    // Passed as a function so the thumbnail can ask for the time again later; each call computes
    // it afresh, and a row that is gone gives 0.
    const auto timed = [self] { return self ? self->RemainTime() : 0; };
    if (data->ShowState && data->Hero && face != nullptr) {
        switch (data->Hero->Status()) {
        case HeroStatus::Marching:
            badge = "Marching";
            face->SetMarch();
            face->SetTimer(timed, nullptr);
            break;
        case HeroStatus::Captured:
            badge = "Captured";
            face->SetCaptured();
            face->SetTimer(timed, nullptr);
            break;
        case HeroStatus::Released:
            badge = "Released";
            face->SetReleased();
            face->SetTimer(timed, nullptr);
            break;
        case HeroStatus::Dead:
            // Status alone does not tell a hero being revived from one who is simply dead; the
            // queue's target does.
            if (QueueTarget() == data->Hero->FamilyID()) {
                badge = "Reviving";
                face->SetReviving();
                face->SetTimer(timed, nullptr);
            } else {
                badge = "Dead";
                face->SetDead();
            }
            break;
        default:
            break;
        }
    }
    const auto family = Model::HeroFamily::Get(appearance->FamilyID());
    // An unknown family gives five ids of 0, and cells past the fifth also get 0, so Init runs on
    // each existing cell whatever the family holds.
    const auto skills = family ? family->Skills() : std::array<std::int32_t, 5>{};
    for (std::size_t i = 0; i < heroSkillItems.size(); ++i) {
        HeroSkillSetter* cell = heroSkillItems[i].Get();
        if (cell == nullptr) continue;
        const std::int32_t id = i < skills.size() ? skills[i] : 0;
        cell->Init(appearance, Model::SkillData::Get(id));
        cell->SetLock(!appearance->IsSkillOpened(id), false);
    }
    HeroUI::Show(selectionMark.Get(), data->IsSelect);
}

void UITroopHeroListItem::OnTap() {
    if (!data) return;
    // ForcedSelectable lets a hero of any status through; otherwise only a Normal one passes. The
    // row does not set its own mark: ClickSelect tells the popup, which redraws the rows.
    if (data->ForcedSelectable || (data->Hero && data->Hero->Status() == HeroStatus::Normal)) {
        if (data->ClickSelect) data->ClickSelect(data);
        return;
    }
    HeroUI::Toast(Model::ToastTrait::NoSelectHero);
}

bool UITroopHeroListItem::SelectionShown() const {
    return selectionMark && selectionMark->gameObject()->activeSelf();
}

// ---- march picker ----

void UIPopupTroopHero::Awake() {
    SemiPopupBase::Awake();
    content = FindChild("02_Contents/Scroll_View/Viewport/Content", transform());
    emptyInforLabel = FindLabel("02_Contents/InfoText", transform());
    if (Label* empty = emptyInforLabel.Get()) empty->SetLabel(TextKey::Get("UITextHeroSelectEmpty"));
    Motor::Ref<UIPopupTroopHero> self(this);
    HeroUI::OnClick(FindButton("03_Btn/02_Confirm", transform()), [self] {
        if (UIPopupTroopHero* popup = self.Get()) popup->OnClickConfirm();
    });
    HeroUI::OnClick(FindButton("03_Btn/01_Cancel", transform()), [self] {
        if (UIPopupTroopHero* popup = self.Get()) popup->ClosePopupMenu();
    });
}

void UIPopupTroopHero::Init(std::function<void(std::shared_ptr<Model::Hero>)> confirm,
                            std::vector<std::int32_t> exclude, bool showMarching) {
    // The earlier choice goes first, because UpdateAll builds new row data and the old one would
    // no longer be in the list.
    selectedHeroFactor.reset();
    confirmFunc = std::move(confirm);
    excludeHeroIDs = std::move(exclude);
    showMarchingHero = showMarching;
    UpdateAll();
}

std::vector<std::shared_ptr<Model::Hero>> UIPopupTroopHero::SortedHeroes(bool showMarching) {
    std::vector<std::shared_ptr<Model::Hero>> kept;
    if (Model::User* user = HeroUI::User())
        for (const auto& [id, hero] : user->Hero().Heroes())
            if (hero && (showMarching || hero->Status() != HeroStatus::Marching)) kept.push_back(hero);
    // Normal heroes come before all others, even stronger ones: Normal with leadership 50 precedes
    // Captured with 90. Next count leadership, rank and level, higher first. The family ID settles
    // what is left, so heroes of different families have a fixed order.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        const bool normalA = a->Status() == HeroStatus::Normal;
        const bool normalB = b->Status() == HeroStatus::Normal;
        if (normalA != normalB) return normalA;
        if (a->Leadership() != b->Leadership()) return a->Leadership() > b->Leadership();
        if (a->Rank() != b->Rank()) return a->Rank() > b->Rank();
        if (a->Level() != b->Level()) return a->Level() > b->Level();
        return a->FamilyID() > b->FamilyID();
    });
    return kept;
}

void UIPopupTroopHero::UpdateAll() {
    UpdateScroll();
    HeroUI::Show(emptyInforLabel ? emptyInforLabel->gameObject() : nullptr, items.empty());
}

void UIPopupTroopHero::UpdateScroll() {
    Model::User* user = HeroUI::User();
    if (user == nullptr || user->Hero().Heroes().Count() == 0) return;
    items.clear();
    Motor::Ref<UIPopupTroopHero> self(this);
    for (const auto& hero : SortedHeroes(showMarchingHero)) {
        // Excluded heroes are matched by family ID and get no row, so a list made up of them alone
        // shows the empty text.
        if (std::find(excludeHeroIDs.begin(), excludeHeroIDs.end(), hero->FamilyID()) != excludeHeroIDs.end())
            continue;
        auto row = std::make_shared<UITroopHeroListItemFactor>();
        row->Hero = hero;
        // The row data is shared and can outlive the popup, so its callbacks hold a Ref and do
        // nothing once the popup is gone.
        row->ClickSelect = [self](const std::shared_ptr<UITroopHeroListItemFactor>& chosen) {
            if (UIPopupTroopHero* popup = self.Get()) popup->Select(chosen);
        };
        row->Refresh = [self] {
            if (UIPopupTroopHero* popup = self.Get()) popup->UpdateAll();
        };
        row->ShowState = true;
        // Showing marching heroes also makes every listed hero selectable, whatever the status;
        // without it a tap on one who is not Normal only brings a toast.
        row->ForcedSelectable = showMarchingHero;
        items.push_back(std::move(row));
    }
    for (auto& row : rows)
        if (UITroopHeroListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
    if (content && UIManager::Verify())
        for (const auto& item : items)
            if (auto* row = UIManager::Instance()->LoadUI<UITroopHeroListItem>(RowPath, content.Get())) {
                rows.emplace_back(row);
                row->OnEnter(item);
            }
    HeroUI::Relayout(content.Get());
}

void UIPopupTroopHero::Redraw() {
    for (std::size_t i = 0; i < rows.size() && i < items.size(); ++i)
        if (UITroopHeroListItem* row = rows[i].Get()) row->OnEnter(items[i]);
}

void UIPopupTroopHero::Select(const std::shared_ptr<UITroopHeroListItemFactor>& data) {
    if (!data) return;
    // Clearing before setting also covers a second tap on the same row: the flag goes false, then
    // true, and the row stays selected.
    if (selectedHeroFactor) selectedHeroFactor->IsSelect = false;
    selectedHeroFactor = data;
    data->IsSelect = true;
    Redraw();
}

void UIPopupTroopHero::OnClickConfirm() {
    // A confirm without a chosen hero passes nothing and keeps the picker open.
    if (!selectedHeroFactor || !selectedHeroFactor->Hero) {
        HeroUI::Toast(Model::ToastTrait::NeedToSelectHero);
        return;
    }
    // The hero is handed over before the popup closes, and only here; Cancel closes without
    // calling confirmFunc.
    if (confirmFunc) confirmFunc(selectedHeroFactor->Hero);
    ClosePopupMenu();
}

bool UIPopupTroopHero::EmptyShown() const {
    return emptyInforLabel && emptyInforLabel->gameObject()->activeSelf();
}

// ---- dungeon row ----

void DungeonHeroListItem::LoadComponents() {
    HeroListItem::LoadComponents();
    selectMark = FindChild("DungeonSelected", transform());
}

void DungeonHeroListItem::OnEnter(std::shared_ptr<HeroListData> rowData) {
    // The cast has to come before the next line, which moves rowData away. Row data of another
    // type leaves factor null, and the row is then unmarked and not tappable.
    factor = std::dynamic_pointer_cast<DungeonHeroListFactor>(rowData);
    HeroListItem::OnEnter(std::move(rowData));
    HeroUI::Show(selectMark.Get(), factor && factor->Useable && factor->IsSelected);
    tappable = factor && factor->Useable;
    SetIsEnabled(tappable);
}

void DungeonHeroListItem::OnClickItem() {
    if (!factor || !tappable) return;
    factor->IsSelected = true;
    if (factor->RefreshSelect) factor->RefreshSelect(factor->HeroID);
}

bool DungeonHeroListItem::MarkShown() const {
    return selectMark && selectMark->gameObject()->activeSelf();
}

// ---- dungeon picker ----

void UIDungeonHeroListPopup::Awake() {
    FullPopupBase::Awake();
    requirHeroDesc = FindLabel("List_All/Bar/Text", transform());
    scrollContent = FindChild("List_All/Scroll View/Viewport/Content", transform());
    confirmButton = FindButton("Group_Bottom/Group_Dungeon/btn", transform());
    timer = FindLabel("Group_Bottom/timer/Time_Text", transform());
}

bool UIDungeonHeroListPopup::Qualifies(const Model::Hero& hero) const {
    return hero.Level() >= requiredHeroLevel && hero.Status() == HeroStatus::Normal;
}

void UIDungeonHeroListPopup::SetConfirmEnabled(bool enabled) {
    confirmEnabled = enabled;
    if (Button* button = confirmButton.Get()) button->SetInteractable(enabled);
}

void UIDungeonHeroListPopup::Open(const DungeonTile& target, ConfirmHandler handler) {
    heroLists.clear();
    tile = target;
    const auto dungeon = Model::Dungeon::Get(tile.DungeonID);
    // An unknown dungeon asks for level INT_MAX, which no ordinary hero level reaches, and so
    // leads to the closing branch below.
    requiredHeroLevel = dungeon ? dungeon->RequierHeroLevel() : INT_MAX;
    Model::User* user = HeroUI::User();
    Motor::Ref<UIDungeonHeroListPopup> self(this);
    if (user != nullptr)
        for (const auto& [id, hero] : user->Hero().Heroes()) {
            if (!hero) continue;
            auto row = std::make_shared<DungeonHeroListFactor>(id);
            row->Hero = hero;
            row->RefreshSelect = [self](std::int32_t familyID) {
                if (UIDungeonHeroListPopup* popup = self.Get()) popup->RefreshSelect(familyID);
            };
            row->Useable = Qualifies(*hero);
            row->Level = hero->Level();
            row->Rank = hero->Rank();
            heroLists.push_back(std::move(row));
        }
    // Also true for an empty list, so a missing user or a user without heroes ends here too. The
    // popup closes without calling the handler and before this call registers any trigger.
    if (std::none_of(heroLists.begin(), heroLists.end(), [](const auto& row) { return row->Useable; })) {
        heroLists.clear();
        ClosePopupMenu();
        return;
    }
    OpenPopupMenu();
    // Usable heroes must lead, because SelectFirst looks only at the front. Then level decides,
    // then rank: a usable level 10 stands before an unusable level 30.
    std::stable_sort(heroLists.begin(), heroLists.end(), [](const auto& a, const auto& b) {
        if (a->Useable != b->Useable) return a->Useable;
        if (a->Level != b->Level) return a->Level > b->Level;
        return a->Rank > b->Rank;
    });
    LoadRows();
    SelectFirst();
    if (Label* label = requirHeroDesc.Get())
        label->SetLabel("Requires " + UITextExtension::AsLevelText(requiredHeroLevel) + " or higher Hero");
    confirmHandler = std::move(handler);
    SetConfirmEnabled(true);
    if (user != nullptr) {
        Model::World::March::AllianceStatus alliance;
        if (auto* game = HeroUI::Hub())
            if (const auto& joined = game->CurrentAlliance())
                alliance = [joined](Model::ModifierTrait trait) { return joined->Status()[trait]; };
        const float speed = Model::World::March::CalculateMarchSpeed(
            *user, alliance, Model::World::MarchTrait::Dungeon, nullptr, nullptr);
        // Travel time is worked out only for a positive speed; otherwise the timer shows 0
        // seconds.
        std::int32_t seconds = 0;
        if (speed > 0.0f)
            seconds = static_cast<std::int32_t>(
                Model::World::March::CalculateMarchTime(user->World().CityLocation(), tile.Location, speed)
                    .TotalSeconds());
        if (Label* label = timer.Get()) label->SetLabel(UITextExtension::AsSimpleTime(seconds));
    }
    HeroUI::Show(confirmButton ? confirmButton->transform() : nullptr, true);
    HeroUI::OnClick(confirmButton.Get(), [self] {
        if (UIDungeonHeroListPopup* popup = self.Get()) popup->OnClickConfirm();
    });
    // Open can run again on the same popup, so the old registration goes first.
    triggers.Stop();
    triggers.Listen({TriggerType::HeroCaptured, TriggerType::HeroExecuted, TriggerType::HeroReleased,
                     TriggerType::HeroReturned},
                    TriggerManager::Action::Bind(this, &UIDungeonHeroListPopup::RefreshUI));
}

void UIDungeonHeroListPopup::LoadRows() {
    for (auto& row : rows)
        if (DungeonHeroListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
    if (scrollContent && UIManager::Verify())
        for (std::size_t i = 0; i < heroLists.size(); ++i)
            if (auto* row = UIManager::Instance()->LoadUI<DungeonHeroListItem>(RowPath, scrollContent.Get()))
                rows.emplace_back(row);
    HeroUI::Relayout(scrollContent.Get());
    Redraw();
}

void UIDungeonHeroListPopup::Redraw() {
    for (std::size_t i = 0; i < rows.size() && i < heroLists.size(); ++i)
        if (DungeonHeroListItem* row = rows[i].Get()) row->OnEnter(heroLists[i]);
}

void UIDungeonHeroListPopup::SelectFirst() {
    for (auto& row : heroLists)
        row->IsSelected = false;
    if (!heroLists.empty() && heroLists.front()->Useable) {
        heroLists.front()->IsSelected = true;
        selectedHeroID = heroLists.front()->HeroID;
    }
    Redraw();
}

void UIDungeonHeroListPopup::RefreshSelect(std::int32_t familyID) {
    selectedHeroID = familyID;
    for (auto& row : heroLists)
        row->IsSelected = row->HeroID == familyID;
    Redraw();
}

void UIDungeonHeroListPopup::RefreshUI(const std::vector<std::any>& parameters) {
    // Only the heroes named by the trigger are judged again; the rest keep their Useable flag.
    for (const auto& hero : HeroUI::TriggerHeroes(parameters)) {
        if (!hero) continue;
        for (auto& row : heroLists)
            if (row->HeroID == hero->FamilyID()) {
                // The player's own hero, as the model holds it now.
                const auto owned = HeroUI::OwnedHero(row->HeroID);
                row->Useable = owned && Qualifies(*owned);
            }
    }
    // Moves unusable heroes behind the rest without sorting again. With A and B usable and C not,
    // losing A gives B, A, C, and B leads.
    std::stable_partition(heroLists.begin(), heroLists.end(), [](const auto& row) { return row->Useable; });
    const auto first =
        std::find_if(heroLists.begin(), heroLists.end(), [](const auto& row) { return row->Useable; });
    if (first == heroLists.end()) {
        // With the ID at 0 OnClickConfirm sends no march, in addition to the button being
        // disabled.
        selectedHeroID = 0;
        HeroUI::Toast(Model::ToastTrait::NoHeroesAvailable);
        for (auto& row : heroLists)
            row->IsSelected = false;
        Redraw();
        SetConfirmEnabled(false);
        return;
    }
    // If the first usable hero is already the chosen one, rebinding the rows is enough. Otherwise
    // the rows are loaded anew and the choice moves to that first hero.
    if ((*first)->HeroID == selectedHeroID) {
        Redraw();
    } else {
        LoadRows();
        SelectFirst();
    }
    SetConfirmEnabled(true);
}

void UIDungeonHeroListPopup::OnClickConfirm() {
    if (selectedHeroID != 0) {
        // The hero marches alone: the order carries one hero ID and an empty troop map.
        auto heroIds = std::make_shared<Model::World::MarchParameter::HeroIdList>();
        heroIds->Add(selectedHeroID);
        DungeonMarchOrder order;
        order.TargetName = tile.Name;
        order.Destination = tile.Location;
        order.Parameter = std::make_shared<Model::World::MarchParameter>(
            Model::World::MarchTrait::Dungeon, std::make_shared<Model::World::MarchParameter::TroopMap>(),
            heroIds);
        if (confirmHandler) confirmHandler(this, order);
    } else {
        HeroUI::Toast(Model::ToastTrait::NoHeroesAvailable);
    }
    ClosePopupMenu();
}

void UIDungeonHeroListPopup::OnDisable() {
    triggers.Stop();
    FullPopupBase::OnDisable();
}

void UIDungeonHeroListPopup::ClosePopupMenu() {
    // Stopped on closing as well as on disabling, so a trigger between the two cannot run
    // RefreshUI on a popup being closed.
    triggers.Stop();
    FullPopupBase::ClosePopupMenu();
}

std::string UIDungeonHeroListPopup::RequirementText() const {
    return requirHeroDesc ? requirHeroDesc->Text().value_or(std::string()) : std::string();
}
std::string UIDungeonHeroListPopup::TimerText() const {
    return timer ? timer->Text().value_or(std::string()) : std::string();
}

} // namespace Tarnwick::Skarvo::Client
