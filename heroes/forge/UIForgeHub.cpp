/*
 * Creates the equipment inventory and the reinforce popup on demand, holds a Motor::Ref to each,
 * and carries requests between them, the HUD and the purchase flow. A reinforce request runs from
 * the inventory's ReqiestReinforceUI to OpenReinfoceMenu. A purchase request runs from the
 * reinforce popup through ClickedBuyZuvirurir, and its completion comes back through
 * UpdateZuvirurir. Calls that open something go through the creating getters, while refreshes and
 * identity checks read the refs directly. RegisterForgeScreens has to run before the HUD asks for
 * one of these screens.
 */
#include "heroes/forge/UIForgeHub.h"

#include "app/assets/AssetAssist.h"
#include "core/Subscription.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "heroes/forge/JailGemExtraction.h"
#include "heroes/forge/UIForgeBlacksmith.h"
#include "heroes/forge/UIForgeInventory.h"
#include "heroes/forge/UIForgeReinforce.h"
#include "heroes/forge/UIForgeResult.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "hud/ContentIcons.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/PurchasePopup.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

ForgeUIBind* ForgeUIBind::Load(Motor::Transform* root) {
    auto* hub = AssetAssist::CreateInstance<ForgeUIBind>(PopupType, root);
    // The root is stored only after creation, so code that runs during CreateInstance still sees a
    // null uiRoot; the popup getters need it as their parent.
    if (hub != nullptr) hub->uiRoot = root;
    return hub;
}

void ForgeUIBind::Register() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register({{&SceneScreens::ForgeUIBind, [](const HudScreenLoad& load) -> Motor::Component* {
                             ForgeUIBind* hub = Load(load.parent);
                             if (hub == nullptr) return nullptr;
                             Motor::Ref<ForgeUIBind> self(hub);
                             // The purchase can finish after the hub is gone, so the callback
                             // holds a Ref and looks the hub up again instead of keeping the raw
                             // pointer.
                             hub->Subscribe(hub->ClickedBuyZuvirurir, BuyZuvirurir([self] {
                                                if (ForgeUIBind* live = self.Get()) live->UpdateZuvirurir();
                                            }));
                             if (load.scene != nullptr) {
                                 Motor::Ref<HudScene> scene(load.scene);
                                 // SetResultEnchant goes through ReinforcePopup(), so this call
                                 // also creates the popup. Without a scene it stays unmade until
                                 // first use.
                                 hub->SetResultEnchant([scene](void* sender, EventArgs<>& e) {
                                     if (HudScene* live = scene.Get()) live->OnCompleteItemCraft(sender, e);
                                 });
                             }
                             return hub;
                         }}});
}

UIEquipmentInventory* ForgeUIBind::EquipmentInventory() {
    if (UIEquipmentInventory* made = equipmentInventory.Get()) return made;
    // A failure here or in the load caches nothing, so the next call tries again.
    if (!UIManager::Verify()) return nullptr;
    auto* inventory = UIManager::Instance()->LoadPopupUI<UIEquipmentInventory>(
        UIEquipmentInventory::AssetPath, uiRoot, true);
    if (inventory == nullptr) return nullptr;
    inventory->ReqiestReinforceUI = [this](std::int32_t id) { OnReqiestReinforceUI(id); };
    equipmentInventory = Motor::Ref<UIEquipmentInventory>(inventory);
    return inventory;
}

UIReinforcePopup* ForgeUIBind::ReinforcePopup() {
    if (UIReinforcePopup* made = reinforcePopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<UIReinforcePopup>(UIReinforcePopup::AssetPath, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->SetBuyZuvirurirAction([this](std::int32_t count) { OnClickBuyZuvirurir(count); });
    reinforcePopup = Motor::Ref<UIReinforcePopup>(popup);
    return popup;
}

void ForgeUIBind::OpenPopupMenu() {
    if (UIEquipmentInventory* inventory = EquipmentInventory()) inventory->OpenPopupMenu();
}

void ForgeUIBind::OpenEquipmentPopup(void* sender, Model::EquipmentSlot slot) {
    UIEquipmentInventory* inventory = EquipmentInventory();
    if (inventory == nullptr) return;
    inventory->OpenEquipmentPopupMenu(slot);
    // The sender arrives as void*, so the caller must have passed a PopupMenuBase pointer; a
    // pointer to another type would be misread here. This runs after the open call, which throws
    // for a slot outside EquipmentSlotOrder, and in that case Callback is left alone.
    if (auto* screen = static_cast<PopupMenuBase*>(sender)) {
        Motor::Ref<PopupMenuBase> lord(screen);
        inventory->Callback = [lord] {
            if (PopupMenuBase* live = lord.Get()) live->OnFrontActive();
        };
    }
}

void ForgeUIBind::OnEquipInventory(Model::EquipmentSlot slot, std::int32_t) {
    if (UIEquipmentInventory* inventory = EquipmentInventory()) inventory->OpenEquipmentPopupMenu(slot);
}

void ForgeUIBind::OnResultRefreshItemList(const EquipmentResult&) {
    // Reads the ref, not EquipmentInventory(), so a craft result does not create an inventory that
    // nobody has opened.
    UIEquipmentInventory* inventory = equipmentInventory.Get();
    if (inventory != nullptr && inventory->IsOpen) inventory->Refresh();
}

bool ForgeUIBind::IsReinforcePopup(const void* sender) const {
    // Compares addresses. The null test matters because an unmade popup also yields null, and a
    // null sender would otherwise match it.
    return sender != nullptr && sender == reinforcePopup.Get();
}

void ForgeUIBind::SetResultEnchant(EventHandler<>::Handler handler) {
    if (UIReinforcePopup* popup = ReinforcePopup()) popup->SetResultEnchant(std::move(handler));
}

void ForgeUIBind::UpdateZuvirurir() {
    UIReinforcePopup* popup = reinforcePopup.Get();
    if (popup != nullptr && popup->IsOpen) popup->UpdateZuvirurir();
}

void ForgeUIBind::OnReqiestReinforceUI(std::int32_t id) {
    if (UIReinforcePopup* popup = ReinforcePopup()) popup->OpenReinfoceMenu(id);
}

void ForgeUIBind::OnClickBuyZuvirurir(std::int32_t count) {
    EventArgs<std::int32_t> args(count);
    ClickedBuyZuvirurir.Invoke(this, args);
}

void RegisterForgeScreens() {
    ContentIcons::Current().EquipmentCell = [](Motor::Transform* node,
                                               const std::shared_ptr<const Model::EquipmentItem>& item) {
        if (node == nullptr || !item) return;
        // A cell already under the node is reused, so repeated calls for one node do not stack up
        // cells.
        UIEquipItem* cell = node->GetComponentInChildren<UIEquipItem>(true);
        if (cell == nullptr)
            cell = AssetAssist::Instantiate<UIEquipItem>("UI_Prefabs/Forge/Equip_Item", node);
        if (cell == nullptr) return;
        cell->Setup(EquipItem(item, nullptr));
        cell->SetInvokeElement(nullptr);
        // Done after Setup, so the tag ends up hidden whatever state Setup left it in.
        if (Motor::GameObject* worn = cell->EquippedTag()) worn->SetActive(false);
    };
    ForgeUIBind::Register();
    UICraftResultPopup::Register();
    UIBlacksmithPopup::Register();
    RegisterJailGemExtraction();
}

} // namespace Tarnwick::Skarvo::Client
