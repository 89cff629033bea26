/*
 * Takes the current factory registry itself, with no argument, and adds a plain factory for the
 * card game popup.
 */
#include "minigame/MiniGameScreens.h"

#include "hud/HudScreenFactories.h"
#include "minigame/UIMiniGamePopup.h"

namespace Tarnwick::Skarvo::Client {

void RegisterMiniGameScreens() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register({HudScreenFactories::Plain<UIMiniGamePopup>()});
}

} // namespace Tarnwick::Skarvo::Client
