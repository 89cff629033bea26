/*
 * Shows who sits in the council seats and lets the player put a hero in one. HeroNominationPopup
 * loads its seats once in Awake and hands each a hero and a slot index in Init, after which a seat
 * works out by itself whether it is locked, empty or filled. A tap on an open seat loads
 * SelectNominationHeroPopup, whose rows report taps back to it. Confirming sends the nomination to
 * the controller first and then calls the seat's callback, because the seat redraws from the
 * user's NominatedHeroes. Hero triggers refill the council and discard an open picker.
 */
#include "heroes/hall/HeroNomination.h"

#include <algorithm>
#include <string>

#include "controllers/HeroController.h"
#include "data/Building.h"
#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/SkillCategory.h"
#include "data/SkillData.h"
#include "data/TextKey.h"
#include "engine/ui/LayoutGroup.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroSkillSetter.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/HeroHall.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::string Text(const Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string();
}

// Counts the ordinary seats that are open now: a value of 3 opens seats 0, 1 and 2. Without a user
// it is 0, which opens none.
std::int32_t UnlockValue() {
    Model::User* user = HeroUI::User();
    return user != nullptr ? user->Status().Item(Model::ModifierTrait::UnlockCouncilSlotValue) : 0;
}

HeroThumbnail* ThumbnailUnder(UIMonoObject& owner, Motor::Transform* parent) {
    Motor::Transform* node = parent != nullptr ? owner.FindChild("Hero_Thumbnail", parent) : nullptr;
    return node != nullptr ? owner.AttachComponent<HeroThumbnail>(node) : nullptr;
}

} // namespace

// ---- council skills ----

void HeroNominationSkillSetter::Awake() {
    UIMonoObject::Awake();
    // Cells are collected in child order, and UpdateSkill fills them by position, so the order of
    // the template's children decides where a skill appears.
    skillSetterList.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        skillSetterList.emplace_back(AttachComponent<HeroSkillSetter>(transform()->GetChild(i)));
}

void HeroNominationSkillSetter::SetHeroID(std::int32_t id) {
    heroID = id;
    UpdateSkill();
}

void HeroNominationSkillSetter::UpdateSkill() {
    // Only council skills take a cell, packed to the front in the family's order. If the five ids
    // are 11, 0, 12, 13, 0 and only 11 and 13 are council skills, kept holds those two, cells 0
    // and 1 show them and the remaining cells are hidden.
    std::vector<std::shared_ptr<const Model::SkillData>> kept;
    if (const auto family = Model::HeroFamily::Get(heroID))
        for (const std::int32_t id : family->Skills()) {
            if (id == 0) continue;
            const auto skill = Model::SkillData::Get(id);
            if (skill && skill->Category() == Model::SkillCategory::Council) kept.push_back(skill);
        }
    const auto hero = HeroUI::OwnedHero(heroID);
    for (std::size_t i = 0; i < skillSetterList.size(); ++i) {
        HeroSkillSetter* cell = skillSetterList[i].Get();
        if (cell == nullptr) continue;
        cell->gameObject()->SetActive(i < kept.size());
        if (i >= kept.size()) continue;
        cell->Init(hero, kept[i]);
        // A hero the player does not own leaves the shown cells locked. The null test comes first
        // because IsSkillOpened needs a hero.
        cell->SetLock(!hero || !hero->IsSkillOpened(kept[i]->ID()), true);
    }
}

// ---- seat ----

void HeroNominationItem::Awake() {
    UIMonoObject::Awake();
    addGroup = FindChild("Hero_Item_Add", transform());
    if (addGroup) {
        lockMark = FindChild("Lock", addGroup.Get());
        plusMark = FindChild("Plus", addGroup.Get());
        notice = FindLabel("notice", addGroup.Get());
    }
    heroGroup = FindChild("HeroItemParent", transform());
    if (heroGroup) {
        heroName = FindLabel("Hero_name", heroGroup.Get());
        thumbnail = ThumbnailUnder(*this, heroGroup.Get());
        if (Motor::Transform* list = FindChild("Skill_List", heroGroup.Get()))
            skills = AttachComponent<HeroNominationSkillSetter>(list);
    }
    button = FindButton("Btn", transform());
    // The handler holds a Ref instead of this and asks it for the seat on each tap, so a tap that
    // finds the seat gone does nothing.
    Motor::Ref<HeroNominationItem> self(this);
    HeroUI::OnClick(button.Get(), [self] {
        if (HeroNominationItem* seat = self.Get()) seat->OnTap();
    });
}

