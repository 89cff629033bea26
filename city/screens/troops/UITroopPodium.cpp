/*
 * Shows the player's troops with their totals, and a strip of formation slots that can be edited.
 * Each opening reads the current user again: UpdateInformation fills the totals and binds a pool
 * of troop rows, and UpdateFormation puts the saved icons on the slot tiles. A tap on a tile
 * travels through its OnClick to OpenFormationOrganizer, and the editor's answer comes back
 * through OnConfirmFormationSet, which changes that one tile. Slots count from 1 while the tile
 * vector counts from 0, so lookups convert between the two.
 */
#include "city/screens/troops/UITroopPodium.h"

#include "app/assets/AssetAssist.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/troops/TroopScreenRules.h"
#include "controllers/GameController.h"
#include "data/TeamIconData.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserTroopFormationComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// ---- slot icon ----

void UITroopFormationIcon::Awake() {
    UIMonoObject::Awake();
    if (Button* b = FindButton(transform())) b->SetAction([this](void*, EventArgs<>&) { Click(); });
    selectionMark = FindImage("Select", transform());
    representationIcon = FindImage("Icon_Node", transform());
    disableMark = FindImage("Caution", transform());
    number = FindLabel("Num_bg/Num", transform());
    // A tile starts with both marks hidden, whatever state the prefab was saved in.
    Select(false);
    SetActiveCoution(false);
}

// Reports the slot last given to SetSlotIndex; without a handler the tap does nothing.
void UITroopFormationIcon::Click() {
    if (OnClick) OnClick(FormationIndex);
}

void UITroopFormationIcon::Select(bool selected) {
    if (Image* i = selectionMark.Get()) i->gameObject()->SetActive(selected);
}

void UITroopFormationIcon::SetActiveCoution(bool shown) {
    if (Image* i = disableMark.Get()) i->gameObject()->SetActive(shown);
}

// Sets the number on the tile and the value that Click reports together, so the two cannot drift
// apart.
void UITroopFormationIcon::SetSlotIndex(int32_t slot) {
    FormationIndex = slot;
    if (Label* l = number.Get()) l->SetLabel(std::to_string(slot));
}

void UITroopFormationIcon::SetDefaultIcon() {
    IconIndex = 0;
    if (Image* i = representationIcon.Get()) i->SetImage(AssetAssist::LoadIcon("Icon_64_Team_01"));
}

// An id of 0, or one without a data row, leaves the current picture and IconIndex as they were. It
// does not clear the tile; SetDefaultIcon is the method that goes back to index 0.
void UITroopFormationIcon::SetTeamIcon(int32_t iconID) {
    if (iconID == 0) return;
    const auto row = Model::TeamIconData::Get(iconID);
    if (!row) return;
    if (Image* i = representationIcon.Get()) i->SetImage(AssetAssist::LoadIcon(row->Icon()));
    IconIndex = iconID;
}

// ---- a troop row ----

void UITroopStatusItem::Awake() {
    UIMonoObject::Awake();
    name = FindLabel("Text_Name", transform());
    grade = FindImage("Grade/Icon_Grade", transform());
    icon = FindImage("Icon", transform());
    slider = FindSlider<LabelSlider>("Slider", transform());
}

// Shows the count as a share of the total, for example 40 of 100. The maximum is set before the
// value, because a reused row still carries the range of its previous troop, and the amount text
// is refreshed once both are in place.
void UITroopStatusItem::OnEnter(const std::shared_ptr<PlayerTroopFactor>& factor) {
    if (!factor) return;
    if (Image* i = grade.Get()) i->SetImage(factor->TierIcon());
    if (Image* i = icon.Get()) i->SetImage(factor->Icon());
    if (Label* l = name.Get()) l->SetLabel(factor->Name());
    if (LabelSlider* s = slider.Get()) {
        s->SetMaxValue(static_cast<float>(factor->TotalCount()));
        s->SetValue(static_cast<float>(factor->Count()));
        s->UpdateAmountText();
    }
}

// ---- the detail row ----

void UIPodiumTroopDetailListItem::Awake() {
    ListItem::Awake();
    tier = FindImage("Grade", transform());
    slider = FindSlider<Slider>("Slider", transform());
    // The count's label is the first text in its group.
    auto labelIn = [this](std::string_view group) -> Label* {
        Motor::Transform* child = FindChild(group, transform());
        Motor::Text* text = child != nullptr ? child->GetComponentInChildren<Motor::Text>(true) : nullptr;
        // A missing group or text gives null, and OnEnter then skips that label while still
        // filling the rest of the row.
        return text != nullptr ? FindLabel(text->transform()) : nullptr;
    };
    currentAmount = labelIn("Num_01");
    totalAmount = labelIn("Num_02");
}

void UIPodiumTroopDetailListItem::OnEnter(const std::shared_ptr<PodiumTroopDetailListData>& data) {
    if (!data || !data->Factor) return;
    const TroopFactor& factor = *data->Factor;
    if (Image* i = tier.Get()) i->SetImage(factor.TierIcon());
    if (Slider* s = slider.Get()) {
        // The slider's maximum is 1, so AvailablePercentage is used as a fraction: half is 0.5,
        // not 50.
        s->SetMaxValue(1.0f);
        s->SetValue(factor.AvailablePercentage());
    }
    if (Label* l = currentAmount.Get()) l->SetLabel(std::to_string(factor.Count()));
    if (Label* l = totalAmount.Get()) l->SetLabel(std::to_string(factor.TotalCount()));
}

