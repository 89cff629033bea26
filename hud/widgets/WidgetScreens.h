#pragma once

// The screen factories of the shared widgets' popups: the player card ("UIPlayerInfoPopup", a slot of the
// HUD scenes) and the ability details ("UIAbilityDetailPopup", a popup every scene defines). The
// composition root registers them with the other screens' factories.

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;

void RegisterWidgetScreens(HudScreenFactories& factories);

} // namespace Tarnwick::Skarvo::Client
