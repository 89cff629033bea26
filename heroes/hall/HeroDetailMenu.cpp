/*
 * Drives the detail screen for one hero family, chosen from a scrolling list of rows. Opening it
 * rebuilds the list, binds the buttons and selects a row; a selection is stored in currentData and
 * UpdateUI then redraws the screen from the model. The last part of that redraw picks the buttons
 * by building upgrade, running hero job, ownership and hero status, in that order. While an
 * upgrade or job runs, a coroutine ticks once a second and closes the screen when the queue ends.
 * The hall screen it replaced is remembered in heroPopup and reopened on close, unless that
 * reference is cleared first.
 */
#include "heroes/hall/HeroDetailMenu.h"

#include <algorithm>
#include <string>

#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "core/LogAssist.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/HeroLevelData.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/SkillData.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/Waits.h"
#include "heroes/forge/HeroGemSlot.h"
#include "heroes/hall/HeroCommonPopups.h"
#include "heroes/hall/HeroSkillSetter.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/HeroHall.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "model/common/Gem.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::HeroStatus;

namespace {

// A null label and a label without text both give an empty string, so callers need no check of
// their own.
std::string Text(const Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string();
}

// Reads the level from the last two digits of the first prerequisite building's ID: an ID of 4107
// gives 7. Further buildings in the list are not looked at, and a family without prerequisites
// gives 0.
std::int32_t RequiredBuildingLevel(const Model::HeroFamily& family) {
    const auto& prerequisite = family.Prerequisite();
    if (!prerequisite || prerequisite->Buildings().empty()) return 0;
    return prerequisite->Buildings().front() % 100;
}

// The hero's battle power, named.
std::string PowerText(std::int64_t power) {
    return Translator::Get("$$Power {0}", {UITextExtension::AsCommaString(power)});
}

// Looks the screen up at the time of the call, so row callbacks need not hold a pointer to it.
// Null once the UI manager is gone.
HeroDetailMenu* SceneDetail() {
    return UIManager::Verify() ? UIManager::Instance()->GetScenePopup<HeroDetailMenu>() : nullptr;
}

// "$$소환중" for a summon, "$$부활중" for a revive, "$$강화중" for a rank-up of the job's target.
std::string JobText(std::int32_t target) {
    const auto hero = HeroUI::OwnedHero(target);
    if (!hero) return Translator::Get("$$소환중");
    // Any status other than Dead reads as a rank-up, so a job on a marching hero does too.
    return Translator::Get(hero->Status() == HeroStatus::Dead ? "$$부활중" : "$$강화중");
}

// Gives 0 when there is no user or no queue. The result is compared with family IDs and handed to
// SelectItem, so it is an ID of the same kind as HeroID.
std::int32_t JobTarget() {
    Model::User* user = HeroUI::User();
    const auto& queue = user != nullptr ? user->Hero().Queue() : nullptr;
    return queue ? queue->TargetID() : 0;
}

} // namespace

// ---- side row ----

void HeroDetailListItem::LoadComponents() {
    HeroListAbstractItem::LoadComponents();
    selectButton = FindButton("Btn", transform());
    selectedImage = FindChild("Img_Selected", transform());
}

// Runs again on each RefreshRows, not just when the row is made. The cast has to come before the
// base call, because rowData is moved away there.
void HeroDetailListItem::OnEnter(std::shared_ptr<HeroListData> rowData) {
    listData = std::dynamic_pointer_cast<HeroDetailListData>(rowData);
    // The click holds the row data weakly, so a handler left from an earlier list neither keeps
    // old data alive nor selects it after InitializeScroll has rebuilt dataList.
    std::weak_ptr<HeroDetailListData> weak = listData;
    HeroUI::OnClick(selectButton.Get(), [weak] {
        if (HeroDetailMenu* detail = SceneDetail())
            if (auto data = weak.lock()) detail->SelectItem(data);
    });
    HeroListAbstractItem::OnEnter(std::move(rowData));
}

// The mark follows the IsSelected flag that SelectItem sets on the shared row data. Changing the
// flag alone shows nothing until the row is redrawn.
void HeroDetailListItem::AfterUpdateUI() {
    HeroUI::Show(selectedImage.Get(), listData && listData->IsSelected);
}

// Answers from what is on screen, not from the data flag; the two can differ between a selection
// and the next redraw.
bool HeroDetailListItem::Selected() const {
    return selectedImage && selectedImage->gameObject()->activeSelf();
}

// heroFamily must be set by the time a row is locked, as it is dereferenced for the required
// level.
void HeroDetailListItem::Lock() {
    HeroListAbstractItem::Lock();
    if (HeroThumbnail* face = Thumbnail()) face->SetLock(true, RequiredBuildingLevel(*heroFamily));
}

// Sets the state itself and does not call the base version, unlike Lock or Reinforce.
void HeroDetailListItem::CanSummon() {
    state = "CanSummon";
    if (HeroThumbnail* face = Thumbnail()) face->SetPlusIcon(true);
}

