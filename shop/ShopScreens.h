#pragma once

// What the item and shop screens register with the layers below them: the HUD scenes' factories of the
// inventory popup and of the purchase-missing-items popup every scene defines, the scenes' refresh of that
// popup after a resource change, the item tooltip's screen type and the template paths of the item popups
// (amount pickers and buy popups). The composition root calls RegisterShopScreens once at start-up;
// InstallShopPopups runs again whenever a new UI manager exists (the factories call it). Main thread only.

namespace Tarnwick::Skarvo::Client {

class UIManager;

void RegisterShopScreens();
// The item tooltip type and the item popups' template paths on this UI manager (idempotent).
void InstallShopPopups(UIManager& ui);

} // namespace Tarnwick::Skarvo::Client
