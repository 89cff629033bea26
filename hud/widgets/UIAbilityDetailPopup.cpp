/*
 * Shows ability groups as tabs and, under them, the selected group's rows of base value and bonus.
 * A click on a tab cell calls SetSelected on its data, whose OnSelected event leads to
 * OnSelectedTab; that unselects the other tabs, redraws the cells and has BindDetails fill the row
 * list. DetailsOf gathers the numbers from the user's components, and the row cells only turn them
 * into text. Tab state lives in the shared tab data, not in the cells, so a cell can be bound
 * again at any time.
 */
#include "hud/widgets/UIAbilityDetailPopup.h"

#include <cmath>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/ThroneTitle.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Accepts null, so a cell whose prefab lacks the node can still be bound.
void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

} // namespace

// ---- tab data ----

void AbilityTabItemData::SetSelected(bool value) {
    // The flag changes before the event is raised, so the handlers already see this tab as
    // selected. Selecting a tab that is selected already raises the event again, which is how its
    // rows get rebuilt.
    selected = value;
    if (!value) return;
    EventArgs<> args;
    OnSelected.Invoke(this, args);
}

// ---- tab cell ----

void AbilityTabItem::Initialize() {
    // OnEnter calls this on each binding; the flag limits the lookups and the button hookup to the
    // first call.
    if (bound) return;
    bound = true;
    if (Button* button = FindButton("btn"))
        button->SetAction([this](void*, EventArgs<>&) { OnButtonClicked(); });
    Motor::Transform* group = FindChild("Group_Img");
    nameLabel = FindLabel("Name", group);
    if (Motor::Transform* tag = FindChild("Effect", group)) selectedTag = tag->gameObject();
    if (Motor::Transform* dim = FindChild("Dimmed", group)) dimmed = dim->gameObject();
    Motor::Transform* skill = FindChild("Group_Skill", group);
    if (Motor::Transform* bg = FindChild("Img_bg", skill)) bg->gameObject()->SetActive(false);
    iconImage = FindImage("Icon_Skill_Mask/Icon_Skill", skill);
}

void AbilityTabItem::OnEnter(const AbilityTabEntry& data) {
    Initialize();
    // Data is stored before Bind, which reads it, and the button also looks at it when clicked, so
    // a cell given another entry selects that entry's tab.
    Data = data;
    Bind();
}

void AbilityTabItem::Bind() {
    const AbilityTabEntry& tab = Data;
    // An empty entry or one without a trait leaves the cell showing what it showed before.
    if (!tab || !tab->AbilityTrait) return;
    if (nameLabel != nullptr) nameLabel->SetLabel(tab->AbilityTrait->Name());
    if (iconImage != nullptr) iconImage->SetImage(AssetAssist::LoadSprite(tab->AbilityTrait->Icon()));
    // The tag and the dimming are opposites: exactly one of the two is switched on for a bound
    // tab.
    SetShown(selectedTag.Get(), tab->Selected());
    SetShown(dimmed.Get(), !tab->Selected());
}

void AbilityTabItem::OnButtonClicked() {
    if (Data) Data->SetSelected(true);
}

// ---- detail row ----

void AbilityDetailListItem::Initialize() {
    if (bound) return;
    bound = true;
    nameLabel = FindLabel("Title", nullptr);
    Motor::Transform* values = FindChild("Group_Num1");
    defaultValueLabel = FindLabel("num", values);
    additionalValueLabel = FindLabel("num_Plus", values);
    if (Motor::Transform* second = FindChild("Group_Num2")) second->gameObject()->SetActive(false);
}

void AbilityDetailListItem::OnEnter(const AbilityDetailEntry& data) {
    Initialize();
    Data = data;
    if (!data || !data->AbilityDetail) return;
    if (nameLabel != nullptr) nameLabel->SetLabel(data->AbilityDetail->Name());
    BindDefaultModifier();
}

