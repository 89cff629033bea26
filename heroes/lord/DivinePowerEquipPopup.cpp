/*
 * Lists the learned divine-power skills as rows, keeps one of them selected and asks the
 * controller to equip it in the table and slot given to Open. Each row is drawn from a data object
 * whose Selected(true) calls back into OnSelected, so a tap and the preselection at opening take
 * the same path. OnSelected moves the mark, remembers the skill and writes its description.
 * OnClickPick sends that skill, and an accepted answer raises OnPicked and closes the popup.
 */
#include "heroes/lord/DivinePowerEquipPopup.h"

#include <exception>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}
} // namespace

// ---- a row ----

void DivinePowerEquipSkillListItem::Initialize() {
    // OnEnter calls this at every bind, so the button component is looked up or added only while
    // none is cached.
    if (skillButton.Get() == nullptr) skillButton = gameObject()->GetOrAddComponent<DivinePowerSkillButton>();
}

void DivinePowerEquipSkillListItem::OnEnter(const std::shared_ptr<DivinePowerEquipSkillListItemData>& data) {
    Initialize();
    DivinePowerSkillButton* button = skillButton.Get();
    if (button == nullptr) return;
    // Emptied first, so a row bound to null data shows an empty button instead of its previous
    // skill.
    button->SetEmpty();
    if (!data) return;
    button->SetSkillData(data->Skill);
    // The mark is copied from the data only here, so a change of the selected flag shows after the
    // row is bound again.
    if (Motor::GameObject* mark = button->SelectedTag()) mark->SetActive(data->selected);
}

// ---- the description ----

void UIDivinePowerEquipSkillListPopup::SkillDesc::Hide() {
    // Blanks the two texts and leaves their nodes active, so Bind only has to write new text.
    if (Label* name = nameLabel.Get()) name->SetLabel("");
    if (Label* desc = descLabel.Get()) desc->SetLabel("");
}

void UIDivinePowerEquipSkillListPopup::SkillDesc::Bind(const Model::DivinePowerSkill& skill) {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::RunningGame();
    // The skill's own ActiveChance is the starting value, used for a skill the user has not
    // learned or when no game is running. For a learned skill GetSkillFactors is given the
    // variable to fill; the cool time it also takes is not shown.
    int32_t charges = skill.ActiveChance();
    if (user != nullptr && game != nullptr && user->DivinePower().Skills().ContainsKey(skill.ID())) {
        int32_t cooltime = 0;
        game->DivinePower().GetSkillFactors(skill.ID(), charges, cooltime);
    }
    // Set before the try block, because an exception from Format skips the assignment and leaves
    // this text in place.
    std::string text = skill.Desc();
    // A description the format cannot read is shown as it is.
    try {
        text = StringFormat::Format(skill.Desc(), {FormatArg(charges)});
    } catch (const std::exception&) {
    }
    if (Label* name = nameLabel.Get()) name->SetLabel(skill.Name());
    if (Label* desc = descLabel.Get()) desc->SetLabel(text);
}

// ---- the popup ----

void UIDivinePowerEquipSkillListPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* list = FindChild("Panel/Scroll/Viewport/Content", transform())) content = list;
    if (Motor::Transform* desc = FindChild("Desc", transform())) {
        skillDesc.nameLabel = FindLabel("Text_Name", desc);
        skillDesc.descLabel = FindLabel("Text_Desc", desc);
    }
    if (Button* close = FindButton("01_btn", transform()))
        close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* pick = FindButton("02_btn", transform()))
        pick->SetAction([this](void*, EventArgs<>&) { OnClickPick(); });
}

void UIDivinePowerEquipSkillListPopup::OpenPopupMenu() {
    LogAssist::Warning("You can open this popup using an Open(int tableIndex, int slotIndex) method.");
}

void UIDivinePowerEquipSkillListPopup::Open(int32_t tableIndex, int32_t slotIndex) {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    // Tested before anything is opened or stored: with no learned skill the player gets a toast,
    // and the table and slot of the last opening stay as they were. The toast goes through the
    // presenter if it has a handler, otherwise through UIManager.
    if (user->DivinePower().Skills().Count() == 0) {
        if (Controller::GameController* game = Controller::RunningGame();
            game != nullptr && game->Presenter().ShowToast)
            game->Presenter().ShowToast(Model::ToastTrait::NoUpgradeDivinePower, std::string(), std::string(),
                                        0);
        else if (UIManager::Verify())
            UIManager::Instance()->ShowToast(Model::ToastTrait::NoUpgradeDivinePower, "", "", 0);
        return;
    }
    TableIndex = tableIndex;
    SlotIndex = slotIndex;
    // Names the base class to get past this class's own override, which only logs a warning.
    SemiPopupBase::OpenPopupMenu();
    FillList();
    skillDesc.Hide();
    // Drops the choice of the previous opening. If the slot turns out to be empty, nothing is
    // selected and OnClickPick sends no request.
    selectedSkill = nullptr;
    int32_t equipped = 0;
    if (!user->DivinePower().TryGetEquippedSkillID(tableIndex, slotIndex, equipped)) return;
    // Needs the list that FillList has just built. Selected(true) runs OnSelected, which marks the
    // row and fills the description blanked above. If the equipped skill is not in the list, the
    // popup opens without a selection.
    for (auto& data : scrollData)
        if (data->Skill && data->Skill->ID() == equipped) {
            data->Selected(true);
            selectedSkill = data->Skill;
            break;
        }
}

