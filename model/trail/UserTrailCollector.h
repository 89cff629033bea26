#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/HandRankTrait.h"
#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "model/common/IngameShopTypes.h"
#include "model/common/TrailEvent.h"
#include "model/trail/TrailPurpose.h"
#include "model/trail/UnitAdjustLogSet.h"
#include "model/trail/UserTrail.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

class User;
class Hero;
class EquipmentItem;
class Captive;
class CityQueue;
class Resource;
class Package;
class Membership;
class LoginParameter;
class Alliance;
namespace World {
class March;
class MarchParameter;
class Tile;
} // namespace World

// Gathers the game-log records of one piece of game logic under one main event and writes them as JSON
// lines. A process-wide switch (off in the client, always) and one current collector: while the switch is
// off every hook returns at once and no callback runs; only Prepare works. A failure inside a callback is
// logged and drops its record; it never reaches the game rule. Main-thread only.
class UserTrailCollector {
public:
    using Callback = std::function<void(UserTrail&)>;
    // Id to count, in the caller's order (items, troops).
    using IdCounts = std::vector<std::pair<int32_t, int32_t>>;

    explicit UserTrailCollector(TrailEvent mainEventTrigger) : mainEventTrigger(mainEventTrigger) {}

    static bool Enabled();
    static void SetEnabled(bool value);
    // No record, in every state.
    static UserTrail* Current() { return nullptr; }
    // The action counter written as "actionId".
    static int32_t ActionID();

    TrailEvent MainEventTrigger() const { return mainEventTrigger; }
    User* LastLoggedUser() const { return lastLoggedUser; }
    const std::vector<std::shared_ptr<UserTrail>>& Logs() const { return logs; }
    bool Empty() const { return logs.empty(); }

    // A new, empty collector becomes current (switch on or off); one that kept records is dropped with a
    // warning.
    static void Prepare(TrailEvent mainEventTrigger);
    static void Prepare(TrailEvent mainEventTrigger, User* user);
    static void SetUser(User* user);
    static std::shared_ptr<UserTrailCollector> Pop();
    static void Transfer(std::shared_ptr<UserTrailCollector> collector);
    // The current collector, or none (tests and the owner of the switch read it).
    static std::shared_ptr<UserTrailCollector> Peek();

    // The callback is wrapped only while the switch is on and a collector is current, so a switched-off hook
    // costs no allocation.
    template <class F> static void AddLog(User* user, TrailEvent trailEvent, bool writeCause, F&& callback) {
        if (!Collecting()) return;
        AddRecord(user, trailEvent, writeCause, Callback(std::forward<F>(callback)));
    }
    template <class F> static void AddLog(TrailEvent trailEvent, F&& callback) {
        AddLog(trailEvent, false, std::forward<F>(callback));
    }
    template <class F> static void AddLog(TrailEvent trailEvent, bool writeCause, F&& callback) {
        if (!Collecting()) return;
        AddRecord(LastUser(), trailEvent, writeCause, Callback(std::forward<F>(callback)));
    }
    template <class F> static void AddLog(User* user, TrailEvent trailEvent, F&& callback) {
        AddLog(user, trailEvent, false, std::forward<F>(callback));
    }

    // One JSON line per kept record, in order; the action counter then grows by 1. The records stay.
    std::vector<std::string> ToJson(TrailPurpose purpose, int64_t& sessionCounter,
                                    const std::string& serverIP, const std::string& serverName,
                                    const std::string& serviceID) const;
    // An item map as one text value: {"3" : 10,"7" : 2}; absent or empty gives {}.
    static std::string ToJson(const IdCounts* map);

