/*
 * Hands the given registry a plain factory made from the player popup's type, and one for the
 * ability popup under the popup type BaseScreens declares.
 */
#include "hud/widgets/WidgetScreens.h"

#include "app/scenes/BaseScreens.h"
#include "hud/HudScreenFactories.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "hud/widgets/UIPlayerInfoPopup.h"

namespace Tarnwick::Skarvo::Client {

void RegisterWidgetScreens(HudScreenFactories& factories) {
    factories.Register({HudScreenFactories::Plain<UIPlayerInfoPopup>()});
    factories.Register<UIAbilityDetailPopup>(BaseScreens::UIAbilityDetailPopup.popupType);
}

} // namespace Tarnwick::Skarvo::Client
