#include "hud/widgets/WidgetScreens.h"

#include "hud/HudScreenFactories.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "hud/widgets/UIPlayerInfoPopup.h"

namespace Tarnwick::Skarvo::Client {

void RegisterWidgetScreens(HudScreenFactories& factories) {
    factories.Register({HudScreenFactories::Plain<UIPlayerInfoPopup>()});
    factories.Register<UIAbilityDetailPopup>("UIAbilityDetailPopup");
}

} // namespace Tarnwick::Skarvo::Client
