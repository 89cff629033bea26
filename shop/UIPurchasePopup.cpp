/*
 * Fills the shortage popup for a resource, a sub-currency or a plain item. Opening stores the
 * required amount, shows the menu and calls the set-up method for the subject, which reads the
 * player's holdings and rebuilds the rows. The same set-up is kept in onUpdatedResource, so a
 * later change replays it with fresh numbers. requiredCount is shared by the shortage panel and
 * the amount picker, which starts at the number of items that covers the gap. Awake has to run
 * first, since it finds the panel's widgets and hooks the close event.
 */
#include "shop/UIPurchasePopup.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Item.h"
#include "data/Resource.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/HudScene.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/ItemCells.h"
#include "shop/ItemPreview.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Inverse of TraitOf for the four resources; a new resource needs a case in both. The empty result
// is used as an answer: Open stops on a resource box without a known resource, and
// OpenedUseSlidePopup goes on to look at the item's currency.
std::optional<Model::ResourceType> ResourceOf(Model::ModifierTrait trait) {
    switch (trait) {
    case Model::ModifierTrait::AddFoodValue:
        return Model::ResourceType::Food;
    case Model::ModifierTrait::AddWoodValue:
        return Model::ResourceType::Wood;
    case Model::ModifierTrait::AddIronValue:
        return Model::ResourceType::Iron;
    case Model::ModifierTrait::AddManaValue:
        return Model::ResourceType::Mana;
    default:
        return std::nullopt;
    }
}

// Turns the lacking resource into the trait by which GetData filters the item table.
Model::ModifierTrait TraitOf(Model::ResourceType type) {
    switch (type) {
    case Model::ResourceType::Food:
        return Model::ModifierTrait::AddFoodValue;
    case Model::ResourceType::Wood:
        return Model::ModifierTrait::AddWoodValue;
    case Model::ResourceType::Iron:
        return Model::ModifierTrait::AddIronValue;
    case Model::ResourceType::Mana:
        return Model::ModifierTrait::AddManaValue;
    default:
        return Model::ModifierTrait::None;
    }
}

// A row is offered when it can be bought (for a price: a free purchase is a data fault) or used from what is
// held.
bool Offered(const Model::Item& item) {
    Model::User* user = ItemScreensUser();
    // Without a user nothing counts as held, so just the priced rows can be offered.
    const bool held = user != nullptr && user->Inventory().GetItemCount(item.ID()) >= 1;
    // A purchasable item priced 0 is left out when none is held, but the same item still gets a
    // row if it is usable and the player holds one.
    return (item.Purchasable() && item.Cash() > 0) || (item.Usable() != 0 && held);
}

// The shop's amount pickers of multi-use rows carry the item's leaflet, in every item-list popup.
[[maybe_unused]] const bool leafletInstalled = [] {
    // The variable exists for the side effect of its initializer, which stores the hook during
    // static initialization; its value is not read.
    ItemListPopupBase::DecorateUseSlider() = [](UISliderPopupBase* popup,
                                                const std::shared_ptr<const Model::Item>& item) {
        UIPopupItemLeaflet::Attach(popup, item);
    };
    return true;
}();

} // namespace

// ---- purchase popup ----

void UIPurchasePopup::PurchaseDesc::Bind(std::shared_ptr<const Motor::Sprite> icon, const std::string& name,
                                         int32_t count, int32_t required) const {
    // Awake leaves a pointer null when the template lacks that node, so each widget is tested on
    // its own and the others are still filled.
    if (iconImage != nullptr) iconImage->SetImage(std::move(icon));
    if (nameLabel != nullptr) nameLabel->SetLabel(name);
    // Holding exactly the required amount is enough: 500 of 500 is painted beige, 499 of 500 red.
    if (countLabel != nullptr)
        countLabel->SetLabel(
            UITextExtension::AsPaintedString(UITextExtension::AsCommaString(count),
                                             count >= required ? StringColor::Beige : StringColor::Red));
    if (requiredCountLabel != nullptr) requiredCountLabel->SetLabel(UITextExtension::AsCommaString(required));
}

