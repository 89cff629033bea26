#pragma once

// The city's building screens in the screen factories: the construction, upgrade and information screens,
// the vault, the clinic, the troop podium, the city information, the embassy, the academy (with its research
// tree and upgrade popup), the training screen, the castle skin screen and the HUD's resource popup are
// made on the first read of their popup type, under the popup layer of the scene that asks, closed; so are
// the castle level-up banner and, under the main layer, the citizens' speech bubble. The city scene wires
// their callbacks when it takes them. Each screen's type and template are its class's declaration (`Screen`).
// Main thread only.

#include <string_view>

#include "city/happenings/CitySpecialEffects.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingSkin.h"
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

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;

namespace CityBuildingScreens {
inline constexpr std::string_view Construct = UIBuildingConstruct::Screen.popupType;
inline constexpr std::string_view Upgrade = UIBuildingUpgrade::Screen.popupType;
inline constexpr std::string_view Info = UIBuildingInfo::Screen.popupType;
inline constexpr std::string_view Vault = UIVaultPopup::Screen.popupType;
inline constexpr std::string_view Clinic = UITroopClinic::Screen.popupType;
inline constexpr std::string_view CityInformation = UICityInformationPopup::Screen.popupType;
inline constexpr std::string_view Embassy = UIEmbassyPopupmenu::Screen.popupType;
inline constexpr std::string_view Podium = UITroopPodium::Screen.popupType;
inline constexpr std::string_view Academy = AcademyPopupMenu::Screen.popupType;
inline constexpr std::string_view Training = UITrainPopup::Screen.popupType;
inline constexpr std::string_view AcademyTree = AcademySkillTreePopupMenu::Screen.popupType;
inline constexpr std::string_view AcademyUpgrade = UIPopupAcademyUpgrade::Screen.popupType;
inline constexpr std::string_view Resources = UIResourcePopup::Screen.popupType;

// Registers the screens' factories (each popup type once).
void Register(HudScreenFactories& factories);
} // namespace CityBuildingScreens

} // namespace Tarnwick::Skarvo::Client