// Level and rank exist for an owned hero alone; for other families the thumbnail keeps what the
// base drew.
void HeroDetailListItem::CommonInfomationUI() {
    HeroListAbstractItem::CommonInfomationUI();
    if (const auto hero = Hero())
        if (HeroThumbnail* face = Thumbnail()) {
            face->SetLevel(hero->Level());
            face->SetRank(hero->Rank());
        }
}

// The timer gets no second callback here, so this state asks for no redraw of the detail screen.
// The callback checks the row reference and reports 0 seconds once the row has been destroyed.
void HeroDetailListItem::Summoning() {
    state = "Summoning";
    Motor::Ref<HeroDetailListItem> self(this);
    if (HeroThumbnail* face = Thumbnail())
        face->SetTimer([self] { return self ? self->GetRemainTime() : 0; }, nullptr);
}

// Same countdown as in Summoning, with a second callback that redraws the whole detail screen.
// That callback finds the screen afresh, so it does nothing if the screen is gone.
void HeroDetailListItem::TimerToDetail() {
    Motor::Ref<HeroDetailListItem> self(this);
    if (HeroThumbnail* face = Thumbnail())
        face->SetTimer([self] { return self ? self->GetRemainTime() : 0; },
                       [] {
                           if (HeroDetailMenu* detail = SceneDetail()) detail->UpdateUI();
                       });
}

// This state and the three below let the base set up the row first and then put the timer on the
// thumbnail, so the timer with the detail redraw is the one set last.
void HeroDetailListItem::Reinforce() {
    HeroListAbstractItem::Reinforce();
    TimerToDetail();
}
void HeroDetailListItem::Captured() {
    HeroListAbstractItem::Captured();
    TimerToDetail();
}
void HeroDetailListItem::Released() {
    HeroListAbstractItem::Released();
    TimerToDetail();
}
void HeroDetailListItem::Reviving() {
    HeroListAbstractItem::Reviving();
    TimerToDetail();
}

// ---- the screen ----

void HeroDetailMenu::Awake() {
    // Nodes are found by path and name. One that is not found leaves its reference null, and the
    // drawing code checks for that, so a renamed node drops out of the screen without an error.
    FullPopupBase::Awake();
    content = FindChild("Scroll View/Viewport/Content", transform());
    // Cells are named from 1 but indexed from 0: Skill_Item1 is heroSkillUI[0] and shows the first
    // entry of the family's skill list.
    if (Motor::Transform* skills = FindChild("Skill_List", transform()))
        for (int i = 0; i < 5; ++i)
            if (Motor::Transform* cell = FindChild("Skill_Item" + std::to_string(i + 1), skills)) {
                heroSkillUI[i] = AttachComponent<HeroSkillSetter>(cell);
                Motor::Ref<HeroDetailMenu> self(this);
                // The event carries the skill data and not the cell index, so the handler looks
                // the position up again in the family's list.
                heroSkillUI[i]->OnClicked.Add([self](void*, SkillArgs& args) {
                    if (HeroDetailMenu* menu = self.Get()) menu->HeroDetailMenu_OnClicked(args.Value());
                });
            }
    // Slot nodes are named 01 to 05 and map to gem indexes 0 to 4.
    if (Motor::Transform* gems = FindChild("Group_GemSlot", transform()))
        for (int i = 0; i < 5; ++i)
            if (Motor::Transform* slot = gems->Find("0" + std::to_string(i + 1))) {
                heroGemSlot[i] = AttachComponent<HeroGemSlot>(slot);
                gemDefaultTextObject[i] = slot->Find("Text_Blank");
                gemAbilityTypeLabel[i] = FindLabel("Text", slot);
                // The value label is a child of the type label, so hiding the type label hides the
                // value with it.
                if (gemAbilityTypeLabel[i])
                    gemAbilityValueLabel[i] = FindLabel("Num", gemAbilityTypeLabel[i]->transform());
            }
    skeletonGroup = FindChild("Img_Champion", transform());
    nameLabel = FindLabel("Text_HeroName", transform());
    starGroup = FindChild("Group_Star", transform());
    for (int i = 0; i < 5; ++i)
        if (starGroup) rankStars[i] = starGroup->Find("img_" + std::to_string(i + 1));
    changeNameButton = FindButton("Btn_Write", transform());
    HeroUI::Show(changeNameButton ? changeNameButton->transform() : nullptr, false);
    heroCountLabel = FindLabel("List_Contract/Text", transform());
    lockGroup = FindChild("Group_Lock", transform());
    // Looked up under the lock group, because nodes named Text occur under several parents on this
    // screen.
    if (lockGroup) lockLabel = FindLabel("Text", lockGroup.Get());
    actionButton = FindButton("Btn_Summon", transform());
    if (actionButton) actionButtonLabel = FindLabel("Text", actionButton->transform());
    progressingGroup = FindChild("Summoning", transform());
    if (progressingGroup) {
        summoningTimerLabel = FindLabel("timer/Text", progressingGroup.Get());
        progressingNameLabel = FindLabel("Text_Name", progressingGroup.Get());
        // The three buttons differ by number alone: Btn1 shortens, Btn2 jumps to the job's hero,
        // Btn3 cancels. Swapping the numbers would bind a cancel to the wrong button.
        progressShortenButton = FindButton("TextBox/Btn1", progressingGroup.Get());
        progressShortcutButton = FindButton("TextBox/Btn2", progressingGroup.Get());
        progressCancelButton = FindButton("TextBox/Btn3", progressingGroup.Get());
    }
    leadershipLabel = FindLabel("Group_Troop/Text", transform());
    powerLabel = FindLabel("Group_Power/Num", transform());
    if (Motor::Transform* gauge = FindChild("Exp_Gauge", transform())) {
        levelLabel = FindLabel("Text_Lv", gauge);
        expLabel = FindLabel("Text_Exp", gauge);
        expSlider = FindSlider("Slider", gauge);
        expUpButton = FindButton("Btn_ExpUp", gauge);
    }
}

