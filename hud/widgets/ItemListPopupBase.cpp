/*
 * Drives a popup that lists items to buy or use. Awake finds the nodes and prepares the scroll
 * list, SetRows fills it, and each row's buttons pass its factor to the callbacks in its data.
 * OnBuy and OnUse run the checks and open a confirmation, and only its OK reaches
 * OnCompleteItemBuy or OnCompleteItemUse, which call the item controller and then show the toast
 * and update the resources. Shield items take a side path: if captives are held, the captives
 * popup replaces the usual confirmation.
 */
#include "hud/widgets/ItemListPopupBase.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "data/Item.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "hud/HudScene.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void Toast(Model::ToastTrait trait, const std::string& target, int32_t count) {
    ShowItemToast(trait, target, count);
}

// The list's rows are placed by its content's layout group, which runs when asked.
template <class List> void RelayoutList(List* list) {
    if (list == nullptr || list->ScrollRect() == nullptr) return;
    // Content that is not a RectTransform fails the cast and is left without a rebuild.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(list->ScrollRect()->content()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace

// One decorator is shared by all these popups. It is returned by reference so that assigning to
// the result installs it; while it is empty, OnUse skips it.
ItemListPopupBase::UseSliderDecorator& ItemListPopupBase::DecorateUseSlider() {
    static UseSliderDecorator decorator;
    return decorator;
}

// ---- row ----

void PurchaseRowNodes::Find(UIMonoObject& row, std::function<void()> onBuy, std::function<void()> onUse) {
    // Wires a row once. Missing child nodes leave their handles empty, and the row code tests them
    // before use. The buttons call `onBuy` and `onUse` without a test, so both must hold a
    // function.
    Motor::Transform* root = row.transform();
    if (Motor::Transform* slot = row.FindChild("Slot", root)) Icon = row.FindCommonIcon(slot);
    if (Motor::Transform* t = root->Find("Title")) Name = row.FindLabel(t);
    if (Motor::Transform* t = root->Find("Description")) Desc = row.FindLabel(t);
    Buy = row.FindButton("Btn_Cash", root);
    if (Button* buy = Buy.Get()) {
        // The price text lies inside the buy button, so it is searched for only when that button
        // exists.
        Price = row.FindLabel("Layout/Text", buy->transform());
        buy->SetAction([onBuy = std::move(onBuy)](void*, EventArgs<>&) { onBuy(); });
    }
    Use = row.FindButton("Btn_Use", root);
    if (Button* use = Use.Get()) use->SetAction([onUse = std::move(onUse)](void*, EventArgs<>&) { onUse(); });
}

Motor::Transform* PurchaseRowNodes::Anchor(Motor::Transform* row) const {
    // Falls back to the row itself, so the caller still gets an anchor when the icon or its image
    // is missing.
    return Icon != nullptr && Icon->GetImage() != nullptr ? Icon->GetImage()->transform() : row;
}

void PurchaseListItem::Initialize() {
    // The handlers read Data at the moment of the tap instead of capturing an item, so a row
    // reused for other data acts on what it shows now.
    nodes.Find(
        *this,
        [this] {
            if (Data && Data->OnBuy) Data->OnBuy(Data->Factor);
        },
        [this] {
            if (Data && Data->OnUse) Data->OnUse(Data->Factor);
        });
}

void PurchaseListItem::OnEnter(const PurchaseListItemDataPtr& data) {
    if (!data || !data->Item) return;
    const auto& item = *data->Item;
    if (Label* name = nodes.Name.Get()) name->SetLabel(item.Name());
    if (Label* desc = nodes.Desc.Get()) desc->SetLabel(item.Desc());
    // Without a factor the holding counts as 0, so the row offers Buy.
    const int32_t held = data->Factor ? data->Factor->Count() : 0;
    bool usable = false;
    if (nodes.Icon != nullptr) nodes.Icon->BindPurchaseListItem(data->Item, usable);
    // Use and Buy exclude each other: one held item is enough to replace the price button by Use.
    // The choice comes from the factor's count, while the badge reads the inventory in
    // BindPurchaseListItem.
    const bool use = held >= 1;
    if (Button* b = nodes.Use.Get()) b->gameObject()->SetActive(use);
    if (Button* b = nodes.Buy.Get()) b->gameObject()->SetActive(!use);
    if (Label* price = nodes.Price.Get()) price->SetLabel(UITextExtension::AsOmittedString(item.Cash()));
}

Motor::Transform* PurchaseListItem::GetAnchorTransform() {
    return nodes.Anchor(transform());
}

// ---- base ----

void ItemListPopupBase::Awake() {
    // The base wakes first; the lookups below then start from this popup's own transform.
    FullPopupBase::Awake();
    soulStoneButton = FindButton("Group_Top/btn_SoulStone", transform());
    if (Button* gold = soulStoneButton.Get()) {
        soulStoneLabel = FindLabel("Text_Node/Text", gold->transform());
        if (Motor::Transform* icon = gold->transform()->Find("Icon"))
            FindImage(icon)->SetImage(AssetAssist::LoadGoldIcon());
        gold->SetAction([](void*, EventArgs<>&) {
            // Opens the cash popup only when the current scene is a HudScene; elsewhere the tap
            // does nothing. The handler captures nothing, so it does not depend on this popup.
            if (!SceneManager::Verify()) return;
            if (auto* hud = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()))
                hud->OpenCashPopup();
        });
    }
    resourceTabPanel = FindChild("Layout/Group_Tab", transform());
    purchaseInfoPanel = FindChild("Layout/Group_ItemName", transform());
    if (Motor::Transform* view = FindChild("Layout/Group_List/Scroll View", transform())) {
        // An existing list component is reused, otherwise one is added. The prefab path and row
        // type must be set before SetRows hands over data.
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
        // The layout group does not place the new rows by itself, so the rebuild has to follow
        // InitData.
        RelayoutList(list);
    }
}

