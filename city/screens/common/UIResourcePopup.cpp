#include "city/screens/common/UIResourcePopup.h"

#include <algorithm>
#include <string>

#include "data/CityProperty.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Label.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

constexpr Model::ResourceType TabTypes[UIResourcePopup::TabCount] = {
    Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron,
    Model::ResourceType::Mana};

// The add-resource modifier of a resource type (food 63 to mana 66); none outside the four.
Model::ModifierTrait ToModifierTrait(Model::ResourceType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 1 && value <= 4 ? static_cast<Model::ModifierTrait>(value + 62)
                                    : Model::ModifierTrait::None;
}

} // namespace

void UIResourcePopup::Awake() {
    ItemListPopupBase::Awake();
    if (Motor::Transform* tabs = ResourceTabPanel()) tabs->gameObject()->SetActive(true);
    if (Motor::Transform* info = PurchaseInfoPanel()) info->gameObject()->SetActive(false);
    Motor::Transform* tabs = ResourceTabPanel();
    for (int i = 0; i < TabCount; ++i) {
        Motor::Transform* button =
            tabs != nullptr ? FindChild("Group_Btn/Btn_" + std::to_string(i + 1), tabs) : nullptr;
        if (button == nullptr) continue;
        toggles[i] = FindToggle<OnOffToggle>(button);
        resourceLabels[i][0] = FindLabel("On/Text_Box/Num", button);
        resourceLabels[i][1] = FindLabel("Off/Text_Box/Num", button);
        if (OnOffToggle* toggle = toggles[i])
            Subscribe(toggle->OnValueChanged, [this, i](void*, EventArgs<bool>& on) {
                // A toggle switched off is ignored.
                if (on.Value()) ChangeTab(i);
            });
    }
}

Label* UIResourcePopup::StockLabel(int index, bool on) const {
    return index >= 0 && index < TabCount ? resourceLabels[index][on ? 0 : 1] : nullptr;
}

void UIResourcePopup::Open(Model::ResourceType type) {
    if (type == Model::ResourceType::Invalid) return;
    SetAvailableTabs();
    OpenPopup(Localization::Translator::Get("$$Resources"));
    const int wanted = static_cast<int>(type) - 1;
    SelectTab(Available(wanted) ? wanted : 0);
}

void UIResourcePopup::CompletedUpgrade() {
    if (!IsOpen) return;
    SetAvailableTabs();
    SelectTab(0);
}

void UIResourcePopup::SelectTab(int index) {
    OnOffToggle* toggle = Toggle(index);
    if (toggle == nullptr) {
        ChangeTab(index);
        return;
    }
    // Switching an off toggle on changes the tab through its handler; an on one is changed here.
    if (toggle->IsOn()) ChangeTab(index);
    toggle->SetIsOn(true);
}

void UIResourcePopup::SetAvailableTabs() {
    Model::User* user = CurrentUser();
    const auto row = user != nullptr ? Model::CityProperty::Get(user->City().CastleLevel()) : nullptr;
    availableTab = {row && row->UnlockFood(), row && row->UnlockWood(), row && row->UnlockIron(),
                    row && row->UnlockMana()};
    for (int i = 0; i < TabCount; ++i)
        if (OnOffToggle* toggle = toggles[i]) toggle->gameObject()->SetActive(availableTab[i]);
}

void UIResourcePopup::ChangeTab(int index) {
    currentTab = index;
    RefreshTab = [this, index] {
        SetRows(GetData(index));
        RefreshTop();
    };
    RefreshTab();
}

std::vector<PurchaseListItemDataPtr> UIResourcePopup::GetData(int index) {
    const Model::ModifierTrait wanted = ToModifierTrait(TabTypes[std::clamp(index, 0, TabCount - 1)]);
    std::vector<PurchaseListItemDataPtr> rows;
    for (const auto& item : Model::Item::All()) {
        if (!item || item->Trait() != Model::ItemTrait::ResourceBox) continue;
        auto factor = std::make_shared<ItemFactor>(item);
        if (factor->ModifierTrait() != wanted) continue;
        if (!item->Purchasable() && !(factor->Useable() && factor->Count() > 0)) continue;
        rows.push_back(std::make_shared<PurchaseListItemData>(
            item, factor, [this](const ItemFactorPtr& f) { OnBuy(f); },
            [this](const ItemFactorPtr& f) { OnUse(f); }));
    }
    return rows;
}

void UIResourcePopup::BindResourceLabel(int index, int64_t amount) {
    const std::string text = UITextExtension::AsOmittedString(amount);
    for (bool on : {true, false})
        if (Label* label = StockLabel(index, on)) label->SetLabel(text);
}

void UIResourcePopup::RefreshTop() {
    ItemListPopupBase::RefreshTop();
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    for (int i = 0; i < TabCount; ++i)
        BindResourceLabel(i, user->Inventory().Resource().GetValue(TabTypes[i]));
}

void UIResourcePopup::OnCompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    ItemListPopupBase::OnCompleteItemUse(item, count);
    if (RefreshTab) RefreshTab();
}

} // namespace Tarnwick::Skarvo::Client