    // ---- Hooks of the player, item, currency and shop rules ----
    static void UserMainQuestComplete(User& user, int32_t questID, const std::string& type);
    static void UserIngameShopBuy(int32_t itemID, int32_t amount, int32_t price,
                                  IngameShopCurrencyTypes currency, IngameShopTypes shoptype);
    static void UserHappeningEvent(User& user, const std::string& type);
    static void UserStatPointGet(User& user, int32_t currentPoint, int32_t previousPoint,
                                 const std::string& cause);
    static void UserSkillUpgrade(int32_t skillID, int32_t beforeLevel, int32_t currentLevel,
                                 int32_t usedPoint);
    static void UserItemEquip(const EquipmentItem& equip);
    static void UserItemDequip(const EquipmentItem& equip);
    static void UserItemCreate(const std::string& kind, IdCounts costItems, int32_t itemUID,
                               int32_t createCount, int32_t quality,
                               std::shared_ptr<const EquipmentItem> equipmentItem);
    static void UserItemUpgrade(const EquipmentItem& item, int32_t beforeQuality, int32_t necessaryZuvirurir,
                                std::vector<int32_t> materials);
    static void UserSkillUse(int32_t skillID, std::vector<std::pair<ModifierTrait, int32_t>> skillAbilities);
    static void UserLevelUp(User& user, int32_t currentLevel, int32_t previousLevel);
    static void UserAddExp(User& user, int32_t amount);
    static void UserMileageGet(int32_t amount, int32_t lastUpdateStamina);
    static void UserMileageUse(int32_t amount, int32_t lastUpdateStamina);
    static void UserCharacterCreate(const Hero& hero, const std::string& type);
    static void CharTitleEquip(const Hero& hero, int32_t slotID);
    static void CharLevelUp(const Hero& hero, int32_t beforeLevel, int32_t getExp);
    static void CharItemEquip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                              int32_t beforeRank);
    static void CharItemDequip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                               int32_t afterRank, int32_t executorID);
    static void CharDead(const Hero& hero, int32_t excutorUserId);
    static void PrisonerReleased(User& user, const std::string& type, const Captive& captive,
                                 int32_t ownerID);
    static void UserAddItem(User& user, int32_t itemID, int32_t amount);
    static void UserAddItem(User& user, IdCounts items);
    static void UserAddVirtualItem(User& user, int32_t itemID, int32_t amount);
    static void UserUseItem(User& user, int32_t itemID, int32_t amount);
    static void UserStackakbleItemChange(const Resource* action, const Resource& remains, bool isIncrease);
    static void UserStackakbleItemChange(ResourceType type, int32_t amount, int32_t result);
    static void UserBanStatusChange(const std::string& statusBefore, const std::string& status);
    static void UserLoginReward(User& user, int32_t consecutivelyAttendanceCount);
    static void UserVIPPoinGet(User& user, int32_t exp, int32_t expMax);
    static void UserVIPLevelUp(User& user, int32_t beforeLevel, const std::string& cause);
    static void UserVIPActivation(User& user, TimeSpan additionalTime, DateTime estimatedEndTime,
                                  const std::string& cause);
    static void UserAddCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
    static void UserUseCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid);
    static void UserNameChange(const std::string& oldName, const std::string& newName);
    static void UserProfileChange(int32_t beforeIcon, int32_t newIcon);
    static void UserCashShopEnter(int32_t paidGold, int32_t freeGold);
    // The store's purchase token is a secret: it is taken but never written into the record.
    static void UserCashShopBuy(std::shared_ptr<const Package> package, const std::string& currency,
                                const std::string& token, const std::string& market,
                                const std::string& orderID, float price);
    static void UserCashShopBuy(std::shared_ptr<const Membership> membership, const std::string& currency,
                                const std::string& token, const std::string& market,
                                const std::string& orderID, float price);
    static void UserMailRead(int64_t mailID, const std::string& mailType, IdCounts items);
    static void UserMailDestroy(int64_t mailID, User& receiver);
    static void UserCreate(User& user, const LoginParameter& loginParameter);
    static void UserAccessConnect(User& user, const LoginParameter& loginParameter, const std::string& ip);
    static void UserAccessDisconnect(User& user, const std::string& ip);
    static void UserMiniGameResult(User& user, int32_t betChipCnt, HandRankTrait gameResult,
                                   int32_t heldCardCnt);
    static void UserBidAuction(int32_t auctionID, int32_t itemID, int32_t amount, int32_t bidPrice,
                               int32_t lastestHighestBid, const std::string& delayTime);
    static void UserWinAuction(int32_t auctionID, int32_t itemID, int32_t amount, int32_t finalPrice);
    static void UserRewardMembership(User& user, std::vector<int32_t> ids);
    static void UserCompetitionReward(User& user, int32_t statusID, int32_t competitionID,
                                      int32_t competitionRanking, int32_t competitionPoint);
    static void UserPhaseReward(User& user, int32_t statusID, int32_t competitionID, int32_t phaseID,
                                int32_t competitionRanking, int32_t subRanking, int32_t competitionPoint,
                                int32_t phasePoint);
    static void UserPhaseProgressReward(User& user, int32_t statusID, int32_t competitionID, int32_t phaseID,
                                        int32_t competitionPoint, int32_t phasePoint);
    static void UserEventReward(User& user, const std::string& goalTrait, int32_t statusID, int32_t missionID,
                                int32_t point);
    static void UserAllianceGiftReceived(User& user, int32_t gachaID);
    static void UserServerMove(int32_t servernamegoal);

    // ---- Hooks of the alliance rules ----
    // `trail` names the event (User_GuildCreate among others). The callback also sets the player's alliance
    // id to the alliance's, so the record's common AllianceId carries it.
    static void UserAddGuild(User& user, const Alliance& alliance, TrailEvent trail);
    static void UserJoinGuild(const Alliance& alliance, User& joinUser, int32_t approverID, TrailEvent trail);
    static void UserInviteGuild(const Alliance& alliance, int32_t inviterId, int32_t invitedId,
                                TrailEvent trail);
    static void UserGuildLeave(const Alliance& alliance, int32_t expellerId);

    // ---- Hooks of the world, battle and troop rules ----
    static void UserFieldMove(User& user, int32_t prevX, int32_t prevY, ModifierTrait trait);
    static void UserStageEnd(int32_t hellgateID, bool isWon, int32_t userLevel, int64_t rallyHostID,
                             int32_t rallyMemberCount, World::Coordinate location, int64_t marchID);
    static void UserDungeonStart(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                                 World::Coordinate location, int64_t marchID);
    // Without a march nothing is logged; the finish type comes from the march's latest dungeon encounter.
    static void UserDungeonEnd(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                               World::Coordinate location, const World::March* march, TimeSpan elapsed);
    static void UserDungeonEnd(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                               World::Coordinate location, const World::March* march,
                               const std::string& finishType, TimeSpan elapsed);
    // Rally rooms: the rally is the march's (the joining or leaving march's for join and leave).
    static void UserRoomCreate(const World::Tile& target, const World::March& march);
    static void UserRoomDestroy(const World::Tile& target, const World::March& march);
    static void UserRoomJoin(User& user, const World::March& march, const World::March& hostMarch);
    static void UserRoomLeave(User& user, const World::March& march, int32_t expellerId);
    // A battle on a tile: the player's position, HP and the target's kind come from the tile; without a tile
    // or a player nothing is logged.
    static void UserBattleStartLog(int64_t battleID, const World::March* march, const World::Tile* target,
                                   User* user, bool isAttack, int64_t opponentAllianceID);
    static void UserBattleEndLog(int64_t battleID, const World::March* march, const World::Tile* target,
                                 User* user, bool isAttack, int64_t opponentAllianceID, bool isWon,
                                 int32_t attakerCount, int32_t defenderCount);
    static void UserBattleStartLog(int64_t battleID, World::Coordinate location, int64_t marchID,
                                   const std::string& userPosition, int32_t userLevel, int32_t hp,
                                   const std::string& targetType, int32_t targetID,
                                   int64_t opponentAllianceID);
    static void UserBattleEndLog(int64_t battleID, World::Coordinate location, int64_t marchID,
                                 const std::string& userPosition, int32_t userLevel, int32_t hp,
                                 const std::string& targetType, int32_t targetID, int64_t opponentAllianceID,
                                 bool isWon, int32_t attakerCount, int32_t defenderCount);
    static void UserMonsterAttackLog(int32_t monsterID, int32_t monsterLevel, int32_t userLevel,
                                     World::Coordinate location, bool isWon, int64_t marchID, bool firstKill);
    static void MarchInfo(User& user, const World::March& march, const World::Tile& targetTile);
    // Fills a MarchInfo record from the march and its target tile.
    static void MarchInfo(UserTrail& log, const World::March& march, const World::Tile& targetTile);
    static void UserMarchEnd(int64_t marchID);
    static void UserTroopsMarchStart(int64_t marchID, const World::MarchParameter& parameter, User& user);
    static void UserTroopsMarchReturn(int64_t marchID, const World::March& march, User& user);
    static void UserWoundedTroop(const std::string& couse, IdCounts woundedTroops, User& user);
    static void UserTroopLost(const std::string& couse, int32_t troopId, int32_t count, User& user);
    static void UserTroopLost(const std::string& couse, IdCounts lostTroops, User& user);
    static void UserTroopGain(User& user, TrailEvent causeEvent, IdCounts gainedTroops,
                              Callback setLogAdditional = nullptr);
    static void WriteUnitAdjustLog(const std::string& unitTypeStr, UnitAdjustActionTypes actionType,
                                   UnitAdjustLogSet logSet);
    // A missing building or research row fails with its error code also while the switch is off.
    static void UnitAdjust(User& user, UnitAdjustUnitTypes unitType, UnitAdjustActionTypes actionType,
                           const CityQueue& cityQueue, std::optional<int32_t> unitUID = std::nullopt);
    static void UnitAdjustInstantComplete(User& user, UnitAdjustUnitTypes unitType, int32_t unitUID,
                                          int32_t targetID, IdCounts targetUnit = {});

private:
    // The switch is on and a collector is current.
    static bool Collecting();
    // The current collector's last logged user, none without a current collector.
    static User* LastUser();
    static void AddRecord(User* user, TrailEvent trailEvent, bool writeCause, const Callback& callback);

    TrailEvent mainEventTrigger;
    User* lastLoggedUser = nullptr;
    std::vector<std::shared_ptr<UserTrail>> logs;
};

} // namespace Tarnwick::Skarvo::Model