// The Listening check keeps the handlers from being registered twice if the screen is enabled
// again while still listening. A capture has its own handler because it also closes an open child
// popup; the other three events need just a redraw.
void HeroDetailMenu::OnEnable() {
    FullPopupBase::OnEnable();
    if (triggers.Listening()) return;
    triggers.Listen({TriggerType::HeroCaptured},
                    TriggerManager::Action::Bind(this, &HeroDetailMenu::OnRefreshUIByCaptured));
    triggers.Listen({TriggerType::HeroReleased, TriggerType::HeroReturned, TriggerType::HeroExecuted},
                    TriggerManager::Action::Bind(this, &HeroDetailMenu::OnRefreshUIByHeroStatusChanged));
}

// Stops the triggers so that a disabled screen is not redrawn by hero events; OnEnable registers
// them again.
void HeroDetailMenu::OnDisable() {
    FullPopupBase::OnDisable();
    triggers.Stop();
}

void HeroDetailMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    InitializeScroll();
    InitializeButton();
}

// Opens the screen on the given family and takes the hall's place. An ID that is not in the list
// leaves nothing selected.
void HeroDetailMenu::OpenPopup(std::int32_t heroFamilyID) {
    HelpKey = "HelpHallofHeroesHero";
    HeroPopupMenu* hall =
        UIManager::Verify() ? UIManager::Instance()->GetScenePopup<HeroPopupMenu>() : nullptr;
    // The hall is remembered only if it was open, and before it is closed, since afterwards IsOpen
    // could no longer tell. ClosePopupMenu uses this to return there.
    heroPopup = hall != nullptr && hall->IsOpen ? hall : nullptr;
    if (hall != nullptr && hall->IsOpen) hall->ClosePopupMenu();
    // The old selection points at row data that InitializeScroll is about to replace, so it is
    // dropped before the list is rebuilt.
    currentData.reset();
    OpenPopupMenu();
    if (Label* title = Title()) title->SetLabel(Translator::Get("$$Hero"));
    SelectItem(heroFamilyID);
}

// Rebuilds data and rows from scratch. Rows are first drawn here with nothing selected; the later
// SelectItem draws them again with the mark.
void HeroDetailMenu::InitializeScroll() {
    dataList.clear();
    for (const auto& family : Model::HeroFamily::All()) {
        if (!family) continue;
        if (!HeroPopupMenu::Listed(*family)) continue;
        dataList.push_back(std::make_shared<HeroDetailListData>(family->ID()));
    }
    // A negative Comparison puts the first family ahead. The stable sort keeps families that
    // compare equal in the order of HeroFamily::All, so the list does not shuffle between
    // openings.
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const auto& a, const auto& b) { return HeroPopupMenu::Comparison(*a, *b) < 0; });
    // A row reference may already be empty if its object was destroyed elsewhere, hence the check
    // before destroying it.
    for (auto& row : rows)
        if (HeroDetailListItem* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    rows.clear();
    if (content && UIManager::Verify())
        for (std::size_t i = 0; i < dataList.size(); ++i)
            if (auto* row = UIManager::Instance()->LoadUI<HeroDetailListItem>(RowPath, content.Get()))
                rows.emplace_back(row);
    HeroUI::Relayout(content.Get());
    RefreshRows();
}

// Row i shows dataList[i], so both lists must keep the same order. The loop ends at the shorter
// one, which covers rows that failed to load.
void HeroDetailMenu::RefreshRows() {
    for (std::size_t i = 0; i < rows.size() && i < dataList.size(); ++i)
        if (HeroDetailListItem* row = rows[i].Get()) row->OnEnter(dataList[i]);
}

void HeroDetailMenu::InitializeButton() {
    Motor::Ref<HeroDetailMenu> self(this);
    // One wrapper for the five buttons: the member function is called through the reference, so a
    // click that arrives after the screen is destroyed does nothing.
    const auto bind = [self](Button* button, void (HeroDetailMenu::*action)()) {
        HeroUI::OnClick(button, [self, action] {
            if (HeroDetailMenu* menu = self.Get()) (menu->*action)();
        });
    };
    bind(actionButton.Get(), &HeroDetailMenu::OnClickAction);
    bind(expUpButton.Get(), &HeroDetailMenu::OnClickLevelUp);
    bind(progressCancelButton.Get(), &HeroDetailMenu::OnClickCancel);
    bind(progressShortenButton.Get(), &HeroDetailMenu::OnClickShorten);
    bind(progressShortcutButton.Get(), &HeroDetailMenu::OnClickShortcut);
}

