/*
 * Builds compile-time constants that describe screens: a type name, a prefab path where the kind
 * needs one, the scenes that hold the screen, and flags. A scene and the feature that makes the
 * screen meet by naming the same constant, so neither has to repeat the path or the flags. The
 * constants are `inline`, so the program has one object of each however many sources include it.
 * Fields that a declaration leaves out take the defaults of `ScreenDeclaration`, and the
 * designators have to follow the order in which that struct declares its members.
 */
#pragma once

// The screens a scene holds, or code below their feature opens, although their classes sit in a feature
// above it: the city scene holds the hero hall's, the forge's, the markets', the card game's and the
// events' screens (the world scene the events' too), every HUD scene the lord's, the forge's, the mail's, the
// alliance's, the shop's, the quests' and the world's shared screens, and the world scene the shop's VIP
// finder. Each is declared here once, where the scene and the feature that makes it both see it; the
// feature's class names its declaration as its `Screen`. A screen only its own feature places is declared
// beside its class instead.

#include "app/scenes/ScreenDeclaration.h"

namespace Tarnwick::Skarvo::Client::SceneScreens {

using Kind = HudScreenLoadKind;
using enum ScreenScene;

// ---- held by the city ----
inline constexpr ScreenDeclaration LordHealthPopup{
    .popupType = "LordHealthPopup", .path = "UI_Prefabs/Lord/Velkaran_Health", .scenes = City};
// The `popupType` text repeats the constant's name here and in the other declarations of this
// namespace. The compiler does not compare the two, so a rename has to change both.
inline constexpr ScreenDeclaration UIBlacksmithPopup{
    .popupType = "UIBlacksmithPopup", .path = "UI_Prefabs/Forge/Forge_Equipment", .scenes = City};
// The hero list sets `inTable`, as the hero details and the gem popup do, while the nomination
// popup does not. The flag belongs to the single screen and not to its prefab folder.
inline constexpr ScreenDeclaration HeroPopupMenu{
    .popupType = "HeroPopupMenu", .path = "UI_Prefabs/Hero/Hero_List", .scenes = City, .inTable = true};
// Details have a prefab of their own, so opening them from the list means a second screen and not
// another state of the first.
inline constexpr ScreenDeclaration HeroDetailMenu{
    .popupType = "HeroDetailMenu", .path = "UI_Prefabs/Hero/Hero_Info", .scenes = City, .inTable = true};
// With `inTable` left out, this screen takes the default, unlike the hero list and details next to
// it.
inline constexpr ScreenDeclaration HeroNominationPopup{
    .popupType = "HeroNominationPopup", .path = "UI_Prefabs/Hero/Hero_Nominate", .scenes = City};
// Made once for the city and kept closed until a gem slot opens it.
inline constexpr ScreenDeclaration HeroEquipGemPopup{.popupType = "HeroEquipGemPopup",
                                                     .path = "UI_Prefabs/Hero/Popup_Hero_InGem",
                                                     .scenes = City,
                                                     .inTable = true};
// Held by the city alone, although the bail request from the same prefab folder is declared for
// the HUD scenes. The folder in a path says nothing about the scenes.
inline constexpr ScreenDeclaration JailPopup{
    .popupType = "JailPopup", .path = "UI_Prefabs/Jail/Jail_List", .scenes = City};
// The trading port is reached through the interfaces in hud/MarketScreens.h, so the city needs
// this constant and an interface but not the screen's class.
inline constexpr ScreenDeclaration UIBarter{
    .popupType = "UIBarter", .path = "UI_Prefabs/Commerce/Commerce_Trade", .scenes = City};
// The auction follows the player's resources while open, as the trading port does, and so belongs
// to the same scene.
inline constexpr ScreenDeclaration UIAuction{
    .popupType = "UIAuction", .path = "UI_Prefabs/Commerce/Commerce_Auction", .scenes = City};
// The membership popup is for the city, while the shop and its detail popup from the same folder
// are for the HUD scenes and set `inTable`.
inline constexpr ScreenDeclaration UICashMembershipPopup{.popupType = "UICashMembershipPopup",
                                                         .path =
                                                             "UI_Prefabs/CashShop/Popup_CashShop_Membership",
                                                         .scenes = City};
inline constexpr ScreenDeclaration UIMiniGamePopup{
    .popupType = "UIMiniGamePopup", .path = "UI_Prefabs/Tavern/CardGame", .scenes = City};
inline constexpr ScreenDeclaration AttendancePopup{
    .popupType = "AttendancePopup", .path = "UI_Prefabs/Common/ActivityReward", .scenes = City};
// Scenes combine with `|`. This screen names the city and the world one by one, where the next
// group uses `Hud`.
inline constexpr ScreenDeclaration EventPopup{
    .popupType = "EventPopup", .path = "UI_Prefabs/Event/Event_Main", .scenes = City | World};

// ---- held by every HUD scene (the city's and the world's) ----
inline constexpr ScreenDeclaration LordUIBind{.popupType = "LordUIBind", .kind = Kind::Bind, .scenes = Hud};
// A `Bind` declaration has no path; that holds for the five of them here (lord, forge, quest, mail
// and alliance). Giving one of them a path, or dropping the kind, would describe a different sort
// of screen.
inline constexpr ScreenDeclaration ForgeUIBind{.popupType = "ForgeUIBind", .kind = Kind::Bind, .scenes = Hud};
// `Kind::UI` is written out because the popups above rely on the default kind. Unlike the `Bind`
// entries, it comes with a prefab path.
inline constexpr ScreenDeclaration UICraftResultPopup{.popupType = "UICraftResultPopup",
                                                      .path = "UI_Prefabs/Forge/Popup_Equip_Complete",
                                                      .kind = Kind::UI,
                                                      .scenes = Hud};
inline constexpr ScreenDeclaration QuestUIBind{.popupType = "QuestUIBind", .kind = Kind::Bind, .scenes = Hud};
inline constexpr ScreenDeclaration MailBoxUIBind{
    .popupType = "MailBoxUIBind", .kind = Kind::Bind, .scenes = Hud};
inline constexpr ScreenDeclaration AllianceUIBind{
    .popupType = "AllianceUIBind", .kind = Kind::Bind, .scenes = Hud};
// This is the plain flag editor. The custom flag editor further down has its own prefab and sets
// two more flags, so the two declarations cannot stand in for each other.
inline constexpr ScreenDeclaration UIAllianceFlagEditPopup{.popupType = "UIAllianceFlagEditPopup",
                                                           .path = "UI_Prefabs/Alliance/Alliance_Flag",
                                                           .scenes = Hud,
                                                           .inTable = true};
inline constexpr ScreenDeclaration UICityBuffPopup{
    .popupType = "UICityBuffPopup", .path = "UI_Prefabs/Building/City_Buff", .scenes = Hud};
// The second level of the city buff screen is a separate prefab, so it can be opened and closed
// apart from the list above.
inline constexpr ScreenDeclaration CityBuffDetailPopupMenu{
    .popupType = "CityBuffDetailPopupMenu", .path = "UI_Prefabs/Building/City_Buff_2depth", .scenes = Hud};
inline constexpr ScreenDeclaration UIInventoryPopup{
    .popupType = "UIInventoryPopup", .path = "UI_Prefabs/Inventory/Inventory", .scenes = Hud};
inline constexpr ScreenDeclaration UIResourceInformationPopup{
    .popupType = "UIResourceInformationPopup", .path = "UI_Prefabs/World/Popup_ResourcesInfo", .scenes = Hud};
// Elite resource tiles have their own prefab and type name beside the ordinary ones; code that
// opens the information popup has to choose between the two constants.
inline constexpr ScreenDeclaration UIEliteResourceInformationPopup{
    .popupType = "UIEliteResourceInformationPopup",
    .path = "UI_Prefabs/World/Popup_EliteResourcesInfo",
    .scenes = Hud};
inline constexpr ScreenDeclaration UICashShopPopup{
    .popupType = "UICashShopPopup", .path = "UI_Prefabs/CashShop/CashShop", .scenes = Hud, .inTable = true};
// Matches the shop itself in scenes and in `inTable`; the path is the one real difference.
inline constexpr ScreenDeclaration UICashShopDetailPopup{.popupType = "UICashShopDetailPopup",
                                                         .path = "UI_Prefabs/CashShop/Popup_CashShop",
                                                         .scenes = Hud,
                                                         .inTable = true};
inline constexpr ScreenDeclaration UIChapterQuestPopup{.popupType = "UIChapterQuestPopup",
                                                       .path = "UI_Prefabs/Common/Popup_ChapterQuest",
                                                       .scenes = Hud,
                                                       .inTable = true};
// Declared for the HUD scenes, since the HUD's bail button belongs to a HUD that both the city and
// the world use.
inline constexpr ScreenDeclaration RequestBailPopup{
    .popupType = "RequestBailPopup", .path = "UI_Prefabs/Jail/Popup_RequestBail", .scenes = Hud};
inline constexpr ScreenDeclaration UIChatPopupMenu{
    .popupType = "UIChatPopupMenu", .path = "UI_Prefabs/Chatting/Chatting", .scenes = Hud, .inTable = true};
inline constexpr ScreenDeclaration UIVipPopup{
    .popupType = "UIVipPopup", .path = "UI_Prefabs/VIP/VIP_List", .scenes = Hud};
inline constexpr ScreenDeclaration UIRankingPopupMenu{
    .popupType = "UIRankingPopupMenu", .path = "UI_Prefabs/Ranking/Ranking", .scenes = Hud};
// The path lies in the World folder, yet the screen is held by the HUD scenes and so can be opened
// from the city too.
inline constexpr ScreenDeclaration UIThroneManager{
    .popupType = "UIThroneManager", .path = "UI_Prefabs/World/Velkaran_Setting", .scenes = Hud};
inline constexpr ScreenDeclaration UIAppointThroneTitle{
    .popupType = "UIAppointThroneTitle", .path = "UI_Prefabs/World/Position_Setting", .scenes = Hud};
inline constexpr ScreenDeclaration DialogueUI{
    .popupType = "DialogueUI", .path = "UI_Prefabs/Hero/Hero_DialogueAni", .scenes = Hud, .inTable = true};
// Sets `currentPopupLayer` but not `shared`; the two flags are independent, as the next two
// declarations set both.
inline constexpr ScreenDeclaration UIWatchtowerInfoPopup{.popupType = "UIWatchtowerInfoPopup",
                                                         .path = "UI_Prefabs/Building/WatchTower_Info",
                                                         .scenes = Hud,
                                                         .inTable = true,
                                                         .currentPopupLayer = true};
inline constexpr ScreenDeclaration UIAllianceLeafletPopup{.popupType = "UIAllianceLeafletPopup",
                                                          .path = "UI_Prefabs/Alliance/Popup_Alliance_Info",
                                                          .scenes = Hud,
                                                          .inTable = true,
                                                          .currentPopupLayer = true,
                                                          .shared = true};
// Carries the same three flags as the alliance leaflet above. The plain flag editor has `inTable`
// alone.
inline constexpr ScreenDeclaration UIAllianceCustomFlagEditPopup{
    .popupType = "UIAllianceCustomFlagEditPopup",
    .path = "UI_Prefabs/Alliance/Alliance_Custom_Flag",
    .scenes = Hud,
    .inTable = true,
    .currentPopupLayer = true,
    .shared = true};
// One of three declarations here of `Kind::UI`, with the craft result and the alliance building
// preparation. This one sets `inTable`, the craft result does not.
inline constexpr ScreenDeclaration UILordLevelUpPopup{.popupType = "UILordLevelUpPopup",
                                                      .path = "UI_Prefabs/Common/Lord_LevelUp_Ani",
                                                      .kind = Kind::UI,
                                                      .scenes = Hud,
                                                      .inTable = true};
// `Kind::Own` has no path, so there is no prefab to name here. It is `shared` without `inTable` or
// `currentPopupLayer`, a combination no other declaration in this namespace has.
inline constexpr ScreenDeclaration UIToastMessageIncleaseBattlePower{
    .popupType = "UIToastMessageIncleaseBattlePower", .kind = Kind::Own, .scenes = Hud, .shared = true};
inline constexpr ScreenDeclaration UIAllianceBuildingPreparation{
    .popupType = "UIAllianceBuildingPreparation",
    .path = "UI_Prefabs/Alliance/Popup_AllianceDomain_Build",
    .kind = Kind::UI,
    .scenes = Hud,
    .inTable = true};
inline constexpr ScreenDeclaration UIAllianceMemberPopup{.popupType = "UIAllianceMemberPopup",
                                                         .path = "UI_Prefabs/Alliance/Alliance_Members",
                                                         .scenes = Hud,
                                                         .inTable = true};
inline constexpr ScreenDeclaration UIAllianceRelationshipPopup{
    .popupType = "UIAllianceRelationshipPopup",
    .path = "UI_Prefabs/Alliance/Popup_Alliance_Relationship",
    .scenes = Hud,
    .inTable = true};
// The organizer and the team icon popup below are separate prefabs from the same folder with the
// same scenes and flags.
inline constexpr ScreenDeclaration UIMarchTroopOrganizer{.popupType = "UIMarchTroopOrganizer",
                                                         .path = "UI_Prefabs/Troop/Troop_Setting",
                                                         .scenes = Hud,
                                                         .inTable = true};
inline constexpr ScreenDeclaration UIPopupTeamIcon{.popupType = "UIPopupTeamIcon",
                                                   .path = "UI_Prefabs/Troop/Popup_TeamSetting_Icon",
                                                   .scenes = Hud,
                                                   .inTable = true};
inline constexpr ScreenDeclaration UIThroneTitleLeafletPopup{.popupType = "UIThroneTitleLeafletPopup",
                                                             .path = "UI_Prefabs/World/Popup_Position",
                                                             .scenes = Hud,
                                                             .inTable = true};

// ---- the city's screens held by every HUD scene ----
inline constexpr ScreenDeclaration UIEmbassyPopupmenu{.popupType = "UIEmbassyPopupmenu",
                                                      .path = "UI_Prefabs/Building/Embassy_Reinforcements",
                                                      .scenes = City | Hud};
// Names `Hud` alone, where the embassy screen above names `City | Hud`, although both stand under
// one heading.
inline constexpr ScreenDeclaration UIResourcePopup{
    .popupType = "UIResourcePopup", .path = "UI_Prefabs/Common/Resource_Gain", .scenes = Hud};

// ---- held by the world ----
inline constexpr ScreenDeclaration UIVipFinderPopup{
    .popupType = "UIVipFinderPopup", .path = "UI_Prefabs/World/Popup_Search", .scenes = World};

} // namespace Tarnwick::Skarvo::Client::SceneScreens
