#pragma once

// The forge hub of a scene's HUD: makes, on first need, the equipment inventory and the reinforce popup
// under the HUD's popup layer, wires them to each other (an item's enchant button opens the reinforce popup
// on it), raises the request to buy Zuvirurir, and forwards the HUD's refresh and result hooks. The
// reinforce popup is made at once (the HUD hands it the result handler when it makes the hub); the
// inventory waits for its first use. Main thread only.

#include <cstdint>
#include <functional>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/MonoObject.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client {

class UIEquipmentInventory;
class UIReinforcePopup;

class ForgeUIBind : public ::MonoObject, public HudScreens::IForgeUIBind {
public:
    static constexpr const char* PopupType = SceneScreens::ForgeUIBind.popupType.data();

    ForgeUIBind() = default;
    ForgeUIBind(const ForgeUIBind& other) : ::MonoObject(other) {}

    // A hub for the UI root.
    static ForgeUIBind* Load(Motor::Transform* uiRoot);
    // The HUD's factory: the hub under the scene's popup layer, its purchase request and the reinforce
    // popup's results wired to the scene.
    static void Register();

    // Raised with the Zuvirurir amount asked for (sender: the hub).
    EventHandler<EventArgs<std::int32_t>> ClickedBuyZuvirurir;

    void OpenPopupMenu() override;
    void OpenEquipmentPopup(void* sender, Model::EquipmentSlot slot) override;
    void OnEquipInventory(Model::EquipmentSlot slot, std::int32_t equipmentID) override;
    void OnResultRefreshItemList(const EquipmentResult& result) override;
    bool IsReinforcePopup(const void* sender) const override;
    void SetResultEnchant(EventHandler<>::Handler handler);
    void UpdateZuvirurir();

    UIEquipmentInventory* EquipmentInventory();
    UIReinforcePopup* ReinforcePopup();
    bool InventoryMade() const { return equipmentInventory.Get() != nullptr; }
    bool ReinforceMade() const { return reinforcePopup.Get() != nullptr; }

private:
    void OnReqiestReinforceUI(std::int32_t id);
    void OnClickBuyZuvirurir(std::int32_t count);

    Motor::Transform* uiRoot = nullptr;
    Motor::Ref<UIEquipmentInventory> equipmentInventory;
    Motor::Ref<UIReinforcePopup> reinforcePopup;
};

// Registers the forge's screens with the HUD's screen factories: the hub, the craft result popup and the
// crafting screen (the composition root calls it at start-up).
void RegisterForgeScreens();

} // namespace Tarnwick::Skarvo::Client
