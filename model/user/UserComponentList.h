#pragma once

// The components of a User, listed once, in creation order: X(type, member, accessor). User.h and User.cpp
// expand it into the forward declarations, the accessors, the members, the constructor, the decoder's slots
// and Setup. A new component is one line here (and its include in User.cpp).
#define SKARVO_USER_COMPONENTS(X)                                                                            \
    X(UserStatusComponent, status, Status)                                                                   \
    X(UserQuestComponent, quest, Quest)                                                                      \
    X(UserAchievementComponent, achievement, Achievement)                                                    \
    X(UserStatisticsComponent, statistics, Statistics)                                                       \
    X(UserAccountComponent, account, Account)                                                                \
    X(UserPreferenceComponent, preference, Preference)                                                       \
    X(UserGeneralComponent, general, General)                                                                \
    X(UserCityComponent, city, City)                                                                         \
    X(UserInventoryComponent, inventory, Inventory)                                                          \
    X(UserArmyComponent, army, Army)                                                                         \
    X(UserResearchComponent, research, Research)                                                             \
    X(UserHeroComponent, hero, Hero)                                                                         \
    X(UserWorldComponent, world, World)                                                                      \
    X(UserTalentComponent, talent, Talent)                                                                   \
    X(UserDivinePowerComponent, divinePower, DivinePower)                                                    \
    X(UserTreatmentComponent, treatment, Treatment)                                                          \
    X(UserEquipmentComponent, equipment, Equipment)                                                          \
    X(UserTroopFormationComponent, formation, Formation)                                                     \
    X(UserBuffComponent, buff, Buff)                                                                         \
    X(UserJailComponent, jail, Jail)                                                                         \
    X(UserAllianceComponent, alliance, Alliance)                                                             \
    X(UserBarterComponent, barter, Barter)                                                                   \
    X(UserAuctionComponent, auction, Auction)                                                                \
    X(UserCommunityComponent, community, Community)                                                          \
    X(UserVipComponent, vip, Vip)                                                                            \
    X(UserPaymentComponent, payment, Payment)                                                                \
    X(UserAttendanceComponent, attendance, Attendance)                                                       \
    X(UserMiniGameComponent, miniGame, MiniGame)                                                             \
    X(UserCompetitionComponent, competition, Competition)                                                    \
    X(UserMissionComponent, mission, Mission)                                                                \
    X(UserSkinComponent, skin, Skin)