// Takes down the child popup and the timer before the screen itself, then goes back to the hall if
// the screen was opened from there.
void HeroDetailMenu::ClosePopupMenu() {
    if (PopupMenuBase* popup = currentPopup.Get(); popup != nullptr && popup->gameObject()->activeSelf())
        Motor::Object::Destroy(popup->gameObject());
    currentPopup.Reset();
    StopAllCoroutines();
    FullPopupBase::ClosePopupMenu();
    if (HeroPopupMenu* hall = heroPopup.Get()) {
        // Cleared before the hall is opened, so that a further close finds nothing to return to
        // and cannot open the hall twice.
        heroPopup.Reset();
        hall->OpenPopup();
    }
}

// Closes the detail screen and the hall together. The reference to the hall has to go first,
// otherwise ClosePopupMenu would open the hall again.
void HeroDetailMenu::CloseAllHeroPopup() {
    heroPopup.Reset();
    if (IsOpen) ClosePopupMenu();
    if (HeroPopupMenu* hall =
            UIManager::Verify() ? UIManager::Instance()->GetScenePopup<HeroPopupMenu>() : nullptr)
        if (hall->IsOpen) hall->ClosePopupMenu();
}

// Selecting the current row again is ignored and causes no redraw. The flags move before UpdateUI,
// because UpdateUI ends by redrawing the rows from them.
void HeroDetailMenu::SelectItem(const std::shared_ptr<HeroDetailListData>& data) {
    if (!data || data == currentData) return;
    if (currentData) currentData->IsSelected = false;
    data->IsSelected = true;
    currentData = data;
    UpdateUI();
}

// Finds the row data by family ID and hands it to the other overload. If no row has the ID, the
// selection stays as it was.
void HeroDetailMenu::SelectItem(std::int32_t heroFamilyID) {
    for (const auto& data : dataList)
        if (data->HeroID == heroFamilyID) {
            SelectItem(data);
            return;
        }
}

// Null means that nothing is selected or that the player does not own a hero of the selected
// family; the drawing code treats null as not owned.
std::shared_ptr<Model::Hero> HeroDetailMenu::CurrentHero() const {
    return currentData ? HeroUI::OwnedHero(currentData->HeroID) : nullptr;
}

// Hides the action controls up front, so UpdateActionArea needs only to show what applies and an
// early return leaves no stale button behind.
void HeroDetailMenu::UpdateUI() {
    for (auto* node : {lockGroup.Get(), progressingGroup.Get()})
        HeroUI::Show(node, false);
    HeroUI::Show(actionButton ? actionButton->transform() : nullptr, false);
    HeroUI::Show(expUpButton ? expUpButton->transform() : nullptr, false);
    // Ends a running ProgressTimer; UpdateActionArea starts a new one if needed. Without this,
    // each redraw during a job would add another timer.
    StopAllCoroutines();
    if (!currentData) return;
    const auto family = Model::HeroFamily::Get(currentData->HeroID);
    const auto hero = CurrentHero();
    Controller::HeroController* heroes = HeroUI::Heroes();
    Model::User* user = HeroUI::User();
    // UpdateActionArea dereferences the selection, the family and the hero controller without
    // testing them, and relies on this return and the one above.
    if (!family || heroes == nullptr || user == nullptr) return;
    if (Label* name = nameLabel.Get()) name->SetLabel(hero ? hero->Name() : family->Name());
    const bool locked = heroes->IsHeroLock(family->ID());
    HeroUI::Show(starGroup.Get(), hero && !locked);
    // Rank 3 shows img_1 to img_3 and hides the other two.
    for (int i = 0; i < 5; ++i)
        HeroUI::Show(rankStars[i].Get(), hero && hero->Rank() >= i + 1);
    // Level and experience.
    std::int32_t level = 1, progress = 0, span = 0;
    if (hero) {
        level = hero->Level();
        const std::int32_t start = hero->GetAccumulationExp();
        progress = hero->Exp() - start;
        // At the top level, or without data for the next one, span stays 0; the slider then gets 0
        // instead of a division by zero.
        if (level < Model::Hero::MaxLevel())
            if (const auto next = Model::HeroLevelData::Get(level + 1)) span = next->HeroExp() - start;
    }
    if (Label* exp = expLabel.Get()) {
        exp->gameObject()->SetActive(hero && level < Model::Hero::MaxLevel());
        exp->SetLabel(std::to_string(progress) + "/" + std::to_string(span));
    }
    if (Label* lv = levelLabel.Get()) lv->SetLabel("Lv. " + std::to_string(level));
    if (Slider* slider = expSlider.Get())
        slider->SetValue(span > 0 ? static_cast<float>(progress) / static_cast<float>(span) : 0.0f);
    // The user's leadership bonus is added for families not owned as well, so their figure already
    // includes it.
    const std::int32_t leadership =
        (hero ? hero->Leadership() : family->Leadership()) +
        user->Status().GetFinalValue(Model::ModifierTrait::EnchantHeroLeadershipValue);
    if (Label* label = leadershipLabel.Get())
        label->SetLabel(Translator::Get("$$Leadership {0}", {UITextExtension::AsCommaString(leadership)}));
    // Figure.
    if (Motor::Transform* holder = skeletonGroup.Get()) {
        // Goes from the last child down, so the indexes still to visit hold even if a destroyed
        // child leaves the list at once.
        for (int i = holder->childCount() - 1; i >= 0; --i)
            Motor::Object::Destroy(holder->GetChild(i)->gameObject());
        Motor::GameObject* figure = !family->Skeleton().empty() && UIManager::Verify()
                                        ? UIManager::Instance()->GetSkeleton(family->Skeleton(), holder)
                                        : nullptr;
        // The holder's scale and place stand the figure on its floor; as made, it would stand from the
        // holder's middle, half the holder bare below it.
        if (figure != nullptr)
            if (auto* fit = holder->gameObject()->GetComponent<UISkeletonScale>())
                fit->AdjustSkeleton(figure->transform());
    }
    if (Label* count = heroCountLabel.Get()) count->SetLabel(HeroPopupMenu::HeroCountText());
    UpdateSkillUI();
    UpdateGemSlots();
    if (Label* power = powerLabel.Get()) power->SetLabel(PowerText(hero ? hero->BattlePower() : 0));
    UpdateActionArea();
    // Comes last so the rows pick up the new selection mark and any status change in the same
    // redraw.
    RefreshRows();
}

