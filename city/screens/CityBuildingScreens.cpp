#include "city/screens/CityBuildingScreens.h"

#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/UIEmbassyPopupmenu.h"
#include "city/screens/common/UIResourcePopup.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopPodium.h"
#include "hud/HudScreenFactories.h"

namespace Tarnwick::Skarvo::Client::CityBuildingScreens {

namespace {

// The screen from its own template under the asking scene's layer, closed.
template <class T> HudScreenFactories::Factory PopupOf() {
    return [](const HudScreenLoad& load) -> Motor::Component* {
        HudScreenLoad own = load;
        own.path = T::AssetPath;
        own.kind = HudScreenLoadKind::Popup;
        return HudScreenFactories::Load<T>(own);
    };
}

} // namespace

void Register(HudScreenFactories& factories) {
    if (!factories.Has(Construct)) factories.Register(Construct, PopupOf<UIBuildingConstruct>());
    if (!factories.Has(Upgrade)) factories.Register(Upgrade, PopupOf<UIBuildingUpgrade>());
    if (!factories.Has(Info)) factories.Register(Info, PopupOf<UIBuildingInfo>());
    if (!factories.Has(Vault)) factories.Register(Vault, PopupOf<UIVaultPopup>());
    if (!factories.Has(Clinic)) factories.Register(Clinic, PopupOf<UITroopClinic>());
    if (!factories.Has(CityInformation))
        factories.Register(CityInformation, PopupOf<UICityInformationPopup>());
    if (!factories.Has(Embassy)) factories.Register(Embassy, PopupOf<UIEmbassyPopupmenu>());
    if (!factories.Has(Podium)) factories.Register(Podium, PopupOf<UITroopPodium>());
    if (!factories.Has(Training)) factories.Register(Training, PopupOf<UITrainPopup>());
    if (!factories.Has(Academy)) factories.Register(Academy, PopupOf<AcademyPopupMenu>());
    if (!factories.Has(AcademyTree)) factories.Register(AcademyTree, PopupOf<AcademySkillTreePopupMenu>());
    if (!factories.Has(Resources)) factories.Register(Resources, PopupOf<UIResourcePopup>());
    if (!factories.Has(AcademyUpgrade)) factories.Register(AcademyUpgrade, PopupOf<UIPopupAcademyUpgrade>());
}

} // namespace Tarnwick::Skarvo::Client::CityBuildingScreens