void UIPurchasePopup::Awake() {
    ItemListPopupBase::Awake();
    if (Motor::Transform* tabs = ResourceTabPanel()) tabs->gameObject()->SetActive(false);
    if (Motor::Transform* info = PurchaseInfoPanel()) {
        info->gameObject()->SetActive(true);
        if (Motor::Transform* box = info->Find("Text_Box")) {
            desc.root = box;
            if (Motor::Transform* t = box->Find("Icon")) desc.iconImage = FindImage(t);
            if (Motor::Transform* t = box->Find("Name")) desc.nameLabel = FindLabel(t);
            if (Motor::Transform* t = box->Find("Num/HoldingAmount")) desc.countLabel = FindLabel(t);
            if (Motor::Transform* t = box->Find("Num/NecessaryAmount"))
                desc.requiredCountLabel = FindLabel(t);
        }
    }
    Subscribe(Closed, [this](void*, EventArgs<>&) {
        if (onClosed) {
            // The callback is moved out and the member cleared before the call, so a callback that
            // opens this popup again can store a new onClosed without losing it on return.
            auto closed = std::move(onClosed); // once per opening
            onClosed = nullptr;
            closed();
        }
    });
}

void UIPurchasePopup::SetTitle(const std::string& text) {
    if (Label* title = Title()) title->SetLabel(text);
}

// Picks the set-up by the item's trait. An invalid item is turned away before any state changes,
// and closed is then not called.
void UIPurchasePopup::Open(const std::shared_ptr<const Model::Item>& item, int32_t required,
                           std::function<void()> closed, int64_t targetID) {
    if (!item || item->Trait() == Model::ItemTrait::Invalid) {
        LogAssist::Error("Item is invalid.");
        return;
    }
    TargetID = targetID;
    requiredCount = required;
    OpenPopupMenu();
    RefreshTop();
    onClosed = std::move(closed);
    // Only these two traits have a held amount to set against the required one in the panel; for
    // other items it is hidden, as SetupPurchaseItem does not bind it.
    const bool info =
        item->Trait() == Model::ItemTrait::ResourceBox || item->Trait() == Model::ItemTrait::Currency;
    if (Motor::Transform* panel = PurchaseInfoPanel()) panel->gameObject()->SetActive(info);
    switch (item->Trait()) {
    case Model::ItemTrait::Currency:
        SetupPurchaseCurrency(item);
        // The lambda holds its own shared pointer, which keeps the item alive until another
        // opening replaces the callback.
        onUpdatedResource = [this, item] { SetupPurchaseCurrency(item); };
        break;
    case Model::ItemTrait::ResourceBox: {
        const auto type = ResourceOf(item->ModifierTrait());
        if (!type) {
            LogAssist::Error("ResourceType is invalid.");
            // The popup is already open at this point. Clearing the callback stops UpdatedResource
            // from filling the list for the subject of an earlier opening.
            onUpdatedResource = nullptr;
            return;
        }
        SetupPurchaseResource(*type);
        onUpdatedResource = [this, t = *type] { SetupPurchaseResource(t); };
        break;
    }
    default:
        SetupPurchaseItem(item);
        onUpdatedResource = [this, item] { SetupPurchaseItem(item); };
        break;
    }
}

void UIPurchasePopup::Open(Model::ResourceType resourceType, int32_t required, std::function<void()> closed) {
    requiredCount = required;
    OpenPopupMenu();
    RefreshTop();
    // An earlier opening for a plain item may have hidden the panel, so it is switched on again
    // here.
    if (Motor::Transform* panel = PurchaseInfoPanel()) panel->gameObject()->SetActive(true);
    SetupPurchaseResource(resourceType);
    onClosed = std::move(closed);
    onUpdatedResource = [this, resourceType] { SetupPurchaseResource(resourceType); };
}

// Delegates to the item overload with the first currency item in table order, which also supplies
// the panel's icon and name. If none matches, the popup stays unopened and closed is not called.
void UIPurchasePopup::Open(Model::ItemCurrencyTrait currency, int32_t required,
                           std::function<void()> closed) {
    for (const auto& item : Model::Item::All())
        if (item && item->Trait() == Model::ItemTrait::Currency && item->CurrencyTrait() == currency) {
            Open(item, required, std::move(closed), 0);
            return;
        }
    LogAssist::Error("{0} is invaild data.", {Model::ToString(currency)});
}

