#include "minigame/MiniGameScreens.h"

#include "hud/HudScreenFactories.h"
#include "minigame/UIMiniGamePopup.h"

namespace Tarnwick::Skarvo::Client {

void RegisterMiniGameScreens() {
    HudScreenFactories& factories = HudScreenFactories::Current();
    if (!factories.Has("UIMiniGamePopup")) factories.Register<UIMiniGamePopup>("UIMiniGamePopup");
}

} // namespace Tarnwick::Skarvo::Client
