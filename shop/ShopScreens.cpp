/*
 * Connects the shop screens to the HUD, the screen openers and the reward popups by storing
 * callbacks in them. RegisterShopScreens does the wiring; the stored callbacks run later, when a
 * screen is asked for, and link what they load to the scene that asked. The UI manager can be
 * replaced between calls, so callbacks whose screens use the item popups first run
 * InstallShopPopups on the current one. The castle skin and stamina openers load no screen: they
 * raise a slider popup whose OK handler reads the chosen item and amount from the popup itself.
 */
#include "shop/ShopScreens.h"

#include <climits>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/BaseScreens.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/LogAssist.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "hud/SceneScreens.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/ItemFactor.h"

#include "app/scenes/SceneServices.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/ChipPurchasePopup.h"
#include "shop/AuctionScreens.h"
#include "shop/BarterScreen.h"
#include "shop/CashShop.h"
#include "shop/CityBuffScreens.h"
#include "shop/ItemPreview.h"
#include "shop/ItemSliderPopups.h"
#include "shop/RewardItems.h"
#include "shop/UIInventoryPopup.h"
#include "shop/UIPurchasePopup.h"
#include "shop/UIVipPopup.h"
#include "shop/VipFinderPopup.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// The UI manager set up last. Comparing against it lets InstallShopPopups return at once on a
// repeat call, yet run in full when a different manager has taken its place.
Motor::Ref<UIManager> installedOn;

// The castle skin items of a family (its id is their modifier value): the purchasable ones, or the ones the
// player holds.
std::vector<std::shared_ptr<const Model::Item>> SkinItems(int32_t familyID, bool heldOnly) {
    std::vector<std::shared_ptr<const Model::Item>> items;
    const auto all = Model::Item::Get(Model::ModifierTrait::ActivateCastleSkin);
    if (!all) return items;
    const auto& user = ItemScreensGame().CurrentUser();
    for (const auto& item : *all) {
        if (!item || item->ModifierValue() != familyID) continue;
        // Held means a count above 0 in the current user's inventory, so without a user nothing is
        // held. The purchasable branch ignores the inventory: an item with count 0 is listed if it
        // can be bought, and one with count 5 is left out if it cannot.
        if (heldOnly ? (user && user->Inventory().GetItemCount(item->ID()) > 0) : item->Purchasable())
            items.push_back(item);
    }
    return items;
}

// Accepts only a text that is a positive number from end to end. "12" gives 12; "12a" is refused
// because stoi stops after 2 of 3 characters; "0" and "-3" are refused by the sign test. Text
// without a leading number and numbers too large for int make stoi throw, and the catch turns that
// into the same logged refusal.
std::optional<int32_t> FamilyOf(const std::string& argument) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(argument, &used);
        if (used == argument.size() && value > 0) return value;
    } catch (const std::exception&) {
    }
    LogAssist::Info("Shop: no castle skin family in \"" + argument + "\"");
    return std::nullopt;
}

// "CastleSkinBuy": the family's purchasable skin items on the multi-buy slider; OK buys the chosen one.
void OpenCastleSkinBuy(int32_t familyID) {
    if (!UIManager::Verify()) return;
    // The popup classes need their template paths on this manager before one of them is created,
    // so the install comes ahead of the create call, here and in the other openers.
    InstallShopPopups(*UIManager::Instance());
    ItemPopups::CreateItemBuySliderPopup(
        CastleSkinBuyScreen, std::nullopt, 1, INT32_MAX, Model::ModifierTrait::ActivateCastleSkin,
        [](void*, EventArgs<CommonPopupBase*>& e) {
            // The handler captures nothing and takes its values from the popup in the event. A
            // popup of another class, no chosen item (ID 0) or an amount below 1 ends it without a
            // purchase.
            auto* popup = dynamic_cast<UIItemMultiBuySlidePopup*>(e.Value());
            if (popup == nullptr || popup->ItemID() == 0 || popup->Amount() <= 0) return;
            ItemScreensGame().Item().BuyItem(popup->ItemID(), popup->Amount());
        },
        nullptr, nullptr, [familyID] { return SkinItems(familyID, false); });
}