// Also called on its own after a gem change, so it checks the selection and family again.
void HeroDetailMenu::UpdateSkillUI() {
    if (!currentData) return;
    const auto family = Model::HeroFamily::Get(currentData->HeroID);
    if (!family) return;
    const auto hero = CurrentHero();
    const std::int32_t rank = hero ? hero->Rank() : 1;
    const auto skills = family->Skills();
    for (int i = 0; i < 5; ++i) {
        HeroSkillSetter* cell = heroSkillUI[i].Get();
        if (cell == nullptr) continue;
        // A skill ID of 0 or less marks an empty position, and its cell is hidden. The family's
        // list must reach index 4, since five positions are read.
        cell->gameObject()->SetActive(skills[i] > 0);
        if (skills[i] <= 0) continue;
        cell->Init(hero, Model::SkillData::Get(skills[i]));
        // Position i opens at rank i + 1: a hero of rank 3 has cells 0 to 2 open and 3 and 4
        // locked. Without a hero all are locked, whatever the default rank of 1 says.
        cell->SetLock(i >= rank || !hero, false);
    }
}

void HeroDetailMenu::UpdateGemSlots() {
    const auto hero = CurrentHero();
    Motor::Ref<HeroDetailMenu> self(this);
    for (int i = 0; i < 5; ++i) {
        HeroGemSlot* slot = heroGemSlot[i].Get();
        if (slot == nullptr) continue;
        // The callback redraws gems, skills and power, the parts that depend on gems, and leaves
        // the figure, the rows and a running timer alone. It asks for the current hero again
        // instead of capturing one.
        slot->Init(hero, i, [self] {
            if (HeroDetailMenu* menu = self.Get()) {
                menu->UpdateGemSlots();
                menu->UpdateSkillUI();
                if (Label* power = menu->powerLabel.Get()) {
                    const auto current = menu->CurrentHero();
                    power->SetLabel(PowerText(current ? current->BattlePower() : 0));
                }
            }
        });
        // The blank text and the two ability labels exclude each other: a locked or empty slot
        // shows the blank text.
        const bool filled = !slot->IsLocked() && !slot->IsEmpty();
        HeroUI::Show(gemDefaultTextObject[i].Get(), !filled);
        HeroUI::Show(gemAbilityTypeLabel[i] ? gemAbilityTypeLabel[i]->gameObject() : nullptr, filled);
        HeroUI::Show(gemAbilityValueLabel[i] ? gemAbilityValueLabel[i]->gameObject() : nullptr, filled);
        if (!filled) continue;
        // hero is dereferenced here, so a slot initialised with a null hero has to report itself
        // locked or empty. TryGet may give a null pointer or an entry that holds no gem; both
        // leave item null.
        const auto* gem = hero->Gems().TryGet(i);
        const auto item = gem != nullptr && *gem ? (*gem)->Data() : nullptr;
        if (!item) continue;
        if (Label* type = gemAbilityTypeLabel[i].Get())
            type->SetLabel(TextKey::Get(Model::ToString(item->ModifierTrait())));
        if (Label* value = gemAbilityValueLabel[i].Get())
            value->SetLabel("+" + UITextExtension::AsCommaString(item->ModifierValue()));
    }
}

// index must be from 0 to 4. Tells whether the blank text itself is switched on, not whether its
// parents are.
bool HeroDetailMenu::GemBlankShown(int index) const {
    return gemDefaultTextObject[index] && gemDefaultTextObject[index]->gameObject()->activeSelf();
}

