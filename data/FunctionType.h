/*
 * Defines the numbered set of context-menu buttons and declares the conversions between a button's
 * value and its name. One macro holds the pairs of name and number, and it is expanded twice: once
 * into the enum's members and once into the names behind the text conversions. A button added to
 * the macro therefore reaches both, and the two cannot drift apart. Each number is written out, so
 * placing a new entry between two others does not shift those after it. The conversions only look
 * names up, so they need no table loaded first.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The buttons a context menu can offer (there is no 60).
#define SKARVO_FUNCTION_TYPE_MEMBERS(X)                                                                      \
    X(None, 0)                                                                                               \
    X(Details, 1)                                                                                            \
    X(Upgrade, 2)                                                                                            \
    X(SpeedupCash, 3)                                                                                        \
    X(SpeedupItem, 4)                                                                                        \
    X(CityInfo, 5)                                                                                           \
    X(CityBuff, 6)                                                                                           \
    X(Forge, 7)                                                                                              \
    X(DefenseAlly, 8)                                                                                        \
    X(MarchingArmy, 9)                                                                                       \
    X(Research, 10)                                                                                          \
    X(Heal, 11)                                                                                              \
    X(Defenses, 12)                                                                                          \
    X(TrainTroop, 13)                                                                                        \
    X(TrainGolem, 14)                                                                                        \
    X(TrainDragon, 15)                                                                                       \
    X(Alert, 16)                                                                                             \
    X(ManageHero, 17)                                                                                        \
    X(SummonHero, 18)                                                                                        \
    X(HallOfHero, 19)                                                                                        \
    X(Collect, 20)                                                                                           \
    X(ItemFarmUpgrade, 21)                                                                                   \
    X(ItemSawmillUpgrade, 22)                                                                                \
    X(ItemIronMineUpgrade, 23)                                                                               \
    X(ItemManaMineUpgrade, 24)                                                                               \
    X(DailyMission, 25)                                                                                      \
    X(Invite, 26)                                                                                            \
    X(LordHP, 27)                                                                                            \
    X(CaptiveTroop, 28)                                                                                      \
    X(CaptiveHero, 29)                                                                                       \
    X(MakePortal, 30)                                                                                        \
    X(MonthlyEvent, 31)                                                                                      \
    X(Shop, 32)                                                                                              \
    X(MiniGame, 33)                                                                                          \
    X(Management, 34)                                                                                        \
    X(TroopInfo, 35)                                                                                         \
    X(MarchReturn, 36)                                                                                       \
    X(AutoHuntingCancel, 37)                                                                                 \
    X(TeleportCity, 38)                                                                                      \
    X(TerritoryTeleport, 39)                                                                                 \
    X(AllianceBuilding, 40)                                                                                  \
    X(AllienceFlag, 41)                                                                                      \
    X(Portal, 42)                                                                                            \
    X(PortalConfirm, 43)                                                                                     \
    X(PortalConfirmByItem, 44)                                                                               \
    X(BuildingInfo, 45)                                                                                      \
    X(PortalCancel, 46)                                                                                      \
    X(PortalDestroy, 47)                                                                                     \
    X(PlayerInfo, 48)                                                                                        \
    X(Reinforce, 49)                                                                                         \
    X(Check, 50)                                                                                             \
    X(Assist, 51)                                                                                            \
    X(Rally, 52)                                                                                             \
    X(Attack, 53)                                                                                            \
    X(Scout, 54)                                                                                             \
    X(Gather, 55)                                                                                            \
    X(Withdraw, 56)                                                                                          \
    X(Tip, 57)                                                                                               \
    X(Description, 58)                                                                                       \
    X(ArmyInfo, 59)                                                                                          \
    X(PastKings, 61)                                                                                         \
    X(EnterToCity, 62)                                                                                       \
    X(TeleportCityConfirm, 63)                                                                               \
    X(TerritoryTeleportConfirm, 64)                                                                          \
    X(Cancel, 65)                                                                                            \
    X(Equipments, 66)                                                                                        \
    X(MarchAcc, 67)                                                                                          \
    X(LordInfo, 68)                                                                                          \
    X(DungeonInfo, 69)                                                                                       \
    X(ExploreDungeon, 70)                                                                                    \
    X(DuringExpedition, 71)                                                                                  \
    X(Title, 72)                                                                                             \
    X(Offer, 73)                                                                                             \
    X(Trading, 74)                                                                                           \
    X(Auction, 75)                                                                                           \
    X(Barter, 76)                                                                                            \
    X(ViewRSS, 77)                                                                                           \
    X(AllianceCity, 78)                                                                                      \
    X(Construct, 79)                                                                                         \
    X(HellgateInfo, 80)                                                                                      \
    X(Membership, 81)                                                                                        \
    X(ThroneTip, 82)                                                                                         \
    X(Quest, 83)                                                                                             \
    X(LogInReward, 84)                                                                                       \
    X(Soulstone, 85)                                                                                         \
    X(SoulstoneQueue, 86)                                                                                    \
    X(Council, 87)                                                                                           \
    X(WakeupDragonQueue, 88)                                                                                 \
    X(Skin, 89)                                                                                              \
    X(AppointInfo, 90)                                                                                       \
    X(Max, 91)

// The fixed int32_t base lets a FunctionType hold numbers that have no member, such as 60, so a
// switch over it needs a path for values it does not list. A value-initialised FunctionType{} is
// None, because None is 0. The numbers run from 0 to 59 and from 61 to 91: an array indexed by the
// value needs 92 slots, of which slot 60 stays unused. Max is a member like the others, with the
// number 91, so a loop that should visit only real buttons has to stop before it and step over 60.
enum class FunctionType : int32_t { SKARVO_FUNCTION_TYPE_MEMBERS(SKARVO_ENUM_MEMBER) };
// Takes the same list as the enum, so the text follows the spelling in the macro letter for
// letter. Renaming an entry changes what ToString returns and what ParseFunctionType accepts,
// while its number stays the same; stored text with the old name would then no longer parse, but
// stored numbers would still match. This line must come after the enum, whose type it names.
SKARVO_ENUM_NAMES(FunctionType, SKARVO_FUNCTION_TYPE_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(FunctionType value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<FunctionType> ParseFunctionType(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