// Builds new row data and a new ItemFactor for each item, then replaces the whole list. The row
// callbacks capture this, so they must not be run after the popup is gone.
void UIPurchasePopup::Rows(const std::vector<std::shared_ptr<const Model::Item>>& items) {
    std::vector<PurchaseListItemDataPtr> rows;
    for (const auto& item : items)
        rows.push_back(std::make_shared<PurchaseListItemData>(
            item, std::make_shared<ItemFactor>(item), [this](const ItemFactorPtr& f) { OnBuy(f); },
            [this](const ItemFactorPtr& f) { OnUse(f); }));
    SetRows(std::move(rows));
}

// Reads the held amount anew on each call, which is what makes it usable as the refresh callback;
// without a user it shows 0.
void UIPurchasePopup::SetupPurchaseResource(Model::ResourceType resourceType) {
    Model::User* user = CurrentUser();
    const int32_t held = user != nullptr ? user->Inventory().Resource().GetValue(resourceType) : 0;
    const std::string name = Localization::Translator::Get(Model::ToString(resourceType));
    desc.Bind(AssetAssist::LoadResourceIcon(resourceType), name, held, requiredCount);
    Rows(GetData(TraitOf(resourceType)));
    SetTitle(name);
}

void UIPurchasePopup::SetupPurchaseCurrency(const std::shared_ptr<const Model::Item>& item) {
    Model::User* user = CurrentUser();
    const int32_t held = user != nullptr ? user->Inventory().GetSubCurrency(item->CurrencyTrait()) : 0;
    desc.Bind(AssetAssist::LoadItemIcon(item->ID()), item->Name(), held, requiredCount);
    Rows(GetCurrencyData(item->CurrencyTrait()));
    SetTitle(Localization::Translator::Get(Model::ToString(item->CurrencyTrait())));
}

void UIPurchasePopup::SetupPurchaseItem(const std::shared_ptr<const Model::Item>& item) {
    Rows(GetData(item->ModifierTrait()));
    SetTitle(Localization::Translator::Get("$$구매"));
}

// Scans the whole item table and keeps its order in the rows.
std::vector<std::shared_ptr<const Model::Item>> UIPurchasePopup::GetData(Model::ModifierTrait trait) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == trait && Offered(*item)) items.push_back(item);
    return items;
}

// Matches on the currency alone, not on the item trait, so an item of another kind that carries
// this currency is listed too.
std::vector<std::shared_ptr<const Model::Item>>
UIPurchasePopup::GetCurrencyData(Model::ItemCurrencyTrait currency) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    for (const auto& item : Model::Item::All())
        if (item && item->CurrencyTrait() == currency && Offered(*item)) items.push_back(item);
    return items;
}

// Replaying the set-up also filters the rows again: an item that cannot be bought drops out once
// the last one held is used.
void UIPurchasePopup::UpdatedResource() {
    if (onUpdatedResource) onUpdatedResource();
    RefreshTop();
}

// Runs after the base set-up and replaces the starting amount only when there is a shortage to
// cover.
void UIPurchasePopup::OpenedUseSlidePopup(UITextSliderPopup* popup, const ItemFactorPtr& factor) {
    ItemListPopupBase::OpenedUseSlidePopup(popup, factor);
    if (popup == nullptr || !factor || !factor->ItemData) return;
    const auto& item = *factor->ItemData;
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    int32_t held = 0;
    // What counts as held depends on what the item supplies: the resource stock, then the
    // sub-currency balance, and otherwise the factor's own count.
    if (const auto type = ResourceOf(item.ModifierTrait()))
        held = user->Inventory().Resource().GetValue(*type);
    else if (item.CurrencyTrait() != Model::ItemCurrencyTrait::Invalid)
        held = user->Inventory().GetSubCurrency(item.CurrencyTrait());
    else
        held = factor->Count();
    const int32_t value = item.ModifierValue();
    // With no shortage the picker keeps the amount it had. The value test also protects the
    // division below from zero.
    if (held >= requiredCount || value <= 0) return;
    // Rounds up so that the chosen amount covers the gap: required 1000, held 250 and 100 per item
    // give (750 + 99) / 100 = 8, where plain division would give 7. The sum is done in 64 bits so
    // it cannot overflow before the division.
    const int64_t shortfall = int64_t{requiredCount} - held;
    popup->SetAmount(static_cast<int32_t>((shortfall + value - 1) / value));
}

} // namespace Tarnwick::Skarvo::Client