// The cases are tried in order and the first match wins: building upgrade, hero job, family not
// owned, then the status of the owned hero. It shows controls and relies on UpdateUI to have
// hidden the groups and main buttons before.
void HeroDetailMenu::UpdateActionArea() {
    const auto family = Model::HeroFamily::Get(currentData->HeroID);
    const auto hero = CurrentHero();
    Controller::HeroController* heroes = HeroUI::Heroes();
    IHeroHall* hall = CurrentHeroHall();
    const auto show = [](Button* button, bool shown) {
        HeroUI::Show(button ? button->transform() : nullptr, shown);
    };
    // Summon, rank-up and revive share this one button; the text is set here, while OnClickAction
    // decides afresh from the hero what a click does.
    const auto action = [&](const char* key) {
        show(actionButton.Get(), true);
        if (Label* label = actionButtonLabel.Get()) label->SetLabel(TextKey::Get(key));
    };
    const auto lock = [&](const std::string& text) {
        HeroUI::Show(lockGroup.Get(), true);
        if (Label* label = lockLabel.Get()) label->SetLabel(text);
    };
    // An upgrade of the hall blocks the other actions for whichever hero is selected, so the
    // button to jump to a job's hero is hidden.
    if (hall != nullptr && hall->IsUpgrading()) {
        HeroUI::Show(progressingGroup.Get(), true);
        show(progressShortenButton.Get(), true);
        show(progressCancelButton.Get(), true);
        show(progressShortcutButton.Get(), false);
        const auto building = hall->Building();
        if (Label* name = progressingNameLabel.Get())
            name->SetLabel(TextKey::Get("UpgradeBuilding", {building ? building->Name() : std::string()}));
        StartCoroutine(ProgressTimer());
        return;
    }
    if (heroes->IsQueueing()) {
        HeroUI::Show(progressingGroup.Get(), true);
        const std::int32_t target = JobTarget();
        // If the job belongs to the selected hero, it can be shortened or cancelled here.
        // Otherwise those buttons give way to the one that selects the job's hero.
        const bool own = target == currentData->HeroID;
        show(progressShortenButton.Get(), own);
        show(progressCancelButton.Get(), own);
        show(progressShortcutButton.Get(), !own);
        // Another hero's job does not stop a Normal hero from being fed. The level is not tested
        // here; at the top level OnClickLevelUp answers with a toast.
        if (!own && hero && hero->Status() == HeroStatus::Normal) show(expUpButton.Get(), true);
        const auto targetFamily = Model::HeroFamily::Get(target);
        // The translated job text with a placeholder added serves as the format for the family
        // name, giving the job, a dash and the name.
        if (Label* name = progressingNameLabel.Get())
            name->SetLabel(Translator::Get(JobText(target) + " - {0}",
                                           {targetFamily ? targetFamily->Name() : std::string()}));
        StartCoroutine(ProgressTimer());
        return;
    }
    if (!hero) {
        if (heroes->IsHeroLock(family->ID()))
            lock(TextKey::Get("UITextHeroListLockDesc", {RequiredBuildingLevel(*family)}));
        else
            action("UITextBtnHeroSummon");
        return;
    }
    const bool canFeed = hero->Level() < Model::Hero::MaxLevel();
    switch (hero->Status()) {
    case HeroStatus::Normal:
        if (canFeed) show(expUpButton.Get(), true);
        // Below rank 5 the button shows even when the hero cannot rank up yet; the click then
        // tells the level needed. A marching hero gets the button only when CanRankUp holds.
        if (hero->Rank() < 5)
            action("UITextBtnHeroRankUp");
        else
            lock(TextKey::Get("NoMoreHeroTrain"));
        break;
    case HeroStatus::Marching:
        if (canFeed) show(expUpButton.Get(), true);
        if (hero->CanRankUp()) action("UITextBtnHeroRankUp");
        break;
    case HeroStatus::Dead:
        action("UITextBtnHeroRevive");
        break;
    // Other statuses get neither a button nor a lock text.
    default:
        break;
    }
}

// Fetches the hall and its processor on each pass, so a changed queue shows within a second.
// UpdateActionArea starts it for upgrades too, so IsQueueing has to hold during an upgrade, or the
// first pass would close the screen.
Motor::Routine HeroDetailMenu::ProgressTimer() {
    while (true) {
        IHeroHall* hall = CurrentHeroHall();
        if (hall == nullptr || !hall->IsQueueing()) {
            ClosePopupMenu();
            co_return;
        }
        const auto processor = hall->GetQueueProcessor();
        if (Label* timer = summoningTimerLabel.Get())
            timer->SetLabel(UITextExtension::AsSimpleTime(processor ? processor->RemainTime() : 0));
        co_await Motor::WaitForSeconds(1.0f);
    }
}

// Accepts null, so callers can pass the result of LoadUI straight in. The popup is given its hero
// before it opens, and is kept in currentPopup so that closing this screen or a capture can remove
// it.
void HeroDetailMenu::OpenCommonPopup(HeroAbstractCommonPopup* popup) {
    if (popup == nullptr || !currentData) return;
    popup->InitializeUI(currentData->HeroID);
    Motor::Ref<HeroDetailMenu> self(this);
    // Closing the popup takes the detail screen and the hall down with it, rather than returning
    // to the detail screen.
    popup->OnClose = [self] {
        if (HeroDetailMenu* menu = self.Get()) menu->CloseAllHeroPopup();
    };
    popup->OpenPopupMenu();
    currentPopup = popup;
}