void UIDivinePowerEquipSkillListPopup::FillList() {
    // Rows and data are rebuilt from nothing at each opening, so skills learned since the last one
    // appear. The game objects are destroyed before the vector holding their pointers is cleared.
    for (DivinePowerEquipSkillListItem* row : rows)
        if (row != nullptr) Motor::Object::Destroy(row->gameObject());
    rows.clear();
    scrollData.clear();
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    for (const auto& [id, learnedAt] : user->DivinePower().Skills()) {
        // A learned ID that the skill data does not know is left out, so GetSkill is asked only
        // for existing skills.
        if (!Model::DivinePower::ExistSkill(id)) continue;
        auto data = std::make_shared<DivinePowerEquipSkillListItemData>();
        data->Skill = Model::DivinePower::GetSkill(id);
        data->onSelected = [this](DivinePowerEquipSkillListItemData& picked) { OnSelected(picked); };
        scrollData.push_back(data);
    }
    Motor::Transform* parent = content.Get();
    if (parent == nullptr) return;
    for (const auto& data : scrollData) {
        auto* row = AssetAssist::Instantiate<DivinePowerEquipSkillListItem>(DivinePowerSkillButton::AssetPath,
                                                                            parent);
        if (row == nullptr) continue;
        row->gameObject()->SetActive(true);
        row->Bind(data);
        if (DivinePowerSkillButton* button = row->SkillButton())
            if (Button* tap = button->UIButton()) {
                // The handler holds the data weakly, so the button does not keep it alive and a
                // tap after it is gone does nothing. The locked pointer keeps it alive while the
                // selection runs.
                std::weak_ptr<DivinePowerEquipSkillListItemData> held = data;
                tap->SetAction([held](void*, EventArgs<>&) {
                    if (auto picked = held.lock()) picked->Selected(true);
                });
            }
        rows.push_back(row);
    }
    // The cells stand side by side only once the list lays them out; left alone, each would stand where
    // its template puts it, all at one place over each other.
    if (auto* list = dynamic_cast<Motor::RectTransform*>(parent))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

// Selected has already set the flag on the picked data, so this clears the flag on the others and
// binds again to show both changes. Clearing writes the field directly and starts no further
// selection.
void UIDivinePowerEquipSkillListPopup::OnSelected(DivinePowerEquipSkillListItemData& picked) {
    for (std::size_t i = 0; i < scrollData.size() && i < rows.size(); ++i) {
        auto& data = scrollData[i];
        if (data.get() == &picked) continue;
        if (data->selected) {
            data->selected = false;
            rows[i]->Bind(data);
        }
    }
    for (std::size_t i = 0; i < scrollData.size() && i < rows.size(); ++i)
        if (scrollData[i].get() == &picked) rows[i]->Bind(scrollData[i]);
    selectedSkill = picked.Skill;
    if (picked.Skill) skillDesc.Bind(*picked.Skill);
}

void UIDivinePowerEquipSkillListPopup::OnClickPick() {
    Controller::GameController* game = Controller::RunningGame();
    if (!selectedSkill || game == nullptr) return;
    // The answer arrives in a callback, so the popup is held through a Ref and tested there before
    // it is used.
    Motor::Ref<UIDivinePowerEquipSkillListPopup> self(this);
    game->DivinePower().RequestEquipSkill(TableIndex, SlotIndex, selectedSkill->ID(), [self](bool accepted) {
        // A refused request leaves the popup open with its selection, so the player can pick
        // again.
        if (!self || !accepted) return;
        EventArgs<int32_t> args(0);
        // Raised before closing, so listeners can still read TableIndex, SlotIndex and
        // SelectedSkill from the open popup.
        self->OnPicked(self.Get(), args);
        self->ClosePopupMenu();
    });
}

} // namespace Tarnwick::Skarvo::Client
