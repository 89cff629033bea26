/*
 * Defines the error codes as one macro list and derives from it both the enumeration and a table
 * of names, so a new entry needs no second edit to become printable and parseable. The functions
 * declared at the end convert between raw numbers, codes and names using that table. A raw number
 * is checked with IsDefined before a cast to the enumeration, because the cast itself accepts
 * numbers in the gaps. For members, ToString and TryParseExceptionCode are inverses; for other
 * numbers they are not. The order and uniqueness the lookups depend on are asserted where those
 * functions are implemented.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo {

// Error codes shared with the server. Numbers come in blocks by game area; the first number of most blocks
// names the area itself and the gaps between blocks are not codes. The list is in ascending number
// (EnumMembers(ExceptionCode{}) lists them so).
#define SKARVO_EXCEPTION_CODE_MEMBERS(X)                                                                     \
    X(Unknown, 0)                                                                                            \
                                                                                                             \
    X(NetInvalidPacket, 100)                                                                                 \
    X(NetTimeSync, 101)                                                                                      \
    X(NetServerNotFound, 102)                                                                                \
    X(NetInvalidServer, 103)                                                                                 \
    X(NetAccountNotFound, 104)                                                                               \
                                                                                                             \
    X(TroopFormation, 200)                                                                                   \
    X(IncorrectFormationIdx, 201)                                                                            \
                                                                                                             \
    X(General, 1000)                                                                                         \
    X(GeneralNotAuthorized, 1001)                                                                            \
    X(GeneralAccountDisabled, 1002)                                                                          \
    X(GeneralInvalidUserID, 1003)                                                                            \
    X(GeneralInsufficientResource, 1004)                                                                     \
    X(GeneralInsufficientCash, 1005)                                                                         \
    X(GeneralInsufficientItem, 1006)                                                                         \
    X(GeneralInsufficientChip, 1007)                                                                         \
    X(GeneralUnsatisfiedCost, 1008)                                                                          \
    X(GeneralInsufficientBuildingLevel, 1009)                                                                \
    X(GeneralInvalidAccountToken, 1010)                                                                      \
    X(GeneralInvalidKvsnOrKvToken, 1011)                                                                     \
    X(GeneralStringLength, 1012)                                                                             \
    X(GeneralStringInvalidChar, 1013)                                                                        \
    X(GeneralMessageTooShort, 1014)                                                                          \
    X(GeneralMessageTooLong, 1015)                                                                           \
    X(GeneralMessageInvalidCharacter, 1016)                                                                  \
    X(GeneralMessageInvalidWord, 1017)                                                                       \
    X(GeneralInvalidGoldDeposit, 1018)                                                                       \
    X(GeneralInvalidGoldPay, 1019)                                                                           \
    X(GeneralInvalidTutorialPhase, 1020)                                                                     \
    X(GeneralUserNameDuplicated, 1021)                                                                       \
    X(GeneralInvalidKVToken, 1022)                                                                           \
    X(GeneralUpdateKVToken, 1023)                                                                            \
    X(GeneralInvalidApplication, 1024)                                                                       \
    X(GeneralServerBusy, 1025)                                                                               \
                                                                                                             \
    X(City, 1100)                                                                                            \
    X(CityInvalidSlotID, 1101)                                                                               \
    X(CityInvalidSlot, 1102)                                                                                 \
    X(CityInvalidBuildingFamily, 1103)                                                                       \
    X(CityInvalidBuildingKey, 1104)                                                                          \
    X(CityInvalidBuildingID, 1105)                                                                           \
    X(CityInvalidBuildingData, 1106)                                                                         \
    X(CityBuildingNotOpened, 1107)                                                                           \
    X(CityUnsatisfiedPrerequisite, 1108)                                                                     \
    X(CityConstructionQueueFull, 1109)                                                                       \
    X(CityInvalidConstructionQueue, 1110)                                                                    \
    X(CityConstructionNotFinished, 1111)                                                                     \
    X(CityAlreadyConstructed, 1112)                                                                          \
    X(CityNotConstructed, 1113)                                                                              \
    X(CityBuildingMaxLevel, 1114)                                                                            \
    X(CityProductionBuildingSlotFull, 1115)                                                                  \
    X(CityNotSatisfiedSlotsOpenCastleLevel, 1116)                                                            \
    X(CityInvalidProperty, 1117)                                                                             \
    X(CityInvalidCastleSkinID, 1118)                                                                         \
                                                                                                             \
    X(Troop, 1200)                                                                                           \
    X(TroopInvalidID, 1201)                                                                                  \
    X(TroopInvalidCount, 1202)                                                                               \
    X(TroopGolemCapacityExceed, 1203)                                                                        \
    X(TroopInsufficient, 1204)                                                                               \
    X(TroopEmpty, 1205)                                                                                      \
    X(TrainInvalidBuildingKey, 1206)                                                                         \
    X(TrainLimit, 1207)                                                                                      \
    X(TrainingQueueAlreadyExist, 1208)                                                                       \
    X(TrainingQueueInvalid, 1209)                                                                            \
    X(TrainingFinishTimeInvalid, 1210)                                                                       \
                                                                                                             \
    X(Research, 1300)                                                                                        \
    X(ResearchInvalidID, 1301)                                                                               \
    X(ResearchNextDataInvalid, 1302)                                                                         \
    X(ResearchPrerequisiteCountInvalid, 1303)                                                                \
    X(StudyQueueAlreadyExist, 1304)                                                                          \
    X(StudyQueueInvalid, 1305)                                                                               \
    X(StudyFinishTimeInvalid, 1306)                                                                          \
    X(StudyAlreadyFinished, 1307)                                                                            \
                                                                                                             \
    X(Hero, 1400)                                                                                            \
    X(HeroInvalidID, 1401)                                                                                   \
    X(HeroInvalidQueue, 1402)                                                                                \
    X(HeroInvalidStatus, 1403)                                                                               \
    X(HeroQueueInvalid, 1404)                                                                                \
    X(HeroQueueAlreadyExist, 1405)                                                                           \
    X(HeroNotExist, 1406)                                                                                    \
    X(HeroAlreadyExist, 1407)                                                                                \
    X(HeroFinishSummonTimeInvalid, 1408)                                                                     \
    X(HeroFinishRankUpTimeInvalid, 1409)                                                                     \
    X(HeroFinishReviveTimeInvalid, 1410)                                                                     \
    X(HeroAddExpFailed, 1411)                                                                                \
    X(HeroAlreadyNominated, 1412)                                                                            \
    X(HeroCantBeNominated, 1413)                                                                             \
    X(HeroNominationSlotLocked, 1414)                                                                        \
    X(HeroInvalidLevel, 1415)                                                                                \
                                                                                                             \
    X(Talent, 1500)                                                                                          \
    X(TalentInvalidID, 1501)                                                                                 \
    X(TalentPrerequisiteCountInvalid, 1502)                                                                  \
    X(TalentUsablePointInvalid, 1503)                                                                        \
    X(TalentDoNotLearningYet, 1504)                                                                          \
    X(TalentInvalidActiveType, 1505)                                                                         \
    X(TalentBuffQueueInvalid, 1506)                                                                          \
    X(TalentCooltimeQueueInvalid, 1507)                                                                      \
    X(TalentLevelInvalid, 1508)                                                                              \
    X(TalentUnlearnItemInvalid, 1509)                                                                        \
    X(TalentUnlearnCashInvalid, 1510)                                                                        \
    X(TalentSlaughterInactivate, 1511)                                                                       \
    X(LordInvalidIconIndex, 1512)                                                                            \
    X(DivinePowerNotEnoughPoint, 1513)                                                                       \
    X(DivinePowerSkillInvalid, 1514)                                                                         \
    X(DivinePowerSkillInsufficient, 1515)                                                                    \
    X(DivinePowerSkillMaxPoint, 1516)                                                                        \
    X(DivinePowerEquipSlotInvalid, 1517)                                                                     \
    X(DivinePowerSkillInCollingTime, 1518)                                                                   \
                                                                                                             \
    X(CityBuff, 1600)                                                                                        \
    X(CityBuffInvalidModifierTrait, 1601)                                                                    \
    X(CityBuffInvalidID, 1602)                                                                               \
    X(CityBuffInvalidQueue, 1603)                                                                            \
    X(CityBuffInvalidResetType, 1604)                                                                        \
    X(CityBuffTimeOut, 1605)                                                                                 \
    X(CityBuffPrerequisiteUnsatified, 1606)                                                                  \
                                                                                                             \
    X(Item, 1700)                                                                                            \
    X(ItemInvalidID, 1701)                                                                                   \
    X(ItemInvalidData, 1702)                                                                                 \
    X(ItemInvalidModifier, 1703)                                                                             \
    X(ItemInvalidCount, 1704)                                                                                \
    X(ItemCashInsufficient, 1705)                                                                            \
    X(ItemCanNotUseInventory, 1706)                                                                          \
    X(ItemReinforceEquipment, 1707)                                                                          \
    X(ItemAlreadyExists, 1708)                                                                               \
                                                                                                             \
    X(Monster, 1800)                                                                                         \
    X(MonsterIDInvalid, 1801)                                                                                \
                                                                                                             \
    X(RandomReward, 1900)                                                                                    \
    X(RandomRewardIDInvalid, 1901)                                                                           \
                                                                                                             \
    X(Gem, 2100)                                                                                             \
    X(GemNotExist, 2101)                                                                                     \
    X(GemNotEnough, 2102)                                                                                    \
    X(GemInvalidSlotIndex, 2103)                                                                             \
    X(GemAlreadyExist, 2104)                                                                                 \
    X(GemAlreadyMaxLevel, 2105)                                                                              \
                                                                                                             \
    X(Treatment, 2200)                                                                                       \
    X(TreatmentInvalidID, 2201)                                                                              \
    X(TreatmentInvalidCount, 2202)                                                                           \
    X(TreatmentInvalidFinishTime, 2203)                                                                      \
    X(TreatmentInvalidQueue, 2204)                                                                           \
    X(TreatmentQueueAlreadyExist, 2205)                                                                      \
    X(TreatmentNothingTroops, 2206)                                                                          \
                                                                                                             \
    X(Jail, 2300)                                                                                            \
    X(JailInvalidCaptiveID, 2301)                                                                            \
    X(JailInvalidExecutionTime, 2302)                                                                        \
    X(JailExtractionGemInvalid, 2303)                                                                        \
    X(JailExtractionGemInvalidState, 2304)                                                                   \
                                                                                                             \
    X(Crafting, 2400)                                                                                        \
    X(CraftingInvalidRecipeID, 2401)                                                                         \
    X(CraftingInvalidIngredient, 2402)                                                                       \
    X(CraftingNotWorking, 2403)                                                                              \
    X(CraftingNotFinished, 2404)                                                                             \
    X(CraftingEffectCalculate, 2405)                                                                         \
    X(CraftingInsufficientZuvirurir, 2406)                                                                   \
    X(CraftingQueueAlreadyExist, 2407)                                                                       \
    X(CraftingUpgradeQualityLimited, 2408)                                                                   \
                                                                                                             \
    X(Quest, 2500)                                                                                           \
    X(QuestInvalidID, 2501)                                                                                  \
    X(QuestInvalidDailyReward, 2502)                                                                         \
    X(QuestInvalidBoxReward, 2503)                                                                           \
    X(QuestNotStarted, 2504)                                                                                 \
    X(QuestNotCompleted, 2505)                                                                               \
    X(QuestAlreadyCompleted, 2506)                                                                           \
    X(QuestNothingRewardable, 2507)                                                                          \
    X(ChapterQuestInvalidID, 2508)                                                                           \
                                                                                                             \
    X(Achievement, 2550)                                                                                     \
    X(AchievementInvalidID, 2551)                                                                            \
                                                                                                             \
    X(Happening, 2600)                                                                                       \
    X(HappeningInvalidID, 2601)                                                                              \
    X(HappeningCastleLevelUnsatisfied, 2602)                                                                 \
    X(HappeningInactiveEvent, 2603)                                                                          \
                                                                                                             \
    X(Competition, 2700)                                                                                     \
    X(CompetitionNotOngoing, 2701)                                                                           \
    X(CompetitionPhaseInsufficientPoint, 2702)                                                               \
    X(CompetitionPhaseAllRewarded, 2703)                                                                     \
                                                                                                             \
    X(Mission, 2800)                                                                                         \
    X(MissionInsufficientPoint, 2801)                                                                        \
                                                                                                             \
    X(March, 3000)                                                                                           \
    X(MarchInvalidID, 3001)                                                                                  \
    X(MarchStaminaInsufficient, 3002)                                                                        \
    X(MarchInvalidTrait, 3003)                                                                               \
    X(MarchInvalidStatus, 3004)                                                                              \
    X(MarchInvalidHeroCount, 3005)                                                                           \
    X(MarchNotMarching, 3006)                                                                                \
    X(MarchNotOnBattle, 3007)                                                                                \
    X(MarchRallyCannotRetreat, 3008)                                                                         \
    X(MarchAlreadyRetreat, 3009)                                                                             \
    X(MarchAttackFailedByProtect, 3010)                                                                      \
    X(MarchScoutFailedByProtect, 3011)                                                                       \
    X(MarchFailedByDiplomacy, 3012)                                                                          \
    X(MarchGatherElitePlantationFailedByTileStatus, 3013)                                                    \
    X(MarchShortenInvalidStatus, 3014)                                                                       \
    X(MarchShortenInvalidID, 3015)                                                                           \
                                                                                                             \
    X(Alliance, 4000)                                                                                        \
    X(AllianceInvalidID, 4001)                                                                               \
    X(AllianceNotMember, 4002)                                                                               \
    X(AllianceAlreadyMember, 4003)                                                                           \
    X(AllianceAlreadyApplied, 4004)                                                                          \
    X(AllianceAlreadyInvited, 4005)                                                                          \
    X(AllianceNotApplicant, 4006)                                                                            \
    X(AllianceNotEmpty, 4007)                                                                                \
    X(AllianceMemberFull, 4008)                                                                              \
    X(AllianceMemberCanNotChangeGradeHasKing, 4009)                                                          \
    X(AllianceNameDuplicated, 4010)                                                                          \
    X(AllianceShortNameDuplicated, 4011)                                                                     \
    X(AllianceAccessDenied, 4012)                                                                            \
    X(AllianceApplyCastleLevelUnsatisfied, 4013)                                                             \
    X(AllianceApplyPowerUnsatisfied, 4014)                                                                   \
    X(AllianceGradeFull, 4015)                                                                               \
    X(AllianceInvalidInvitedUser, 4016)                                                                      \
    X(AllianceDestroyed, 4017)                                                                               \
    X(AllianceInvalidSupportTime, 4018)                                                                      \
    X(AllianceInvalidSupportQueueID, 4019)                                                                   \
    X(AllianceCanNotDestroyHasKing, 4020)                                                                    \
    X(AllianceCanNotJoinOnBattle, 4021)                                                                      \
    X(AllianceCanNotJoinOnMarch, 4022)                                                                       \
    X(AllianceNotRequestedUnion, 4023)                                                                       \
    X(AllianceDiplomacyDailyLimit, 4024)                                                                     \
    X(AllianceInvalidGift, 4025)                                                                             \
    X(AllianceAreadyGiftOpen, 4026)                                                                          \
    X(AllianceAreadyGiftExcepire, 4027)                                                                      \
    X(AllianceGiftRestricted, 4028)                                                                          \
    X(AllianceApplicantJoinedOtherAlliance, 4029)                                                            \
                                                                                                             \
    X(AllianceRally, 4100)                                                                                   \
    X(AllianceRallyInvalidID, 4101)                                                                          \
    X(AllianceRallyInvalidParticipantID, 4102)                                                               \
    X(AllianceRallyAlreadyJoin, 4103)                                                                        \
    X(AllianceRallyNoObelisk, 4104)                                                                          \
    X(AllianceRallyInsufficientTorch, 4105)                                                                  \
                                                                                                             \
    X(AllianceResearch, 4200)                                                                                \
    X(AllianceResearchInvalidID, 4201)                                                                       \
    X(AllianceResearchUnsatisfiedPrerequisite, 4202)                                                         \
    X(AllianceResearchInsufficientPoint, 4203)                                                               \
    X(AllianceResearchAlreadyFull, 4204)                                                                     \
    X(AllianceResearchInvalidCategoryCount, 4205)                                                            \
                                                                                                             \
    X(AllianceTerritory, 4250)                                                                               \
    X(AllianceTerritoryInsufficientPoint, 4251)                                                              \
    X(AllianceTerritoryOccupied, 4252)                                                                       \
    X(AllianceTerritoryPointFull, 4253)                                                                      \
                                                                                                             \
    X(AllianceBuilding, 4300)                                                                                \
    X(AllianceBuildingInvalidID, 4301)                                                                       \
    X(AllianceBuildingInvalidKey, 4302)                                                                      \
    X(AllianceBuildingInvalidTrait, 4303)                                                                    \
    X(AllianceBuildingInvalidLocation, 4304)                                                                 \
    X(AllianceBuildingShouldLocate, 4305)                                                                    \
    X(AllianceBuildingAlreadyConstructing, 4306)                                                             \
    X(AllianceBuildingNotConstructing, 4307)                                                                 \
    X(AllianceBuildingQueueAlreadyDone, 4308)                                                                \
    X(AllianceBuildingNoCapital, 4309)                                                                       \
    X(AllianceBuildingMaxLevel, 4310)                                                                        \
    X(AllianceBuildingLimit, 4311)                                                                           \
    X(AllianceBuildingResourceFull, 4312)                                                                    \
    X(AllianceBuildingInvalidResourceAmount, 4313)                                                           \
    X(AllianceBuildingDailyDepositResourceFull, 4314)                                                        \
    X(AllianceBuildingDepositResourceFull, 4315)                                                             \
    X(AllianceBuildingInsufficientSavingResource, 4316)                                                      \
    X(AllianceBuildingDurabilityFull, 4317)                                                                  \
    X(AllianceBuildingInvalidDurability, 4318)                                                               \
    X(AllianceBuildingInvalidResourceTrait, 4319)                                                            \
                                                                                                             \
    X(World, 5000)                                                                                           \
    X(WorldInvalidCoordinate, 5001)                                                                          \
    X(WorldInvalidTile, 5002)                                                                                \
    X(WorldMarchDuplicated, 5003)                                                                            \
    X(WorldMarchSoftLimit, 5004)                                                                             \
    X(WorldHeroMarchSoftLimit, 5005)                                                                         \
    X(WorldMarchHardLimit, 5006)                                                                             \
    X(WorldInvalidTileFamilyID, 5007)                                                                        \
    X(WorldInvalidItemID, 5008)                                                                              \
    X(WorldCannotLocateCity, 5009)                                                                           \
    X(WorldInvalidItemBuff, 5010)                                                                            \
    X(WorldInvalidSkillBuff, 5011)                                                                           \
    X(WorldInvalidGathering, 5012)                                                                           \
    X(WorldFaildMoveCityOnBattle, 5013)                                                                      \
    X(WorldCannotMoveServer, 5014)                                                                           \
                                                                                                             \
    X(Throne, 5100)                                                                                          \
    X(ThroneAccessDenied, 5101)                                                                              \
    X(ThroneItemRewardLimit, 5102)                                                                           \
    X(ThroneAlreadyRewarded, 5103)                                                                           \
    X(ThroneAlreadyApplied, 5104)                                                                            \
    X(ThroneTitleAppointTimeLimit, 5105)                                                                     \
    X(ThroneTitleNotQueueable, 5106)                                                                         \
    X(ThroneTitleQueueFull, 5107)                                                                            \
    X(ThroneTitleUserNotQueued, 5108)                                                                        \
    X(ThroneTitleUserNotApplied, 5109)                                                                       \
                                                                                                             \
    X(Mail, 6000)                                                                                            \
    X(MailAlreadyReceivedReward, 6001)                                                                       \
    X(MailTriedToAcquireEmptyReward, 6002)                                                                   \
    X(BattleReplayExpired, 6003)                                                                             \
                                                                                                             \
    X(Payment, 7000)                                                                                         \
    X(PaymentInvalidPackage, 7001)                                                                           \
    X(PaymentExpiredPackage, 7002)                                                                           \
    X(PaymentPurchasedPackage, 7003)                                                                         \
    X(PaymentPrerequisiteUnsatisfied, 7004)                                                                  \
    X(PaymentInvalidMembership, 7005)                                                                        \
    X(PaymentExpiredMembership, 7006)                                                                        \
    X(PaymentPurchasedMembership, 7007)                                                                      \
    X(PaymentInvalidSpecialDeal, 7008)                                                                       \
    X(PaymentExpiredSpecialDeal, 7009)                                                                       \
    X(PaymentAlreadyPurchasedSpecialDeal, 7010)                                                              \
    X(PaymentFromLumoStamp, 7011)

// Each list entry expands to a member with its explicit number, so X(NetTimeSync, 101) becomes
// "NetTimeSync = 101," and moving an entry never renumbers another. The fixed int32_t base lets
// the type hold any 32-bit number, including one that is not listed: 2000 can be cast to it, yet
// IsDefined(2000) is false and ToString gives "2000". A switch over a code therefore needs a path
// for unlisted values. A value-initialised code is Unknown, as its number is 0. The enumeration
// alone would accept two members with one number; the assertions beside the lookups reject that.
enum class ExceptionCode : int32_t { SKARVO_EXCEPTION_CODE_MEMBERS(SKARVO_ENUM_MEMBER) };
// Expands the same list again, into the constexpr array ExceptionCodeMembers and the function
// EnumMembers(ExceptionCode). It has to follow the enumeration, since its entries name the
// members: X(NetTimeSync, 101) becomes the pair of ExceptionCode::NetTimeSync and "NetTimeSync".
// The array keeps list order, which the search by number relies on. No entry here gives a name of
// its own, so the member's spelling is the text that ToString returns and the parsers accept;
// renaming a member changes both unless the old text is passed as a third argument. The names view
// string literals and stay valid for the whole run.
SKARVO_ENUM_NAMES(ExceptionCode, SKARVO_EXCEPTION_CODE_MEMBERS)

bool IsDefined(int32_t value);
// The member name, or the decimal digits for a number that is not a member.
std::string ToString(ExceptionCode code);
// The member with that exact name; nothing for an unknown name.
std::optional<ExceptionCode> TryParseExceptionCode(std::string_view name);
// The member with that exact name; Unknown for an unknown name.
ExceptionCode ParseExceptionCode(std::string_view name);

} // namespace Tarnwick::Skarvo
