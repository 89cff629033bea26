#include "shop/UIPurchasePopup.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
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
    const bool held = user != nullptr && user->Inventory().GetItemCount(item.ID()) >= 1;
    return (item.Purchasable() && item.Cash() > 0) || (item.Usable() != 0 && held);
}

void Toast(Model::ToastTrait trait, const std::string& target, int32_t count) {
    ShowItemToast(trait, target, count);
}

} // namespace

// ---- row ----

void PurchaseListItem::Initialize() {
    if (Motor::Transform* slot = FindChild("Slot", transform())) icon = FindCommonIcon(slot);
    if (Motor::Transform* t = transform()->Find("Title")) nameLabel = FindLabel(t);
    if (Motor::Transform* t = transform()->Find("Description")) descLabel = FindLabel(t);
    buyButton = FindButton("Btn_Cash", transform());
    if (Button* buy = buyButton.Get()) {
        priceLabel = FindLabel("Layout/Text", buy->transform());
        buy->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->OnBuy) Data->OnBuy(Data->Factor);
        });
    }
    useButton = FindButton("Btn_Use", transform());
    if (Button* use = useButton.Get())
        use->SetAction([this](void*, EventArgs<>&) {
            if (Data && Data->OnUse) Data->OnUse(Data->Factor);
        });
}

void PurchaseListItem::OnEnter(const PurchaseListItemDataPtr& data) {
    if (!data || !data->Item) return;
    const auto& item = *data->Item;
    if (Label* name = nameLabel.Get()) name->SetLabel(item.Name());
    if (Label* desc = descLabel.Get()) desc->SetLabel(item.Desc());
    const int32_t held = data->Factor ? data->Factor->Count() : 0;
    bool usable = false;
    if (icon != nullptr) icon->BindPurchaseListItem(data->Item, usable);
    const bool use = held >= 1;
    if (Button* b = useButton.Get()) b->gameObject()->SetActive(use);
    if (Button* b = buyButton.Get()) b->gameObject()->SetActive(!use);
    if (Label* price = priceLabel.Get()) price->SetLabel(UITextExtension::AsOmittedString(item.Cash()));
}

Motor::Transform* PurchaseListItem::GetAnchorTransform() {
    return icon != nullptr && icon->GetImage() != nullptr ? icon->GetImage()->transform() : transform();
}

// ---- base ----

void ItemListPopupBase::Awake() {
    FullPopupBase::Awake();
    soulStoneButton = FindButton("Group_Top/btn_SoulStone", transform());
    if (Button* gold = soulStoneButton.Get()) {
        soulStoneLabel = FindLabel("Text_Node/Text", gold->transform());
        if (Motor::Transform* icon = gold->transform()->Find("Icon"))
            FindImage(icon)->SetImage(AssetAssist::LoadGoldIcon());
        gold->SetAction([](void*, EventArgs<>&) {
            if (!SceneManager::Verify()) return;
            if (auto* hud = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()))
                hud->OpenCashPopup();
        });
    }
    resourceTabPanel = FindChild("Layout/Group_Tab", transform());
    purchaseInfoPanel = FindChild("Layout/Group_ItemName", transform());
    if (Motor::Transform* view = FindChild("Layout/Group_List/Scroll View", transform())) {
        auto* list = view->gameObject()->GetOrAddComponent<Scroll>();
        list->SetItemPrefabPath(PurchaseListItem::Path);
        list->SetRowType<PurchaseListItem>();
        scroll = list;
    }
}

void ItemListPopupBase::RefreshTop() {
    Model::User* user = CurrentUser();
    if (Label* label = soulStoneLabel.Get())
        label->SetLabel(UITextExtension::AsCommaString(user != nullptr ? user->Inventory().Gold() : 0));
}

void ItemListPopupBase::SetRows(std::vector<PurchaseListItemDataPtr> rows) {
    if (Scroll* list = scroll.Get()) {
        list->InitData(std::make_shared<std::vector<PurchaseListItemDataPtr>>(std::move(rows)));
        RelayoutList(list);
    }
}