// Chooses by the hero's state at the click, not by the button's text, as the state may have
// changed since the last redraw. No hero means a summon.
void HeroDetailMenu::OnClickAction() {
    if (!currentData || !UIManager::Verify()) return;
    const auto hero = CurrentHero();
    UILayer* layer = UIManager::Instance()->ScenePopupLayer();
    Motor::Transform* parent = layer != nullptr ? layer->transform() : nullptr;
    if (!hero) {
        OpenCommonPopup(UIManager::Instance()->LoadUI<HeroSummonPopup>(PopupPath, parent));
        return;
    }
    switch (hero->Status()) {
    case HeroStatus::Normal:
    case HeroStatus::Marching:
        // Covers the Normal hero below the required level, for whom the button is shown anyway;
        // the toast names that level.
        if (!hero->CanRankUp()) {
            HeroUI::Toast(Model::ToastTrait::NoHeroTrain, std::to_string(hero->GetLevelToRankUp()));
            return;
        }
        OpenCommonPopup(UIManager::Instance()->LoadUI<HeroRankUpPopup>(PopupPath, parent));
        break;
    case HeroStatus::Dead:
        OpenCommonPopup(UIManager::Instance()->LoadUI<HeroRevivePopup>(PopupPath, parent));
        break;
    default:
        break;
    }
}

void HeroDetailMenu::OnClickLevelUp() {
    const auto hero = CurrentHero();
    Model::User* user = HeroUI::User();
    if (!hero || user == nullptr || !UIManager::Verify()) return;
    if (hero->Level() >= Model::Hero::MaxLevel()) {
        HeroUI::Toast(Model::ToastTrait::HeroLevelMax);
        return;
    }
    // Looks for one held potion of any kind and stops at the first, so the slider is not opened
    // with nothing to choose from.
    bool held = false;
    if (const auto items = Model::Item::Get(Model::ModifierTrait::AddHeroXPValue))
        for (const auto& item : *items)
            if (item && user->Inventory().GetItemCount(item->ID()) > 0) {
                held = true;
                break;
            }
    if (!held) {
        UIManager::Instance()->CreateWarning(Translator::Get("$$영웅 물약 아이템이 존재하지 않습니다."));
        return;
    }
    // The item slider over every experience potion held, with the hero's experience gauge: the potion
    // and the count are the player's choice.
    Motor::Ref<HeroDetailMenu> self(this);
    CommonPopupBase* opened = UIItemSliderPopup::Create(
        "HeroExpUp", Translator::Get("$$HeroExpUp "), hero->Exp(), Model::HeroLevelData::MaxExp(),
        Model::ModifierTrait::AddHeroXPValue,
        [self](void*, EventArgs<CommonPopupBase*>& e) {
            auto* slider = dynamic_cast<UIItemSliderPopup*>(e.Value());
            HeroDetailMenu* menu = self.Get();
            // A confirmation without a chosen item or with a count of zero is dropped before it
            // reaches the controller.
            if (menu == nullptr || slider == nullptr || slider->TargetID() == 0 || slider->Amount() <= 0)
                return;
            menu->NotifyHeroExpUp(slider->TargetID(), slider->Amount());
        },
        nullptr, nullptr, ItemSliderTrait::HeroExp, hero->FamilyID());
    currentPopup = opened;
}

// Feeds the hero selected at the moment of confirmation, then reports either the experience gained
// or the new level.
void HeroDetailMenu::NotifyHeroExpUp(std::int32_t itemID, std::int32_t count) {
    const auto hero = CurrentHero();
    Controller::HeroController* heroes = HeroUI::Heroes();
    if (!hero || heroes == nullptr) return;
    // Taken before feeding, as the comparison below reads the same hero object again and relies on
    // FeedExpItem having updated it by then.
    const std::int32_t before = hero->Level();
    heroes->FeedExpItem(hero->FamilyID(), itemID, count);
    const auto item = Model::Item::Get(itemID);
    if (hero->Level() == before)
        HeroUI::Toast(Model::ToastTrait::HeroXpUp, hero->Name(), (item ? item->ModifierValue() : 0) * count);
    else
        HeroUI::Toast(Model::ToastTrait::HeroLevelUp, hero->Name(), hero->Level());
    UpdateUI();
}

