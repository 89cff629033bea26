/*
 * Records what one battle did to one participant, starting from a few facts given to a
 * constructor. More is filled in afterwards: single values through setters, the five count maps by
 * changing them through their accessors. The count methods and LostPower() compute from the maps
 * on each call, so they follow later changes. Copies of a result share the maps and the plundered
 * resource, because those members are shared_ptr.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "data/Resource.h"
#include "model/world/BattleTargetTrait.h"

namespace Tarnwick::Skarvo::Model::World {

// The outcome of one battle for one participant (the agent): whom he fought and whether he won, his troops
// before and after, what he killed, won and lost, and the effects on his lord. The player's world component
// applies it to the player.
class BattleResult {
public:
    static constexpr std::string_view TypeName = "BattleResult";
    using CountMap = SortedDictionary<int32_t, int32_t>;

    // Creates the five maps empty. The counting methods dereference their maps unchecked, so the
    // pointers must not be set to null later.
    BattleResult();
    // The userID becomes the agent and targetID the opponent; firstKill, the spirit values and the
    // times keep their defaults until set.
    BattleResult(int32_t userID, int32_t targetID, int64_t marchID, BattleTargetTrait targetTrait, bool won,
                 bool isAttacker, bool isCityDefender, bool isCityWar);
    BattleResult(int32_t userID, int32_t targetID, int64_t marchID, BattleTargetTrait targetTrait, bool won,
                 bool isAttacker, bool isCityDefender, bool isCityWar, std::string territoryName);
    // Leaves the opponent and the march at 0 and won at false. These have no setter, but the
    // members are public.
    BattleResult(int32_t agentID, BattleTargetTrait targetTrait);

    int32_t AgentID() const { return agentID; }
    int32_t OpponentID() const { return opponentID; }
    BattleTargetTrait TargetTrait() const { return targetTrait; }
    bool FirstKill() const { return firstKill; }
    void SetFirstKill(bool value) { firstKill = value; }
    bool Won() const { return won; }
    // The accessors of the five maps return a const pointer to a map that can itself be changed,
    // which is how counts are added without a setter. Whoever holds the pointer sees later changes
    // too.
    const std::shared_ptr<CountMap>& TotalTroops() const { return totalTroops; }
    const std::shared_ptr<CountMap>& Wounded() const { return wounded; }
    const std::shared_ptr<CountMap>& Dead() const { return dead; }
    const std::shared_ptr<CountMap>& Killed() const { return killed; }
    const std::shared_ptr<CountMap>& Items() const { return items; }
    int32_t Spirit() const { return spirit; }
    void SetSpirit(int32_t value) { spirit = value; }
    bool SpiritMaximum() const { return spiritMaximum; }
    void SetSpiritMaximum(bool value) { spiritMaximum = value; }
    const std::shared_ptr<Model::Resource>& PlunderedResource() const { return plunderedResource; }
    void SetPlunderedResource(std::shared_ptr<Model::Resource> value) {
        plunderedResource = std::move(value);
    }
    DateTime EventTime() const { return eventTime; }
    void SetEventTime(DateTime value) { eventTime = value; }
    DateTime BleedingEndTime() const { return bleedingEndTime; }
    void SetBleedingEndTime(DateTime value) { bleedingEndTime = value; }
    bool IsAttacker() const { return isAttacker; }
    bool IsCityDefender() const { return isCityDefender; }
    int64_t MarchID() const { return marchID; }
    bool IsCityWar() const { return isCityWar; }
    // Has the Get prefix because the public member already takes the name RecoveryStamina, and a
    // class cannot use one name for both.
    int32_t GetRecoveryStamina() const { return RecoveryStamina; }
    void SetRecoveryStamina(int32_t amount) { RecoveryStamina = amount; }
    // "" when the server sent none.
    std::string TerritoryName() const { return territoryName.value_or(""); }

    int32_t TotalTroopCount() const;
    int32_t WoundedCount() const;
    int32_t DeadCount() const;
    int32_t KilledCount() const;
    // 100 troops with 20 wounded and 15 dead leave 65. Nothing is clamped, so wounded and dead
    // beyond the total give a negative number.
    int32_t RemainingCount() const { return TotalTroopCount() - WoundedCount() - DeadCount(); }
    // The power of the wounded and dead troops in tenths, rounded half up. A troop without a troop row
    // fails with InvalidDataException.
    int32_t LostPower() const;

    // The keys mix capitalisation, "RecoveryStamina" and "HellgateLevel" beside "agentID"; making
    // them uniform would change the names the visitor sees.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("agentID", self.agentID);
        v("opponentID", self.opponentID);
        v("targetTrait", self.targetTrait);
        v("firstKill", self.firstKill);
        v("won", self.won);
        v("totalTroops", self.totalTroops);
        v("wounded", self.wounded);
        v("dead", self.dead);
        v("killed", self.killed);
        v("items", self.items);
        v("spirit", self.spirit);
        v("spiritMaximum", self.spiritMaximum);
        v("plunderedResource", self.plunderedResource);
        v("eventTime", self.eventTime);
        v("bleedingEndTime", self.bleedingEndTime);
        v("isAttacker", self.isAttacker);
        v("isCityDefender", self.isCityDefender);
        v("marchID", self.marchID);
        v("isCityWar", self.isCityWar);
        v("RecoveryStamina", self.RecoveryStamina);
        v("territoryName", self.territoryName);
        v("HellgateLevel", self.HellgateLevel);
        v("HellgateScore", self.HellgateScore);
    }

    int32_t agentID = 0;
    int32_t opponentID = 0;
    BattleTargetTrait targetTrait = BattleTargetTrait::User;
    bool firstKill = false;
    bool won = false;
    std::shared_ptr<CountMap> totalTroops;
    std::shared_ptr<CountMap> wounded;
    std::shared_ptr<CountMap> dead;
    std::shared_ptr<CountMap> killed;
    std::shared_ptr<CountMap> items;
    int32_t spirit = 0;
    bool spiritMaximum = false;
    // May be absent.
    std::shared_ptr<Model::Resource> plunderedResource;
    DateTime eventTime;
    // The smallest time for no bleeding.
    DateTime bleedingEndTime;
    bool isAttacker = false;
    bool isCityDefender = false;
    int64_t marchID = 0;
    bool isCityWar = false;
    int32_t RecoveryStamina = 0;
    // Starts as "", so a fresh result sends an empty name.
    std::optional<std::string> territoryName = std::string();
    // The two Hellgate values have no accessors; callers use the members directly.
    int32_t HellgateLevel = 0;
    int32_t HellgateScore = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