void ItemListPopupBase::OnBuy(const ItemFactorPtr& factor) {
    if (!factor || !factor->ItemData || !UIManager::Verify()) return;
    const auto item = factor->ItemData;
    Model::User* user = CurrentUser();
    const int32_t gold = user != nullptr ? user->Inventory().Gold() : 0;
    UIManager& ui = *UIManager::Instance();
    if (gold < factor->Cash()) {
        ui.CreateBasicPopup("ItemBuyFail");
        return;
    }
    if (item->ModifierTrait() == Model::ModifierTrait::ProtectCity) {
        if (CheckUtility::CheckRemainShieldTime(item->ModifierDuration())) return;
        Motor::Ref<ItemListPopupBase> self(this);
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([self, item] {
                if (ItemListPopupBase* live = self.Get()) live->OnCompleteItemBuy(item, 0);
            }))
            return;
    }
    const int64_t target = TargetID;
    ui.CreateBasicPopup(
        "ItemBuyOneUse", std::nullopt,
        Localization::Translator::Get("ItemBuyOneUse", {FormatArg(item->Name())}), item->Cash(), nullptr,
        [this, item, target](void*, EventArgs<CommonPopupBase*>&) { OnCompleteItemBuy(item, target); });
}

void ItemListPopupBase::OnCompleteItemBuy(const std::shared_ptr<const Model::Item>& item, int64_t targetID) {
    if (!item) return;
    ItemScreensGame().Item().BuyAndUse(item->ID(), 1, targetID, Controller::ItemModifier::Invalid);
    if (Scroll* list = scroll.Get()) list->RefreshItems();
    RefreshTop();
    Toast(Model::ToastTrait::ItemBuy, item->Name(), 1);
    SceneHelper::Content::UpdateResource();
}

void ItemListPopupBase::OnUse(const ItemFactorPtr& factor) {
    if (!factor || !factor->ItemData || !UIManager::Verify()) return;
    const auto item = factor->ItemData;
    const std::string message = Localization::Translator::Get("ItemUse", {FormatArg(item->Name())});
    const Model::ModifierTrait trait = item->ModifierTrait();
    if ((trait == Model::ModifierTrait::AddLordXPValue || trait == Model::ModifierTrait::AddVIPPointValue) &&
        CheckUtility::CheckCurrentValueIsMax(trait))
        return;
    if (trait == Model::ModifierTrait::ProtectCity) {
        if (CheckUtility::CheckRemainShieldTime(item->ModifierDuration())) return;
        Motor::Ref<ItemListPopupBase> self(this);
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([self, item] {
                if (ItemListPopupBase* live = self.Get()) live->OnCompleteItemUse(item, 1);
            }))
            return;
    }
    UIManager& ui = *UIManager::Instance();
    switch (item->Usable()) {
    case 2: {
        const int32_t held = factor->Count();
        CommonPopupBase* opened = ui.CreateTextSliderPopup(
            "ItemUseMulti", 1, held, std::nullopt, message, 1, 0, true, nullptr, 0, item, 0,
            [this, item](void*, EventArgs<CommonPopupBase*>& e) {
                auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
                OnCompleteItemUse(item, slider != nullptr ? slider->Amount() : 0);
            },
            nullptr, nullptr);
        UIPopupItemLeaflet::Attach(dynamic_cast<UISliderPopupBase*>(opened), item);
        if (auto* slider = dynamic_cast<UITextSliderPopup*>(opened)) OpenedUseSlidePopup(slider, factor);
        break;
    }
    case 1:
        ui.CreateBasicPopup(
            "ItemUseOne", std::nullopt, message, 0, nullptr,
            [this, item](void*, EventArgs<CommonPopupBase*>&) { OnCompleteItemUse(item, 1); });
        break;
    case 0:
        LogAssist::Error("====== Error - InventoryPopupMenu::OnClickItemUse - (item Use Error) - {0}",
                         {item->Name()});
        break;
    default:
        LogAssist::Error(
            "====== Error - InventoryPopupMenu::OnClickItemUse - (item Use Error) - {0}, Item Usable - {1}",
            {item->Name(), std::to_string(item->Usable())});
        break;
    }
}

void ItemListPopupBase::OpenedUseSlidePopup(UITextSliderPopup*, const ItemFactorPtr&) {}

void ItemListPopupBase::OnCompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (!item) return;
    ItemScreensGame().Item().UseItem(item->ID(), count, 0, Controller::ItemModifier::Invalid);
    Toast(Model::ToastTrait::ItemUseToast, item->Name(), count);
    SceneHelper::Content::UpdateResource();
}

