#pragma once

// The screens a scene holds, or code below their feature opens, although their classes sit in a feature
// above it: the city scene holds the hero hall's, the forge's, the markets', the card game's and the
// events' screens, and the HUD the city's resource and embassy screens. Each is declared here once, where
// the scene and the feature that makes it both see it; the feature's class names its declaration as its
// `Screen`. A screen only its own feature places is declared beside its class instead.

#include "hud/ScreenDeclaration.h"

namespace Tarnwick::Skarvo::Client::SceneScreens {

using Kind = HudScreenLoadKind;
using enum ScreenScene;

// ---- held by the city ----
inline constexpr ScreenDeclaration LordHealthPopup{
    .popupType = "LordHealthPopup", .path = "UI_Prefabs/Lord/Velkaran_Health", .scenes = City};
inline constexpr ScreenDeclaration UIBlacksmithPopup{
    .popupType = "UIBlacksmithPopup", .path = "UI_Prefabs/Forge/Forge_Equipment", .scenes = City};
inline constexpr ScreenDeclaration HeroPopupMenu{
    .popupType = "HeroPopupMenu", .path = "UI_Prefabs/Hero/Hero_List", .scenes = City, .inTable = true};
inline constexpr ScreenDeclaration HeroDetailMenu{
    .popupType = "HeroDetailMenu", .path = "UI_Prefabs/Hero/Hero_Info", .scenes = City, .inTable = true};
inline constexpr ScreenDeclaration HeroNominationPopup{
    .popupType = "HeroNominationPopup", .path = "UI_Prefabs/Hero/Hero_Nominate", .scenes = City};
// Made once for the city and kept closed until a gem slot opens it.
inline constexpr ScreenDeclaration HeroEquipGemPopup{.popupType = "HeroEquipGemPopup",
                                                     .path = "UI_Prefabs/Hero/Popup_Hero_InGem",
                                                     .scenes = City,
                                                     .inTable = true};
inline constexpr ScreenDeclaration JailPopup{
    .popupType = "JailPopup", .path = "UI_Prefabs/Jail/Jail_List", .scenes = City};
inline constexpr ScreenDeclaration UIBarter{
    .popupType = "UIBarter", .path = "UI_Prefabs/Commerce/Commerce_Trade", .scenes = City};
inline constexpr ScreenDeclaration UIAuction{
    .popupType = "UIAuction", .path = "UI_Prefabs/Commerce/Commerce_Auction", .scenes = City};
inline constexpr ScreenDeclaration UICashMembershipPopup{.popupType = "UICashMembershipPopup",
                                                         .path =
                                                             "UI_Prefabs/CashShop/Popup_CashShop_Membership",
                                                         .scenes = City};
inline constexpr ScreenDeclaration UIMiniGamePopup{
    .popupType = "UIMiniGamePopup", .path = "UI_Prefabs/Tavern/CardGame", .scenes = City};
inline constexpr ScreenDeclaration AttendancePopup{
    .popupType = "AttendancePopup", .path = "UI_Prefabs/Common/ActivityReward", .scenes = City};
inline constexpr ScreenDeclaration EventPopup{
    .popupType = "EventPopup", .path = "UI_Prefabs/Event/Event_Main", .scenes = City};

// ---- the city's screens held by every HUD scene ----
inline constexpr ScreenDeclaration UIEmbassyPopupmenu{.popupType = "UIEmbassyPopupmenu",
                                                      .path = "UI_Prefabs/Building/Embassy_Reinforcements",
                                                      .scenes = City | Hud};
inline constexpr ScreenDeclaration UIResourcePopup{
    .popupType = "UIResourcePopup", .path = "UI_Prefabs/Common/Resource_Gain", .scenes = Hud};

} // namespace Tarnwick::Skarvo::Client::SceneScreens
