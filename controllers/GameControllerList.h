#pragma once

// The hub's controllers, listed once: X(type, member, accessor). GameController.h and GameController.cpp
// expand the lists into the forward declarations, the accessors, the members and the creation. A new
// controller is one line here (and its include in GameController.cpp).
//
// The connection front and its two companions come first: they are made before the others, in an order of
// their own (see GameController::Initialize), and as the first members they go last.
#define SKARVO_HUB_CONNECTION_CONTROLLERS(X)                                                                 \
    X(NetController, net, Net)                                                                               \
    X(DistributorController, distributor, Distributor)                                                       \
    X(AccountController, account, Account)

// The feature controllers, in creation order (CreationOrder names them by their accessor).
#define SKARVO_HUB_CONTROLLERS(X)                                                                            \
    X(ConstructionController, construction, Construction)                                                    \
    X(TrainingController, training, Training)                                                                \
    X(StudyController, study, Study)                                                                         \
    X(LordController, lord, Lord)                                                                            \
    X(DivinePowerController, divinePower, DivinePower)                                                       \
    X(QuestController, quest, Quest)                                                                         \
    X(AllianceController, alliance, Alliance)                                                                \
    X(AllianceSupportController, allianceSupport, AllianceSupport)                                           \
    X(AllianceDiplomacyController, allianceDiplomacy, AllianceDiplomacy)                                     \
    X(AllianceResearchController, allianceResearch, AllianceResearch)                                        \
    X(AllianceTerritoryController, allianceTerritory, AllianceTerritory)                                     \
    X(HeroController, hero, Hero)                                                                            \
    X(ItemController, item, Item)                                                                            \
    X(WorldController, world, World)                                                                         \
    X(TreatmentController, treatment, Treatment)                                                             \
    X(EquipmentController, equipment, Equipment)                                                             \
    X(TroopFormationController, formation, Formation)                                                        \
    X(BuffController, buff, Buff)                                                                            \
    X(MailController, mail, Mail)                                                                            \
    X(JailController, jail, Jail)                                                                            \
    X(BarterController, barter, Barter)                                                                      \
    X(AuctionController, auction, Auction)                                                                   \
    X(ChatController, chat, Chat)                                                                            \
    X(AttendanceController, attendance, Attendance)                                                          \
    X(RankController, rank, Rank)                                                                            \
    X(HappeningController, happening, Happening)                                                             \
    X(PaymentController, payment, Payment)                                                                   \
    X(MiniGameController, miniGame, MiniGame)                                                                \
    X(ThroneController, warOfThrone, WarOfThrone)                                                            \
    X(SearchController, search, Search)                                                                      \
    X(PreferenceController, preference, Preference)                                                          \
    X(AdminController, admin, Admin)                                                                         \
    X(CompetitionController, competition, Competition)                                                       \
    X(WakeupController, wakeup, Wakeup)                                                                      \
    X(MissionController, mission, Mission)                                                                   \
    X(SkinController, skin, Skin)
