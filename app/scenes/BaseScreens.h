/*
 * Holds constant declarations that tie a popup type to its prefab path, and gathers them in one
 * ordered array for code that defines them as a group. As inline constants they are single objects
 * across the program, so the pointers in the array are the same wherever the header is included.
 */
#pragma once

// The popups every scene defines among its lazy popups (`Scene::InitializeLazy`), in that order. Their
// classes sit in the HUD's widgets and the features; the factories register under these types.

#include "app/scenes/ScreenDeclaration.h"

namespace Tarnwick::Skarvo::Client::BaseScreens {

inline constexpr ScreenDeclaration UIPurchasePopup{
    .popupType = "UIPurchasePopup", .path = "UI_Prefabs/Common/Resource_Gain", .inTable = true};
// This path ends in _One while the sub-skill popup below uses the same name without it, so the two
// are easily swapped.
inline constexpr ScreenDeclaration UIDivinePowerLearnSkillPopup{.popupType = "UIDivinePowerLearnSkillPopup",
                                                                .path =
                                                                    "UI_Prefabs/Lord/Popup_Lord_Skill_One",
                                                                .inTable = true};
inline constexpr ScreenDeclaration UIDivinePowerLearnSubSkillPopup{.popupType =
                                                                       "UIDivinePowerLearnSubSkillPopup",
                                                                   .path = "UI_Prefabs/Lord/Popup_Lord_Skill",
                                                                   .inTable = true};
inline constexpr ScreenDeclaration UIHeroLockedSkillPopup{
    .popupType = "UIHeroLockedSkillPopup", .path = "UI_Prefabs/Hero/Popup_HeroSkill_Unlock", .inTable = true};
inline constexpr ScreenDeclaration UIAbilityDetailPopup{
    .popupType = "UIAbilityDetailPopup", .path = "UI_Prefabs/Lord/Lord_DetailInfo", .inTable = true};

// A declaration added above is reached through this array only once its address is listed here.
inline constexpr const ScreenDeclaration* All[] = {&UIPurchasePopup, &UIDivinePowerLearnSkillPopup,
                                                   &UIDivinePowerLearnSubSkillPopup, &UIHeroLockedSkillPopup,
                                                   &UIAbilityDetailPopup};

} // namespace Tarnwick::Skarvo::Client::BaseScreens
