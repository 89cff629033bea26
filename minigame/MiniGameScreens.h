#pragma once

// What the card game registers with the layers below it: the factory of the card game screen
// ("UIMiniGamePopup", made on first use under the popup layer of the scene that asks, closed). The
// composition root calls RegisterMiniGameScreens once at start-up. Main thread only.

namespace Tarnwick::Skarvo::Client {

void RegisterMiniGameScreens();

} // namespace Tarnwick::Skarvo::Client