void HeroNominationItem::Init(std::shared_ptr<Model::Hero> seatHero, std::int32_t index) {
    hero = std::move(seatHero);
    slotIndex = index;
    UpdateUI();
}

// The VIP seat depends on the buff alone; an unlock value of 6 would not open it. For the others
// the index is compared with the value, so with 3 seat 2 is open and seat 3 is not.
bool HeroNominationItem::IsOpen() const {
    Model::User* user = HeroUI::User();
    if (user == nullptr) return false;
    if (IsVipSlot()) return user->Vip().IsAvailableBuff(Model::ModifierTrait::UnlockFinalCouncilSlot);
    return slotIndex < UnlockValue();
}

// Walks the hall's levels upward from the one after the current and returns the first whose second
// effect raises the unlock value to exactly index + 1. With a current value of 2 and index 3, a
// level giving 3 is passed over and the level giving 4 is returned. No hall, or no such level,
// gives 0.
std::int32_t HeroNominationItem::UnlockLevel(std::int32_t index) {
    IHeroHall* hall = CurrentHeroHall();
    auto level = hall != nullptr ? hall->Building() : nullptr;
    if (!level) return 0;
    const std::int32_t current = UnlockValue();
    // The walk ends at the hall's last level (the design table would lead back to its first).
    const std::int32_t last = level->MaxLevel();
    for (level = level->NextBuilding(); level && level->Level() <= last; level = level->NextBuilding()) {
        const auto effects = level->Effects();
        if (effects.Count() > 1) {
            const std::int32_t value = effects[1].Value();
            if (value > current && value == index + 1) return level->Level();
        }
        if (level->Level() >= last) break;
    }
    return 0;
}

void HeroNominationItem::UpdateUI() {
    // Everything is hidden first and each branch shows only its own nodes, so nothing of the
    // previous state stays visible.
    for (auto* node : {addGroup.Get(), heroGroup.Get(), lockMark.Get(), plusMark.Get()})
        HeroUI::Show(node, false);
    // Stays false on the locked path, which returns early; that is what keeps OnTap from opening a
    // picker for a closed seat.
    tappable = false;
    if (!IsOpen()) {
        HeroUI::Show(addGroup.Get(), true);
        HeroUI::Show(lockMark.Get(), true);
        if (Label* label = notice.Get()) {
            if (IsVipSlot()) {
                label->SetLabel(TextKey::Get("UITextHeroNominateSlotUnlockVIP"));
            } else {
                // UnlockLevel gives 0 when it finds no level, and the notice then falls back to
                // the VIP text instead of naming level 0.
                const std::int32_t level = UnlockLevel(slotIndex);
                label->SetLabel(level > 0 ? TextKey::Get("UITextHeroNominateSlotUnlock", {level})
                                          : TextKey::Get("UITextHeroNominateSlotUnlockVIP"));
            }
        }
        return;
    }
    Model::User* user = HeroUI::User();
    // Both sources must agree: the user's nominations must hold this slot and a hero must have
    // been handed in. A seat still keeping a hero whose slot has been emptied is therefore drawn
    // as empty.
    const bool filled = user != nullptr && user->Hero().NominatedHeroes().ContainsKey(slotIndex) && hero;
    tappable = true;
    if (filled) {
        HeroUI::Show(heroGroup.Get(), true);
        if (Label* name = heroName.Get()) name->SetLabel(hero->Name());
        if (HeroThumbnail* face = thumbnail.Get()) {
            face->SetData(hero->FamilyID());
            face->SetLevel(hero->Level());
            face->SetRank(hero->Rank());
            face->SetNomination();
        }
        if (HeroNominationSkillSetter* list = skills.Get()) list->SetHeroID(hero->FamilyID());
        return;
    }
    HeroUI::Show(addGroup.Get(), true);
    HeroUI::Show(plusMark.Get(), true);
    if (Label* label = notice.Get()) label->SetLabel(TextKey::Get("UITextHeroNominateSlotlock"));
}

void HeroNominationItem::OnTap() {
    if (tappable) OpenPicker();
}

void HeroNominationItem::OpenPicker() {
    if (!UIManager::Verify()) return;
    auto* picker =
        UIManager::Instance()->LoadUI<SelectNominationHeroPopup>(SelectNominationHeroPopup::AssetPath);
    if (picker == nullptr) return;
    Motor::Ref<HeroNominationItem> self(this);
    // The callback runs after the picker has sent the nomination. It swaps in the chosen hero and
    // redraws this seat alone, without another pass through the popup's Init.
    picker->Init(slotIndex, [self](std::shared_ptr<Model::Hero> chosen) {
        if (HeroNominationItem* seat = self.Get()) {
            seat->hero = std::move(chosen);
            seat->UpdateUI();
        }
    });
    picker->OpenPopupMenu();
}

