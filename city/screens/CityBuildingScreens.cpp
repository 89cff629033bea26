/*
 * Hands the HUD's screen factories one list with an entry for each building screen class, named by
 * type alone.
 */
#include "city/screens/CityBuildingScreens.h"

#include "hud/HudScreenFactories.h"

namespace Tarnwick::Skarvo::Client::CityBuildingScreens {

void Register(HudScreenFactories& factories) {
    using F = HudScreenFactories;
    // A new screen needs its header included and one more entry in this list. Not each entry has a
    // name constant in the namespace: the skin screen, the level-up banner and the speech bubble
    // have none there.
    factories.Register({
        F::Plain<UIBuildingConstruct>(),
        F::Plain<UIBuildingUpgrade>(),
        F::Plain<UIBuildingInfo>(),
        F::Plain<UIVaultPopup>(),
        F::Plain<UITroopClinic>(),
        F::Plain<UICityInformationPopup>(),
        F::Plain<UIEmbassyPopupmenu>(),
        F::Plain<UITroopPodium>(),
        F::Plain<UITrainPopup>(),
        F::Plain<AcademyPopupMenu>(),
        F::Plain<AcademySkillTreePopupMenu>(),
        F::Plain<UIResourcePopup>(),
        F::Plain<UIPopupAcademyUpgrade>(),
        F::Plain<UIBuildingSkin>(),
        F::Plain<UICastleLevelUpPopup>(),
        F::Plain<UIRandomDialogue>(),
    });
}

} // namespace Tarnwick::Skarvo::Client::CityBuildingScreens