// ---- the podium ----

void UITroopPodium::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* description = FindChild("Group_Description", transform())) {
        totalCount = FindLabel("Group_Text1/Group1/Num", description);
        woundedCount = FindLabel("Group_Text1/Group2/Num", description);
        marchesCount = FindLabel("Group_Text1/Group3/Num", description);
        remaining = FindLabel("Group_Text2/Text", description);
    }
    if (Motor::Transform* content = FindChild("Scroll View/Viewport/Content", transform()))
        listContent = content;
    if (Motor::Transform* team = FindChild("Group_Bottom/Group_Team", transform()))
        for (int i = 0; i < team->childCount(); ++i) {
            // The tiles are the children already present in the prefab, and their number decides
            // how many slots there are. The component is added where a child lacks it.
            auto* icon = team->GetChild(i)->gameObject()->GetOrAddComponent<UITroopFormationIcon>();
            icon->OnClick = [this](int32_t slot) { OnClickSetFormation(slot); };
            PresetItems.push_back(icon);
            // Read after the push, so the first tile gets slot 1. UpdateFormation and
            // OnConfirmFormationSet rely on this numbering.
            icon->SetSlotIndex(static_cast<int32_t>(PresetItems.size()));
        }
}

void UITroopPodium::OpenPopupMenu() {
    HelpKey = "HelpMarches";
    FullPopupBase::OpenPopupMenu();
    UpdateAll();
}

void UITroopPodium::UpdateAll() {
    UpdateInformation();
    UpdateFormation();
}

// Takes the totals and the rows from one reading of the user, so the numbers on the screen belong
// together. Without a user the previous contents stay.
void UITroopPodium::UpdateInformation() {
    auto* game = Controller::GameController::Instance();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return;
    const auto overview = PodiumRules::Read(*user);
    // Stored before BindRows runs, since it takes both the number of rows and their contents from
    // ScrollItems.
    ScrollItems = overview.rows;
    if (Label* l = totalCount.Get()) l->SetLabel(UITextExtension::AsCommaString(overview.all));
    if (Label* l = woundedCount.Get()) l->SetLabel(UITextExtension::AsCommaString(overview.wounded));
    if (Label* l = marchesCount.Get()) l->SetLabel(UITextExtension::AsCommaString(overview.marching));
    if (Label* l = remaining.Get()) l->SetLabel(UITextExtension::AsCommaString(overview.home()));
    BindRows();
}

void UITroopPodium::BindRows() {
    Motor::Transform* content = listContent.Get();
    if (content == nullptr) return;
    // Row objects are made as needed and reused; every opening rebinds them.
    while (rows.size() < ScrollItems.size() && UIManager::Verify()) {
        auto* row = UIManager::Instance()->LoadUI<UITroopStatusItem>(UITroopStatusItem::AssetPath, content);
        // Leaving the loop is needed here: a failed load does not lengthen rows, so the condition
        // would stay true and the loop would not end. Items beyond the rows that were made are
        // then not shown.
        if (row == nullptr) break;
        AddListRow(content, row->transform());
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The pool grows but does not shrink. After 5 troop types, a reading with 3 binds rows 0
        // to 2 and hides rows 3 and 4.
        rows[i]->gameObject()->SetActive(i < ScrollItems.size());
        if (i < ScrollItems.size()) rows[i]->OnEnter(ScrollItems[i]);
    }
    LayOutList(content);
}

void UITroopPodium::UpdateFormation() {
    auto* game = Controller::GameController::Instance();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return;
    const auto formations = user->Formation().Formations();
    for (std::size_t i = 0; i < PresetItems.size(); ++i) {
        std::shared_ptr<Model::TroopFormation> formation;
        // Formations are keyed by slot, so tile 0 looks up key 1. A slot without a formation keeps
        // the icon it has.
        if (formations.TryGetValue(static_cast<int32_t>(i + 1), formation) && formation)
            PresetItems[i]->SetTeamIcon(formation->IconID());
    }
}

void UITroopPodium::OnClickSetFormation(int32_t slot) {
    // The editor is supplied from outside through this callback; while it is unset, tapping a slot
    // does nothing.
    if (!OpenFormationOrganizer) return;
    // The editor may answer after this screen has gone (it belongs to the scene, not to the podium).
    Motor::Ref<UITroopPodium> self(this);
    OpenFormationOrganizer(slot, [self](int32_t saved, int32_t iconID) {
        if (UITroopPodium* podium = self.Get()) podium->OnConfirmFormationSet(saved, iconID);
    });
}

// Only the tile's picture changes here; the formations are not read again. With 4 tiles, slots 1
// to 4 are accepted and slot 4 maps to index 3, while 0 or 5 is ignored instead of reaching past
// the vector.
void UITroopPodium::OnConfirmFormationSet(int32_t slot, int32_t iconID) {
    if (slot < 1 || slot > static_cast<int32_t>(PresetItems.size())) return;
    PresetItems[slot - 1]->SetTeamIcon(iconID);
}

} // namespace Tarnwick::Skarvo::Client