std::string HeroNominationItem::NoticeText() const {
    return Text(notice.Get());
}
bool HeroNominationItem::LockShown() const {
    return lockMark && lockMark->gameObject()->activeSelf();
}
bool HeroNominationItem::PlusShown() const {
    return plusMark && plusMark->gameObject()->activeSelf();
}
bool HeroNominationItem::HeroShown() const {
    return heroGroup && heroGroup->gameObject()->activeSelf();
}

// ---- council screen ----

void HeroNominationPopup::Awake() {
    FullPopupBase::Awake();
    Motor::Transform* layout = FindChild("Layout", transform());
    if (layout == nullptr || !UIManager::Verify()) return;
    for (int i = 0; i < 6; ++i)
        if (auto* seat = UIManager::Instance()->LoadUI<HeroNominationItem>(SeatPath, layout)) {
            seat->transform()->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
            nominationItems[i] = seat;
        }
    // The layout places the seats once they are all in; without the pass they would share one spot.
    Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Motor::RectTransform*>(layout));
}

void HeroNominationPopup::OnEnable() {
    FullPopupBase::OnEnable();
    if (!triggers.Listening())
        triggers.Listen({TriggerType::HeroCaptured},
                        TriggerManager::Action::Bind(this, &HeroNominationPopup::OnCaptured));
}

void HeroNominationPopup::OnDisable() {
    triggers.Stop();
    FullPopupBase::OnDisable();
}

void HeroNominationPopup::OpenPopupMenu() {
    Init();
    FullPopupBase::OpenPopupMenu();
}

void HeroNominationPopup::Init() {
    HelpKey = "HelpHallofHeroesCouncil";
    Model::User* user = HeroUI::User();
    for (int k = 0; k < 6; ++k) {
        HeroNominationItem* seat = nominationItems[k].Get();
        if (seat == nullptr) continue;
        std::shared_ptr<Model::Hero> hero;
        if (user != nullptr)
            if (const auto* id = user->Hero().NominatedHeroes().TryGet(k)) hero = user->Hero().Get(*id);
        seat->Init(hero, k);
    }
}

void HeroNominationPopup::OnCaptured(const std::vector<std::any>&) {
    Init();
}

// ---- picker row ----

void SelectNominationHeroListItem::Awake() {
    UIMonoObject::Awake();
    selectImage = FindChild("Select", transform());
    HeroUI::Show(selectImage.Get(), false);
    heroName = FindLabel("Hero_name", transform());
    thumbnail = ThumbnailUnder(*this, transform());
    if (Motor::Transform* list = FindChild("Skill_List", transform()))
        skills = AttachComponent<HeroNominationSkillSetter>(list);
    Motor::Ref<SelectNominationHeroListItem> self(this);
    // The row does not mark itself. It hands itself to the popup, which knows the previous row and
    // can clear its mark.
    HeroUI::OnClick(FindButton("btn", transform()), [self] {
        if (SelectNominationHeroListItem* row = self.Get())
            if (row->data && row->data->MainUI != nullptr) row->data->MainUI->SelectItem(row);
    });
}

void SelectNominationHeroListItem::OnEnter(std::shared_ptr<SelectNominationHeroListData> rowData) {
    data = std::move(rowData);
    if (!data || !data->Hero) return;
    if (Label* name = heroName.Get()) name->SetLabel(data->Hero->Name());
    if (HeroNominationSkillSetter* list = skills.Get()) list->SetHeroID(data->Hero->FamilyID());
    if (HeroThumbnail* face = thumbnail.Get()) {
        face->SetData(data->Hero->FamilyID());
        face->SetLevel(data->Hero->Level());
        face->SetRank(data->Hero->Rank());
    }
}

void SelectNominationHeroListItem::SetSelected(bool selected) {
    HeroUI::Show(selectImage.Get(), selected);
}

bool SelectNominationHeroListItem::IsSelected() const {
    return selectImage && selectImage->gameObject()->activeSelf();
}

// ---- picker ----

