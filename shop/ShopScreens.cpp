#include "shop/ShopScreens.h"

#include "app/scenes/SceneServices.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/ChipPurchasePopup.h"
#include "shop/CashShop.h"
#include "shop/CityBuffScreens.h"
#include "shop/ItemPreview.h"
#include "shop/ItemSliderPopups.h"
#include "shop/UIInventoryPopup.h"
#include "shop/UIPurchasePopup.h"
#include "shop/UIVipPopup.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Motor::Ref<UIManager> installedOn;
} // namespace

void InstallShopPopups(UIManager& ui) {
    if (installedOn.Get() == &ui) return;
    installedOn = &ui;
    ui.SetItemTooltipType<UIItemTooltip>();
    ui.RegisterCommonPopupPath<UIItemSliderPopup>(ItemStripPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemMultiBuySlidePopup>(ItemStripPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemSingleBuyPopup>(UIItemSingleBuyPopup::AssetPath);
    ui.RegisterCommonPopupPath<UIItemMultiBuyPopup>(UIItemMultiBuyPopup::AssetPath);
}

void RegisterShopScreens() {
    if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
    // The card game's chip package is bought through the single buy popup.
    ChipPurchasePopup::Install(
        [](const std::shared_ptr<const Model::Item>& chip, int32_t price, std::function<void()> confirmed) {
            if (!UIManager::Verify()) return;
            InstallShopPopups(*UIManager::Instance());
            ItemPopups::CreateBuyChipPopup(
                ChipPurchasePopup::PopupID, chip, price,
                [confirmed = std::move(confirmed)](void*, EventArgs<CommonPopupBase*>&) {
                    if (confirmed) confirmed();
                });
        });
    HudScreenFactories& factories = HudScreenFactories::Current();
    if (!factories.Has("UIInventoryPopup"))
        factories.Register("UIInventoryPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            if (!UIManager::Verify()) return nullptr;
            InstallShopPopups(*UIManager::Instance());
            auto* popup = HudScreenFactories::Load<UIInventoryPopup>(load);
            if (popup == nullptr) return nullptr;
            if (load.scene != nullptr) {
                // The popup lives under the scene's popup layer; the scene is checked all the same.
                Motor::Ref<HudScene> scene(load.scene);
                popup->OpenGoldPopup.Add([scene](void*, EventArgs<>&) {
                    if (HudScene* live = scene.Get()) live->OpenCashPopup();
                });
                popup->Changed.Add([scene](void*, EventArgs<>&) {
                    if (HudScene* live = scene.Get())
                        if (UIBaseHUD* hud = live->HUD()) hud->UpdateResource();
                });
            }
            return popup;
        });
    if (!factories.Has("UIPurchasePopup"))
        factories.Register("UIPurchasePopup", [](const HudScreenLoad& load) -> Motor::Component* {
            if (!UIManager::Verify()) return nullptr;
            InstallShopPopups(*UIManager::Instance());
            return HudScreenFactories::Load<UIPurchasePopup>(load);
        });
    if (!factories.Has("UICashShopPopup"))
        factories.Register("UICashShopPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            auto* shop = HudScreenFactories::Load<UICashShopPopup>(load);
            if (shop != nullptr && load.scene != nullptr) {
                Motor::Ref<HudScene> scene(load.scene);
                shop->OpenDetail = [scene](int32_t id) {
                    if (HudScene* live = scene.Get()) live->OpenCashDetail(id);
                };
            }
            return shop;
        });
    if (!factories.Has("UICashShopDetailPopup"))
        factories.Register("UICashShopDetailPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            return HudScreenFactories::Load<UICashShopDetailPopup>(load);
        });
    if (!factories.Has("UICashMembershipPopup"))
        factories.Register("UICashMembershipPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            auto* popup = HudScreenFactories::Load<UICashMembershipPopup>(load);
            if (popup != nullptr && load.scene != nullptr) {
                Motor::Ref<HudScene> scene(load.scene);
                popup->OpenDetail = [scene](int32_t id) {
                    if (HudScene* live = scene.Get()) live->OpenCashDetail(id);
                };
            }
            return popup;
        });
    if (!factories.Has("UICityBuffPopup"))
        factories.Register("UICityBuffPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            auto* popup = HudScreenFactories::Load<UICityBuffPopup>(load);
            if (popup != nullptr && load.scene != nullptr) {
                Motor::Ref<HudScene> scene(load.scene);
                popup->BuffDetailPopupOpen.Add([scene](void*, EventArgs<CityBuffFactorPtr>& e) {
                    HudScene* live = scene.Get();
                    if (live != nullptr && e.Value() && e.Value()->data)
                        live->OpenCityBuffDetail(*e.Value()->data);
                });
            }
            return popup;
        });
    if (!factories.Has("CityBuffDetailPopupMenu"))
        factories.Register("CityBuffDetailPopupMenu", [](const HudScreenLoad& load) -> Motor::Component* {
            if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
            return HudScreenFactories::Load<CityBuffDetailPopupMenu>(load);
        });
    if (!factories.Has("UIVipPopup"))
        factories.Register("UIVipPopup", [](const HudScreenLoad& load) -> Motor::Component* {
            if (UIManager::Verify()) InstallShopPopups(*UIManager::Instance());
            return HudScreenFactories::Load<UIVipPopup>(load);
        });
    SceneServices::Current().PurchasePopupUpdatedResource = [](Motor::Component* popup) {
        if (auto* purchase = dynamic_cast<UIPurchasePopup*>(popup)) purchase->UpdatedResource();
    };
}

} // namespace Tarnwick::Skarvo::Client