// "CastleSkinUse": the family's skin items on the item slider, at most what the player holds of the chosen
// one; OK uses it (the skin screen follows the new end time).
void OpenCastleSkinUse(int32_t familyID) {
    if (!UIManager::Verify()) return;
    const auto held = SkinItems(familyID, true);
    // Tested before any popup is made: with none of the family's items held there is nothing to
    // use, so the player gets a toast and no slider opens.
    if (held.empty()) {
        UIManager::Instance()->ShowToast(Model::ToastTrait::NoSkinItem, "", "", 0);
        return;
    }
    InstallShopPopups(*UIManager::Instance());
    ItemPopups::CreateItemSliderPopup(
        CastleSkinUseScreen, std::nullopt, 1, static_cast<int32_t>(held.size()),
        Model::ModifierTrait::ActivateCastleSkin,
        [](void*, EventArgs<CommonPopupBase*>& e) {
            auto* popup = dynamic_cast<UIItemSliderPopup*>(e.Value());
            if (popup == nullptr || popup->TargetID() == 0 || popup->Amount() <= 0) return;
            ItemScreensGame().Item().UseItem(popup->TargetID(), popup->Amount(), 0,
                                             Controller::ItemModifier::Invalid);
        },
        nullptr, nullptr, ItemSliderTrait::None, 0, [familyID] { return SkinItems(familyID, false); },
        [](const ItemFactor& factor) { return factor.Count(); });
}

// "StaminaRecharge": the stamina items on the item slider up to the hard cap; OK runs the asker's use.
void OpenStaminaRecharge() {
    if (!UIManager::Verify()) return;
    const auto user = ItemScreensGame().CurrentUser();
    InstallShopPopups(*UIManager::Instance());
    ItemPopups::CreateItemSliderPopup(
        "RechargeStamina", ::TextKey::Get("UITitleTextRecharge"), user ? user->General().CurrentStamina() : 0,
        Model::MagicValue::Get("magic.InitValue.HardMaxStamina"), Model::ModifierTrait::AddLordStaminaValue,
        [](void*, EventArgs<CommonPopupBase*>& e) {
            auto* popup = dynamic_cast<UIItemSliderPopup*>(e.Value());
            if (popup == nullptr || popup->TargetID() == 0 || popup->Amount() <= 0) return;
            // The use itself belongs to whoever asked for the recharge. PendingUse is read at the
            // moment of OK, not when the popup opens, and if no callable is set there, OK uses no
            // item.
            if (auto& use = StaminaRecharge::PendingUse()) use(popup->TargetID(), popup->Amount());
        },
        nullptr, nullptr, ItemSliderTrait::Stamina);
}
} // namespace