// A building upgrade goes straight to the controller, while a hero job is priced, checked against
// the user's gold and confirmed in a popup.
void HeroDetailMenu::OnClickShorten() {
    IHeroHall* hall = CurrentHeroHall();
    Controller::HeroController* heroes = HeroUI::Heroes();
    Model::User* user = HeroUI::User();
    if (hall == nullptr || heroes == nullptr || user == nullptr || !UIManager::Verify()) return;
    if (hall->IsUpgrading()) {
        heroes->SpeedUpCashUpgrade();
        return;
    }
    if (!hall->IsQueueing()) return;
    const auto processor = hall->GetQueueProcessor();
    // The price follows the time left at the click. Gold equal to the price is enough, since the
    // test below refuses smaller amounts only.
    const std::int32_t price = Model::Cost::GetShortenCash(processor ? processor->RemainTime() : 0, 0);
    if (user->Inventory().Gold() < price) {
        HeroUI::Toast(Model::ToastTrait::NoResource, Translator::Get("$$Cash"));
        return;
    }
    Motor::Ref<HeroDetailMenu> self(this);
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *hall, nullptr,
        [self](void*, EventArgs<CommonPopupBase*>&) {
            // The hall is looked up again, because the popup can stay open for a while and the
            // earlier pointer may no longer hold. The queue is shortened before the screens close.
            if (IHeroHall* live = CurrentHeroHall()) live->ShortenQueue();
            if (HeroDetailMenu* menu = self.Get()) menu->CloseAllHeroPopup();
        },
        nullptr, nullptr);
}

void HeroDetailMenu::OnClickCancel() {
    IHeroHall* hall = CurrentHeroHall();
    if (hall == nullptr || !UIManager::Verify()) return;
    Motor::Ref<HeroDetailMenu> self(this);
    // Both popups share this handler, so an upgrade and a hero job are cancelled through the same
    // CancelQueue call. UpdateUI then stops ProgressTimer, which would otherwise find the queue
    // idle and close the screen.
    const auto cancel = [self](void*, EventArgs<CommonPopupBase*>&) {
        if (IHeroHall* live = CurrentHeroHall()) live->CancelQueue();
        if (HeroDetailMenu* menu = self.Get()) menu->UpdateUI();
    };
    if (hall->IsUpgrading())
        UIManager::Instance()->CreateBasicPopup("CancelUpgrade", std::nullopt, std::nullopt, 0, nullptr,
                                                cancel);
    else
        UIManager::Instance()->CreateBasicPopup("CancelHeroQueue", std::nullopt,
                                                TextKey::Get("CancelHeroQueue", {JobText(JobTarget())}), 0,
                                                nullptr, cancel);
}

// With no job the target is 0; SelectItem then finds no such row and keeps the selection.
void HeroDetailMenu::OnClickShortcut() {
    SelectItem(JobTarget());
}

// Opens the explanation popup for a locked skill; a click on an open skill is just logged.
void HeroDetailMenu::HeroDetailMenu_OnClicked(const std::shared_ptr<const Model::SkillData>& skill) {
    if (!currentData || !skill) return;
    const auto family = Model::HeroFamily::Get(currentData->HeroID);
    if (!family) return;
    const auto skills = family->Skills();
    const auto at = std::find(skills.begin(), skills.end(), skill->ID());
    const int index = at == skills.end() ? -1 : static_cast<int>(at - skills.begin());
    const auto hero = CurrentHero();
    const std::int32_t rank = hero ? hero->Rank() : 1;
    // Same rule as in UpdateSkillUI. For a hero of rank 2, the third skill has index 2, which is
    // locked, and the popup is opened with 3, the rank that unlocks it.
    const bool locked = !hero || index >= rank;
    LogAssist::Info("Rank:" + std::to_string(index) + ", Locked:" + (locked ? "True" : "False"));
    if (index < 0 || !locked || !UIManager::Verify()) return;
    if (auto* popup = UIManager::Instance()->GetScenePopup<UIHeroLockedSkillPopup>())
        popup->Open(family->ID(), skill, index + 1);
}

// If the captured hero is the one shown, an open child popup was set up for a state that has
// passed, so it is removed before the full redraw. For another hero, refreshing the rows is
// enough.
void HeroDetailMenu::OnRefreshUIByCaptured(const std::vector<std::any>& parameters) {
    if (currentData && HeroUI::TriggerHolds(parameters, currentData->HeroID)) {
        if (PopupMenuBase* popup = currentPopup.Get(); popup != nullptr && popup->gameObject()->activeSelf())
            Motor::Object::Destroy(popup->gameObject());
        UpdateUI();
        return;
    }
    RefreshRows();
}

// Ignores which hero the event is about and redraws the whole screen, rows included.
void HeroDetailMenu::OnRefreshUIByHeroStatusChanged(const std::vector<std::any>&) {
    UpdateUI();
}

// True when the node and each parent below this screen are switched on. The walk stops at the
// screen's own transform, so a hidden screen does not change the answer; a name that is not found
// gives false.
bool HeroDetailMenu::Shows(const char* node) const {
    const Motor::Transform* found = FindChild(node, transform());
    if (found == nullptr) return false;
    for (const Motor::Transform* at = found; at != nullptr && at != transform(); at = at->parent())
        if (!at->gameObject()->activeSelf()) return false;
    return true;
}

// The label keeps its last text while the button is hidden, so use Shows to learn whether the
// player can see it. The same holds for the two getters below.
std::string HeroDetailMenu::ActionText() const {
    return Text(actionButtonLabel.Get());
}
std::string HeroDetailMenu::LockText() const {
    return Text(lockLabel.Get());
}
std::string HeroDetailMenu::ProgressName() const {
    return Text(progressingNameLabel.Get());
}

} // namespace Tarnwick::Skarvo::Client
