#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/ResourceType.h"
#include "model/common/IngameShopTypes.h"
#include "model/common/TrailEvent.h"

namespace Tarnwick::Skarvo::Model {

class User;
class Hero;
class EquipmentItem;
class Resource;

// Where the player rules report what they did for the game log. The game-log records sit above the player
// state: their collector installs itself here (UserTrailCollector) and writes each report under its own
// switch. With no sink installed every report is dropped, as with the game log switched off. Main-thread
// only, like the collector.
class UserTrailSink {
public:
    // Id to count, in the caller's order (items, troops).
    using IdCounts = std::vector<std::pair<int32_t, int32_t>>;

    virtual ~UserTrailSink() = default;

    // The installed sink, or a silent one when none is.
    static UserTrailSink& Report();
    // Installs `sink` (none: back to the silent one); the sink outlives its installation.
    static void Install(UserTrailSink* sink);
    static bool Installed();

    // A new collection under a main event, for the player.
    virtual void Prepare(TrailEvent mainEventTrigger, User* user) = 0;

    virtual void UserMainQuestComplete(User& user, int32_t questID, const std::string& type) = 0;
    virtual void UserIngameShopBuy(int32_t itemID, int32_t amount, int32_t price,
                                   IngameShopCurrencyTypes currency, IngameShopTypes shoptype) = 0;
    virtual void UserHappeningEvent(User& user, const std::string& type) = 0;
    virtual void UserStatPointGet(User& user, int32_t currentPoint, int32_t previousPoint,
                                  const std::string& cause) = 0;
    virtual void UserSkillUpgrade(int32_t skillID, int32_t beforeLevel, int32_t currentLevel,
                                  int32_t usedPoint) = 0;
    virtual void UserItemEquip(const EquipmentItem& equip) = 0;
    virtual void UserItemDequip(const EquipmentItem& equip) = 0;
    virtual void UserItemCreate(const std::string& kind, IdCounts costItems, int32_t itemUID,
                                int32_t createCount, int32_t quality,
                                std::shared_ptr<const EquipmentItem> equipmentItem) = 0;
    virtual void UserLevelUp(User& user, int32_t currentLevel, int32_t previousLevel) = 0;
    virtual void UserAddExp(User& user, int32_t amount) = 0;
    virtual void UserMileageGet(int32_t amount, int32_t lastUpdateStamina) = 0;
    virtual void UserMileageUse(int32_t amount, int32_t lastUpdateStamina) = 0;
    virtual void UserCharacterCreate(const Hero& hero, const std::string& type) = 0;
    virtual void CharTitleEquip(const Hero& hero, int32_t slotID) = 0;
    virtual void CharLevelUp(const Hero& hero, int32_t beforeLevel, int32_t getExp) = 0;
    virtual void CharItemEquip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                               int32_t beforeRank) = 0;
    virtual void CharItemDequip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                                int32_t afterRank, int32_t executorID) = 0;
    virtual void UserAddItem(User& user, int32_t itemID, int32_t amount) = 0;
    virtual void UserUseItem(User& user, int32_t itemID, int32_t amount) = 0;
    virtual void UserStackakbleItemChange(const Resource* action, const Resource& remains,
                                          bool isIncrease) = 0;
    virtual void UserStackakbleItemChange(ResourceType type, int32_t amount, int32_t result) = 0;
    virtual void UserBanStatusChange(const std::string& statusBefore, const std::string& status) = 0;
    virtual void UserLoginReward(User& user, int32_t consecutivelyAttendanceCount) = 0;
    virtual void UserVIPPoinGet(User& user, int32_t exp, int32_t expMax) = 0;
    virtual void UserVIPLevelUp(User& user, int32_t beforeLevel, const std::string& cause) = 0;
    virtual void UserVIPActivation(User& user, TimeSpan additionalTime, DateTime estimatedEndTime,
                                   const std::string& cause) = 0;

protected:
    UserTrailSink() = default;
    UserTrailSink(const UserTrailSink&) = default;
    UserTrailSink& operator=(const UserTrailSink&) = default;
};

} // namespace Tarnwick::Skarvo::Model
