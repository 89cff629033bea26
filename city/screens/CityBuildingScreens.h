#pragma once

// The city's building screens in the screen factories: the construction, upgrade and information screens,
// the vault, the clinic, the troop podium, the city information, the embassy, the academy (with its research
// tree and upgrade popup), the training screen and the HUD's resource popup are made on the first read of
// their popup type, under the popup layer of the scene that asks, closed. The city scene wires their
// callbacks when it takes them. Main thread only.

#include <string_view>

namespace Tarnwick::Skarvo::Client {

class HudScreenFactories;

namespace CityBuildingScreens {
inline constexpr std::string_view Construct = "UIBuildingConstruct";
inline constexpr std::string_view Upgrade = "UIBuildingUpgrade";
inline constexpr std::string_view Info = "UIBuildingInfo";
inline constexpr std::string_view Vault = "UIVaultPopup";
inline constexpr std::string_view Clinic = "UITroopClinic";
inline constexpr std::string_view CityInformation = "UICityInformationPopup";
inline constexpr std::string_view Embassy = "UIEmbassyPopupmenu";
inline constexpr std::string_view Podium = "UITroopPodium";
inline constexpr std::string_view Academy = "AcademyPopupMenu";
inline constexpr std::string_view Training = "UITrainPopup";
inline constexpr std::string_view AcademyTree = "AcademySkillTreePopupMenu";
inline constexpr std::string_view AcademyUpgrade = "UIPopupAcademyUpgrade";
inline constexpr std::string_view Resources = "UIResourcePopup";

// Registers the screens' factories (each popup type once).
void Register(HudScreenFactories& factories);
} // namespace CityBuildingScreens

} // namespace Tarnwick::Skarvo::Client