// ---- purchase popup ----

void UIPurchasePopup::PurchaseDesc::Bind(std::shared_ptr<const Motor::Sprite> icon, const std::string& name,
                                         int32_t count, int32_t required) const {
    if (iconImage != nullptr) iconImage->SetImage(std::move(icon));
    if (nameLabel != nullptr) nameLabel->SetLabel(name);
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
            auto closed = std::move(onClosed); // once per opening
            onClosed = nullptr;
            closed();
        }
    });
}

void UIPurchasePopup::SetTitle(const std::string& text) {
    if (Label* title = Title()) title->SetLabel(text);
}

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
    const bool info =
        item->Trait() == Model::ItemTrait::ResourceBox || item->Trait() == Model::ItemTrait::Currency;
    if (Motor::Transform* panel = PurchaseInfoPanel()) panel->gameObject()->SetActive(info);
    switch (item->Trait()) {
    case Model::ItemTrait::Currency:
        SetupPurchaseCurrency(item);
        onUpdatedResource = [this, item] { SetupPurchaseCurrency(item); };
        break;
    case Model::ItemTrait::ResourceBox: {
        const auto type = ResourceOf(item->ModifierTrait());
        if (!type) {
            LogAssist::Error("ResourceType is invalid.");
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
    if (Motor::Transform* panel = PurchaseInfoPanel()) panel->gameObject()->SetActive(true);
    SetupPurchaseResource(resourceType);
    onClosed = std::move(closed);
    onUpdatedResource = [this, resourceType] { SetupPurchaseResource(resourceType); };
}

void UIPurchasePopup::Open(Model::ItemCurrencyTrait currency, int32_t required,
                           std::function<void()> closed) {
    for (const auto& item : Model::Item::All())
        if (item && item->Trait() == Model::ItemTrait::Currency && item->CurrencyTrait() == currency) {
            Open(item, required, std::move(closed), 0);
            return;
        }
    LogAssist::Error("{0} is invaild data.", {Model::ToString(currency)});
}

void UIPurchasePopup::Rows(const std::vector<std::shared_ptr<const Model::Item>>& items) {
    std::vector<PurchaseListItemDataPtr> rows;
    for (const auto& item : items)
        rows.push_back(std::make_shared<PurchaseListItemData>(
            item, std::make_shared<ItemFactor>(item), [this](const ItemFactorPtr& f) { OnBuy(f); },
            [this](const ItemFactorPtr& f) { OnUse(f); }));
    SetRows(std::move(rows));
}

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

std::vector<std::shared_ptr<const Model::Item>> UIPurchasePopup::GetData(Model::ModifierTrait trait) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    for (const auto& item : Model::Item::All())
        if (item && item->ModifierTrait() == trait && Offered(*item)) items.push_back(item);
    return items;
}

std::vector<std::shared_ptr<const Model::Item>>
UIPurchasePopup::GetCurrencyData(Model::ItemCurrencyTrait currency) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    for (const auto& item : Model::Item::All())
        if (item && item->CurrencyTrait() == currency && Offered(*item)) items.push_back(item);
    return items;
}

void UIPurchasePopup::UpdatedResource() {
    if (onUpdatedResource) onUpdatedResource();
    RefreshTop();
}

void UIPurchasePopup::OpenedUseSlidePopup(UITextSliderPopup* popup, const ItemFactorPtr& factor) {
    ItemListPopupBase::OpenedUseSlidePopup(popup, factor);
    if (popup == nullptr || !factor || !factor->ItemData) return;
    const auto& item = *factor->ItemData;
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    int32_t held = 0;
    if (const auto type = ResourceOf(item.ModifierTrait()))
        held = user->Inventory().Resource().GetValue(*type);
    else if (item.CurrencyTrait() != Model::ItemCurrencyTrait::Invalid)
        held = user->Inventory().GetSubCurrency(item.CurrencyTrait());
    else
        held = factor->Count();
    const int32_t value = item.ModifierValue();
    if (held >= requiredCount || value <= 0) return;
    const int64_t shortfall = int64_t{requiredCount} - held;
    popup->SetAmount(static_cast<int32_t>((shortfall + value - 1) / value));
}

} // namespace Tarnwick::Skarvo::Client
