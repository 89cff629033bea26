/*
 * Keeps four resource tabs and the item list below them in step. Opening or a castle upgrade first
 * works out which tabs are available and then selects one. Selection ends in ChangeTab, which
 * stores a RefreshTab closure for that tab and runs it; the same closure runs again after an item
 * is used. The tab index is shared by the toggles, labels, availability flags and resource types,
 * so their orders must agree.
 */
#include "city/screens/common/UIResourcePopup.h"

#include <string>

#include "city/screens/common/ResourcePopupRules.h"
#include "core/Subscription.h"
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

// Indexed by tab: entry 0 belongs to Btn_1 and entry 3 to Btn_4. Reordering it would put stocks on
// the wrong tabs.
constexpr Model::ResourceType TabTypes[UIResourcePopup::TabCount] = {
    Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron,
    Model::ResourceType::Mana};

} // namespace

void UIResourcePopup::Awake() {
    ItemListPopupBase::Awake();
    if (Motor::Transform* tabs = ResourceTabPanel()) tabs->gameObject()->SetActive(true);
    if (Motor::Transform* info = PurchaseInfoPanel()) info->gameObject()->SetActive(false);
    Motor::Transform* tabs = ResourceTabPanel();
    for (int i = 0; i < TabCount; ++i) {
        Motor::Transform* button =
            tabs != nullptr ? FindChild("Group_Btn/Btn_" + std::to_string(i + 1), tabs) : nullptr;
        // A missing button leaves this tab's toggle and labels null, and the other tabs are still
        // set up.
        if (button == nullptr) continue;
        toggles[i] = FindToggle<OnOffToggle>(button);
        // Slot 0 is the label of the on state and slot 1 that of the off state, as StockLabel
        // reads them.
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
    // The availability has to be fresh before the last line, because OpeningTab chooses from it.
    SetAvailableTabs();
    OpenPopup(Localization::Translator::Get("$$Resources"));
    SelectTab(ResourcePopupRules::OpeningTab(type, availableTab));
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
    // Without a player all flags are false and every tab found is hidden.
    availableTab = user != nullptr ? ResourcePopupRules::AvailableTabs(user->City().CastleLevel())
                                   : ResourcePopupRules::Tabs{};
    for (int i = 0; i < TabCount; ++i)
        if (OnOffToggle* toggle = toggles[i]) toggle->gameObject()->SetActive(availableTab[i]);
}

void UIResourcePopup::ChangeTab(int index) {
    currentTab = index;
    // The index is captured by value, so the closure keeps rebuilding this tab until another
    // ChangeTab replaces it.
    RefreshTab = [this, index] {
        SetRows(GetData(index));
        RefreshTop();
    };
    RefreshTab();
}

std::vector<PurchaseListItemDataPtr> UIResourcePopup::GetData(int index) {
    std::vector<PurchaseListItemDataPtr> rows;
    const Model::User* user = CurrentUser();
    if (user == nullptr) return rows;
    for (const auto& item : ResourcePopupRules::GetData(index, *user))
        rows.push_back(std::make_shared<PurchaseListItemData>(
            item, std::make_shared<ItemFactor>(item), [this](const ItemFactorPtr& f) { OnBuy(f); },
            [this](const ItemFactorPtr& f) { OnUse(f); }));
    return rows;
}

void UIResourcePopup::BindResourceLabel(int index, int64_t amount) {
    const std::string text = UITextExtension::AsOmittedString(amount);
    // Both states' labels get the text, so switching the toggle shows the right stock without
    // another refresh.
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
    // Using an item changes what is held, so the rows are rebuilt after the base's own handling.
    if (RefreshTab) RefreshTab();
}

} // namespace Tarnwick::Skarvo::Client