// Costs one comparison when this manager is already set up, which is why the callbacks below can
// call it whenever they run. The two slider types share one template path, while the two buy
// popups bring their own.
void InstallShopPopups(UIManager& ui) {
    if (installedOn.Get() == &ui) return;
    installedOn = &ui;
    ui.SetItemTooltipType<UIItemTooltip>();
    ui.RegisterCommonPopupPath<UIItemSliderPopup>(ItemStripPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemMultiBuySlidePopup>(ItemStripPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemSingleBuyPopup>(UIItemSingleBuyPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemMultiBuyPopup>(UIItemMultiBuyPopup::AssetPath);
}

// The callbacks stored here outlive this call, so they fetch the UI manager anew when they run
// instead of keeping the present one. If no manager exists yet at start-up, the first line does
// nothing and the install is left to the first callback that finds one.
void RegisterShopScreens() {
    if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
    // The rows of the reward popups: the item's icon (with its tooltip, whose type the shop installs on
    // the UI manager of the moment), name and count.
    RewardPopupRows::RowType = [](RewardScroll& scroll) {
        if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
        scroll.SetRowType<UIRewardListItem>();
    };
    // The card game's chip package is bought through the single buy popup.
    ChipPurchasePopup::Install(
        [](const std::shared_ptr<const Model::Item>& chip, int32_t price, std::function<void()> confirmed) {
            if (!UIManager::Verify()) return;
            InstallShopPopups(*UIManager::Instance());
            // The confirmation is moved into the OK handler, so the caller need not keep it alive
            // while the popup is open. An empty function is accepted and simply not called.
            ItemPopups::CreateBuyChipPopup(
                ChipPurchasePopup::PopupID, chip, price,
                [confirmed = std::move(confirmed)](void*, EventArgs<CommonPopupBase*>&) {
                    if (confirmed) confirmed();
                });
        });
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register({{&SceneScreens::UIInventoryPopup, [](const HudScreenLoad& load) -> Motor::Component* {
                             // This screen is refused without a UI manager. The factory then
                             // answers null, as it does when the popup cannot be loaded, so its
                             // callers have to expect null.
                             if (!UIManager::Verify()) return nullptr;
                             InstallShopPopups(*UIManager::Instance());
                             auto* popup = HudScreenFactories::Load<UIInventoryPopup>(load);
                             if (popup == nullptr) return nullptr;
                             if (load.scene != nullptr) {
                                 // The popup lives under the scene's popup layer; the scene is checked all
                                 // the same.
                                 Motor::Ref<HudScene> scene(load.scene);
                                 // The reference is captured by value and resolved on each click.
                                 // A raw scene pointer in its place would dangle if the scene were
                                 // destroyed before the popup.
                                 popup->OpenGoldPopup.Add([scene](void*, EventArgs<>&) {
                                     if (HudScene* live = scene.Get()) live->OpenCashPopup();
                                 });
                                 // UIInventoryPopup raises Changed after a purchase and after a
                                 // successful use. Passing it on keeps the HUD's resource figures
                                 // in step with the gold and items just spent or gained.
                                 popup->Changed.Add([scene](void*, EventArgs<>&) {
                                     if (HudScene* live = scene.Get())
                                         if (UIBaseHUD* hud = live->HUD()) hud->UpdateResource();
                                 });
                             }
                             return popup;
                         }}});
    // An entry registered earlier under this popup type wins, so another purchase popup has to be
    // registered before RegisterShopScreens runs. The popup gets no scene callbacks here; its
    // refresh comes through PurchasePopupUpdatedResource at the end.
    if (!factories.Has(BaseScreens::UIPurchasePopup.popupType))
        factories.Register(BaseScreens::UIPurchasePopup.popupType,
                           [](const HudScreenLoad& load) -> Motor::Component* {
                               if (!UIManager::Verify()) return nullptr;
                               InstallShopPopups(*UIManager::Instance());
                               return HudScreenFactories::Load<UIPurchasePopup>(load);
                           });
    factories.Register({{&SceneScreens::UICashShopPopup, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* shop = HudScreenFactories::Load<UICashShopPopup>(load);
                             if (shop != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 shop->OpenDetail = [scene](int32_t id) {
                                     if (HudScene* live = scene.Get()) live->OpenCashDetail(id);
                                 };
                             }
                             return shop;
                         }}});
    factories.Register(
        {{&SceneScreens::UICashShopDetailPopup, [](const HudScreenLoad& load) -> Motor::Component* {
              return HudScreenFactories::Load<UICashShopDetailPopup>(load);
          }}});
    factories.Register({{&UICashMembershipPopup::Screen, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* popup = HudScreenFactories::Load<UICashMembershipPopup>(load);
                             if (popup != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 popup->OpenDetail = [scene](int32_t id) {
                                     if (HudScene* live = scene.Get()) live->OpenCashDetail(id);
                                 };
                             }
                             return popup;
                         }}});
    ScreenOpeners& openers = ScreenOpeners::Current();
    // The Has tests keep openers that are already registered. The family arrives as text, and an
    // argument that FamilyOf refuses is logged there and opens nothing.
    if (!openers.Has(CastleSkinBuyScreen))
        openers.Register(CastleSkinBuyScreen, [](const std::string& argument) {
            if (const auto family = FamilyOf(argument)) OpenCastleSkinBuy(*family);
        });
    if (!openers.Has(StaminaRechargeScreen))
        openers.Register(StaminaRechargeScreen, [](const std::string&) { OpenStaminaRecharge(); });
    if (!openers.Has(CastleSkinUseScreen))
        openers.Register(CastleSkinUseScreen, [](const std::string& argument) {
            if (const auto family = FamilyOf(argument)) OpenCastleSkinUse(*family);
        });
    factories.Register({{&SceneScreens::UICityBuffPopup, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* popup = HudScreenFactories::Load<UICityBuffPopup>(load);
                             if (popup != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 popup->BuffDetailPopupOpen.Add(
                                     [scene](void*, EventArgs<CityBuffFactorPtr>& e) {
                                         HudScene* live = scene.Get();
                                         // The event can carry an empty factor or one without
                                         // data, and the data is dereferenced for the detail
                                         // screen, so both are tested first.
                                         if (live != nullptr && e.Value() && e.Value()->data)
                                             live->OpenCityBuffDetail(*e.Value()->data);
                                     });
                             }
                             return popup;
                         }}});
    factories.Register(
        {{&SceneScreens::CityBuffDetailPopupMenu, [](const HudScreenLoad& load) -> Motor::Component* {
              // The install is attempted but not required: without a UI manager this menu is still
              // loaded, unlike the inventory popup, which is refused.
              if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
              return HudScreenFactories::Load<CityBuffDetailPopupMenu>(load);
          }}});
    factories.Register({{&SceneScreens::UIVipPopup, [](const HudScreenLoad& load) -> Motor::Component* {
                             if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
                             return HudScreenFactories::Load<UIVipPopup>(load);
                         }}});
    // The city's markets: the gold button of each opens the scene's cash shop.
    factories.Register({{&UIAuction::Screen, [](const HudScreenLoad& load) -> Motor::Component* {
                             if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
                             auto* auction = HudScreenFactories::Load<UIAuction>(load);
                             if (auction != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 auction->OpenCashShop = [scene] {
                                     if (HudScene* live = scene.Get()) live->OpenCashPopup();
                                 };
                             }
                             return auction;
                         }}});
    factories.Register({{&UIBarter::Screen, [](const HudScreenLoad& load) -> Motor::Component* {
                             if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
                             auto* barter = HudScreenFactories::Load<UIBarter>(load);
                             if (barter != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 barter->OpenCashShop = [scene] {
                                     if (HudScene* live = scene.Get()) live->OpenCashPopup();
                                 };
                             }
                             return barter;
                         }}});
    // The world's VIP finder: its VIP buttons open the scene's VIP screen.
    factories.Register({{&SceneScreens::UIVipFinderPopup, [](const HudScreenLoad& load) -> Motor::Component* {
                             auto* finder = HudScreenFactories::Load<UIVipFinderPopup>(load);
                             if (finder != nullptr && load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 finder->OpenVipPopup = [scene] {
                                     if (HudScene* live = scene.Get()) live->OnClickVipHud();
                                 };
                             }
                             return finder;
                         }}});
    // The hook receives a plain component, and the purchase popup may be of another class when one
    // was registered earlier. The cast filters those out, and null as well, so only a
    // UIPurchasePopup is refreshed.
    SceneServices::Current().PurchasePopupUpdatedResource = [](Motor::Component* popup) {
        if (auto* purchase = dynamic_cast<UIPurchasePopup*>(popup)) purchase->UpdatedResource();
    };
}

} // namespace Tarnwick::Skarvo::Client