void AbilityDetailListItem::BindDefaultModifier() {
    const auto defaultModifier = Model::Modifier::Get(Data->AbilityDetail->DefaultModifier());
    // Without a base modifier there is no unit to format the value with, so both labels get
    // placeholder text and the bonus is not bound.
    if (!defaultModifier) {
        if (defaultValueLabel != nullptr) defaultValueLabel->SetLabel("ERROR");
        if (additionalValueLabel != nullptr) additionalValueLabel->SetLabel("+ Help me!");
        return;
    }
    if (defaultValueLabel != nullptr)
        defaultValueLabel->SetLabel(UITextExtension::GetModifierString(defaultModifier, Data->DefaultValue));
    BindAdditionalModifier(defaultModifier);
}

void AbilityDetailListItem::BindAdditionalModifier(
    const std::shared_ptr<const Model::Modifier>& defaultModifier) {
    const auto additionalModifier = Model::Modifier::Get(Data->AbilityDetail->AdditionalModifier());
    if (additionalValueLabel != nullptr)
        additionalValueLabel->SetLabel(
            AdditionalText(defaultModifier, additionalModifier, Data->DefaultValue, Data->AdditionalValue));
}

std::string
AbilityDetailListItem::AdditionalText(const std::shared_ptr<const Model::Modifier>& defaultModifier,
                                      const std::shared_ptr<const Model::Modifier>& additionalModifier,
                                      int32_t defaultValue, int32_t additionalValue) {
    // This test comes before the one for zero, so a missing modifier is shown even when the bonus
    // is 0.
    if (!additionalModifier) return "Invalid Modifier";
    // A bonus of 0 gives an empty text, which blanks the label instead of showing "+0".
    if (additionalValue == 0) return {};
    // A rate on top of a plain value is shown as the amount it adds: base 333 with a bonus of 150
    // gives 333 * 0.15 = 49.95, rounded to "+50". In the other cases the bonus is formatted by its
    // own modifier.
    if (defaultModifier && defaultModifier->Unit() == Model::CalculateUnit::Value &&
        additionalModifier->Unit() == Model::CalculateUnit::Rate) {
        // The bonus in thousandths, turned into the base's own quantity (single precision, as the rules).
        const float bonus =
            static_cast<float>(defaultValue) * (static_cast<float>(additionalValue) / 1000.0f);
        return "+" + UITextExtension::AsCommaString(static_cast<int64_t>(std::llround(bonus)));
    }
    return "+" + UITextExtension::GetModifierString(additionalModifier, additionalValue);
}

// ---- popup ----

void UIAbilityDetailPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* node = FindChild("Tab_Menu/Scroll View")) {
        auto* list = node->gameObject()->GetOrAddComponent<LoopScrollRect<AbilityTabEntry>>();
        // The prefab path and row type are set on both lists before InitData hands them entries.
        list->SetItemPrefabPath(AbilityTabItem::AssetPath);
        list->SetRowType<AbilityTabItem>();
        tabScroll = list;
    }
    if (Motor::Transform* node = FindChild("SkillTree_Scroll View")) {
        auto* list = node->gameObject()->GetOrAddComponent<LoopScrollRect<AbilityDetailEntry>>();
        list->SetItemPrefabPath(AbilityDetailListItem::AssetPath);
        list->SetRowType<AbilityDetailListItem>();
        detailScroll = list;
    }
    tabItemData.clear();
    for (const auto& trait : Model::AbilityTrait::All()) {
        if (!trait) continue;
        auto tab = std::make_shared<AbilityTabItemData>(trait);
        // The handler is attached before the first tab is selected at the end of Awake; the other
        // way round, that selection would fill no rows.
        tab->OnSelected += [this](void* sender, EventArgs<>& args) { OnSelectedTab(sender, args); };
        tabItemData.push_back(std::move(tab));
    }
    // The list gets its own vector, but the pointers in it are shared with tabItemData, so a
    // change of the selected flag is seen through both.
    tabList = std::make_shared<std::vector<AbilityTabEntry>>(tabItemData);
    if (auto* list = tabScroll.Get()) list->InitData(tabList);
    if (!tabItemData.empty()) tabItemData.front()->SetSelected(true);
}

void UIAbilityDetailPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    // The first tab is usually selected already from Awake; selecting it again still raises the
    // event, so the rows are computed anew for this opening.
    if (!tabItemData.empty()) tabItemData.front()->SetSelected(true);
}

void UIAbilityDetailPopup::OnSelectedTab(void* sender, EventArgs<>&) {
    // The cast relies on the sender being the tab itself, which SetSelected passes as this.
    auto* selected = static_cast<AbilityTabItemData*>(sender);
    for (const auto& tab : tabItemData)
        if (tab.get() != selected && tab->Selected()) tab->SetSelected(false);
    // The cells are redrawn after all flags have settled, so the old tab loses its tag in the same
    // pass as the new one gains it. Unselecting raises no event, so the loop above does not lead
    // back into this method.
    RefreshTab(selected);
    if (selected != nullptr && selected->AbilityTrait) BindDetails(*selected->AbilityTrait);
}

void UIAbilityDetailPopup::RefreshTab(const AbilityTabItemData*) {
    // The cells of the tabs whose state changed show it again.
    if (auto* list = tabScroll.Get()) list->RefreshItems();
}

void UIAbilityDetailPopup::BindDetails(const Model::AbilityTrait& abilityTrait) {
    auto* game = Controller::GameController::Instance();
    const auto& user = game != nullptr ? game->CurrentUser() : nullptr;
    // With no user the row list keeps the rows it had.
    if (!user) return;
    auto rows = std::make_shared<std::vector<AbilityDetailEntry>>(DetailsOf(abilityTrait, *user));
    if (auto* list = detailScroll.Get()) list->InitData(rows);
}

std::vector<AbilityDetailEntry> UIAbilityDetailPopup::DetailsOf(const Model::AbilityTrait& abilityTrait,
                                                                const Model::User& user) {
    std::vector<AbilityDetailEntry> rows;
    // One time is taken for the whole group, so the rows judge timed buffs at the same moment.
    const DateTime now = user.Now();
    for (const auto& detail : abilityTrait.Details()) {
        if (!detail) continue;
        const auto defaultModifier = Model::Modifier::Get(detail->DefaultModifier());
        const auto additionalModifier = Model::Modifier::Get(detail->AdditionalModifier());
        int32_t defaultValue =
            defaultModifier ? user.City().CalculateDefaultModifierValue(*defaultModifier) : 0;
        // When both sides name the same modifier, equipment is counted in the bonus below and must
        // not enter the base too. For example, 50 from equipment then appears only in the bonus;
        // with two different modifiers, the base takes the equipment value of its own modifier and
        // the bonus that of the other.
        if (additionalModifier != defaultModifier) {
            defaultValue += user.Buff().GetRate(detail->DefaultModifier(), now);
            defaultValue += user.Equipment().GetTotalModifierValue(detail->DefaultModifier());
        }
        int32_t additionalValue = 0;
        // An unknown bonus modifier skips these sources; the row is still added, and
        // AdditionalText shows it as invalid.
        if (additionalModifier) {
            const Model::ModifierTrait trait = additionalModifier->Trait();
            additionalValue += user.Research().CalculateModifierValue(*additionalModifier);
            additionalValue += user.Equipment().GetTotalModifierValue(trait);
            additionalValue += user.Buff().CalculateCityBuffModifierValue(trait);
            additionalValue += user.Vip().GetValue(trait);
            additionalValue += user.Hero().GetNominateModifireValue(trait);
        }
        // Throne titles are matched by the detail's own trait, and the status value is looked up
        // per title ID, so several titles carrying the same trait add up.
        for (const auto& title : Model::ThroneTitle::All()) {
            if (!title) continue;
            for (const auto& modifier : title->Modifiers())
                if (modifier && modifier->Trait() == detail->AdditionalModifier())
                    additionalValue +=
                        user.Status().FindStatusValue(detail->AdditionalModifier(), title->ID());
        }
        rows.push_back(std::make_shared<AbilityDetailListItemData>(detail, defaultValue, additionalValue));
    }
    return rows;
}

} // namespace Tarnwick::Skarvo::Client