void SelectNominationHeroPopup::Awake() {
    SemiPopupBase::Awake();
    content = FindChild("02_Contents/Scroll View/Viewport/Content", transform());
    notice = FindChild("02_Contents/Text", transform());
    Motor::Ref<SelectNominationHeroPopup> self(this);
    // Cancel and the close button share this handler, and both discard the popup without
    // nominating anyone.
    const auto destroy = [self] {
        if (SelectNominationHeroPopup* popup = self.Get()) popup->DestroySelf();
    };
    HeroUI::OnClick(FindButton("Group_Btn/01_Cancel", transform()), destroy);
    HeroUI::OnClick(CloseButton(), destroy);
    HeroUI::OnClick(FindButton("Group_Btn/02_Confirm", transform()), [self] {
        if (SelectNominationHeroPopup* popup = self.Get()) popup->OnClickConfirm();
    });
}

void SelectNominationHeroPopup::OnEnable() {
    SemiPopupBase::OnEnable();
    if (!triggers.Listening())
        triggers.Listen({TriggerType::HeroCaptured, TriggerType::HeroReturned},
                        TriggerManager::Action::Bind(this, &SelectNominationHeroPopup::OnHeroChanged));
}

void SelectNominationHeroPopup::OnDisable() {
    triggers.Stop();
    SemiPopupBase::OnDisable();
}

void SelectNominationHeroPopup::DestroySelf() {
    // Listening ends before destruction is requested, so a later trigger cannot reach a popup on
    // its way out.
    triggers.Stop();
    Motor::Object::Destroy(gameObject());
}

void SelectNominationHeroPopup::OnHeroChanged(const std::vector<std::any>&) {
    // The candidates are gathered only in Init, so a captured or returned hero would leave the
    // list out of date. The picker goes away instead of rebuilding it.
    DestroySelf();
}

void SelectNominationHeroPopup::Init(std::int32_t index,
                                     std::function<void(std::shared_ptr<Model::Hero>)> action) {
    slotIndex = index;
    mainUIRefreshAction = std::move(action);
    // The choice is dropped before the old rows are destroyed, as it refers to one of them.
    selectedItem.Reset();
    for (auto& row : rows)
        if (SelectNominationHeroListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
    std::vector<std::shared_ptr<SelectNominationHeroListData>> candidates;
    // A hero who already holds a seat is not offered, so one in seat 1 cannot be picked for seat 3
    // as well.
    if (Model::User* user = HeroUI::User())
        for (const auto& [id, hero] : user->Hero().Heroes())
            if (hero && hero->CanBeNominated() && !user->Hero().IsNominationHero(id)) {
                auto data = std::make_shared<SelectNominationHeroListData>();
                data->Hero = hero;
                data->MainUI = this;
                candidates.push_back(std::move(data));
            }
    // A negative Comparison puts the first hero ahead; heroes that compare equal keep the order of
    // Heroes().
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return HeroPopupMenu::Comparison(a->Hero->FamilyID(), b->Hero->FamilyID()) < 0;
    });
    if (content && UIManager::Verify())
        for (const auto& data : candidates)
            if (auto* row =
                    UIManager::Instance()->LoadUI<SelectNominationHeroListItem>(RowPath, content.Get())) {
                rows.emplace_back(row);
                row->OnEnter(data);
            }
    HeroUI::Relayout(content.Get());
    // The notice goes by the candidates and not by the rows, so it stays hidden if heroes exist
    // but no row could be loaded.
    HeroUI::Show(notice.Get(), candidates.empty());
}

void SelectNominationHeroPopup::SelectItem(SelectNominationHeroListItem* item) {
    if (item == nullptr || !item->Data()) return;
    SelectNominationHeroListItem* previous = selectedItem.Get();
    // Heroes are compared by family, so a tap on the chosen row changes nothing: it stays selected
    // and there is no way to clear the choice by tapping.
    if (previous != nullptr && previous->Data() &&
        previous->Data()->Hero->FamilyID() == item->Data()->Hero->FamilyID())
        return;
    if (previous != nullptr) previous->SetSelected(false);
    selectedItem = item;
    item->SetSelected(true);
}

void SelectNominationHeroPopup::OnClickConfirm() {
    SelectNominationHeroListItem* chosen = selectedItem.Get();
    if (chosen == nullptr || !chosen->Data() || !chosen->Data()->Hero) {
        HeroUI::Toast(Model::ToastTrait::NeedToSelectHero);
        return;
    }
    // The local pointer keeps the hero alive through the calls below, whatever happens to the row
    // that was chosen.
    const auto hero = chosen->Data()->Hero;
    if (auto* heroes = HeroUI::Heroes()) heroes->SetNomination(hero->FamilyID(), slotIndex);
    if (mainUIRefreshAction) mainUIRefreshAction(hero);
    DestroySelf();
}

bool SelectNominationHeroPopup::NoticeShown() const {
    return notice && notice->gameObject()->activeSelf();
}

} // namespace Tarnwick::Skarvo::Client