void ItemListPopupBase::OnBuy(const ItemFactorPtr& factor) {
    if (!factor || !factor->ItemData || !UIManager::Verify()) return;
    const auto item = factor->ItemData;
    Model::User* user = CurrentUser();
    const int32_t gold = user != nullptr ? user->Inventory().Gold() : 0;
    UIManager& ui = *UIManager::Instance();
    // Gold equal to the price is enough: at a price of 100, 100 goes on and 99 opens the failure
    // popup. This comes before the shield checks, so a player who cannot pay is not asked about
    // captives.
    if (gold < factor->Cash()) {
        ui.CreateBasicPopup("ItemBuyFail");
        return;
    }
    if (item->ModifierTrait() == Model::ModifierTrait::ProtectCity) {
        // The remaining time is tested before the captives question, so the player is not asked
        // about a shield that would be refused anyway.
        if (CheckUtility::CheckRemainShieldTime(item->ModifierDuration())) return;
        Motor::Ref<ItemListPopupBase> self(this);
        // OK in the captives popup buys at once, without the ItemBuyOneUse question, and with
        // target 0 instead of TargetID. The callback goes through a Ref and does nothing if Get
        // yields null.
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([self, item] {
                if (ItemListPopupBase* live = self.Get()) live->OnCompleteItemBuy(item, 0);
            }))
            return;
    }
    // Copied at the tap, so a change of TargetID while the popup is open does not redirect the
    // purchase.
    const int64_t target = TargetID;
    ui.CreateBasicPopup(
        "ItemBuyOneUse", std::nullopt,
        Localization::Translator::Get("ItemBuyOneUse", {FormatArg(item->Name())}), item->Cash(),
        AssetAssist::LoadGoldIcon(),
        [this, item, target](void*, EventArgs<CommonPopupBase*>&) { OnCompleteItemBuy(item, target); });
}

void ItemListPopupBase::OnCompleteItemBuy(const std::shared_ptr<const Model::Item>& item, int64_t targetID) {
    if (!item) return;
    ItemScreensGame().Item().BuyAndUse(item->ID(), 1, targetID, Controller::ItemModifier::Invalid);
    // The rows and the gold label read the inventory, so both refreshes must come after the
    // purchase call.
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
    // The two traits are named here because CheckCurrentValueIsMax logs an error for others.
    if ((trait == Model::ModifierTrait::AddLordXPValue || trait == Model::ModifierTrait::AddVIPPointValue) &&
        CheckUtility::CheckCurrentValueIsMax(trait))
        return;
    if (trait == Model::ModifierTrait::ProtectCity) {
        if (CheckUtility::CheckRemainShieldTime(item->ModifierDuration())) return;
        Motor::Ref<ItemListPopupBase> self(this);
        // With captives held, OK uses exactly one item and the switch on Usable below is not
        // reached.
        if (CheckUtility::CheckUseSheildWithReleaseAllCaptives([self, item] {
                if (ItemListPopupBase* live = self.Get()) live->OnCompleteItemUse(item, 1);
            }))
            return;
    }
    UIManager& ui = *UIManager::Instance();
    // Usable picks the dialog: 2 asks for an amount, 1 confirms a single use, and 0 or another
    // value only logs an error and opens nothing.
    switch (item->Usable()) {
    case 2: {
        // Read at the tap, so the slider opens with the current holding, not the one the row was
        // last drawn with.
        const int32_t held = factor->Count();
        CommonPopupBase* opened = ui.CreateTextSliderPopup(
            "ItemUseMulti", 1, held, std::nullopt, message, 1, 0, true, nullptr, 0, item, 0,
            [this, item](void*, EventArgs<CommonPopupBase*>& e) {
                // The amount is taken from the popup on confirmation, so it is the player's final
                // choice.
                auto* slider = dynamic_cast<UISliderPopupBase*>(e.Value());
                OnCompleteItemUse(item, slider != nullptr ? slider->Amount() : 0);
            },
            nullptr, nullptr);
        // The decorator runs before OpenedUseSlidePopup, so the latter sees its changes. It may
        // receive a null slider if the popup is of another type, whereas OpenedUseSlidePopup is
        // called only with a real one.
        if (DecorateUseSlider()) DecorateUseSlider()(dynamic_cast<UISliderPopupBase*>(opened), item);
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

// Does nothing here; OnUse calls it once the slider popup is open.
void ItemListPopupBase::OpenedUseSlidePopup(UITextSliderPopup*, const ItemFactorPtr&) {}

void ItemListPopupBase::OnCompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (!item) return;
    ItemScreensGame().Item().UseItem(item->ID(), count, 0, Controller::ItemModifier::Invalid);
    // The toast carries the count that was used, so a slider set to 3 reports 3, while the
    // single-use paths report 1.
    Toast(Model::ToastTrait::ItemUseToast, item->Name(), count);
    SceneHelper::Content::UpdateResource();
}

} // namespace Tarnwick::Skarvo::Client
