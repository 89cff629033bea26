#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceFlag.h"
#include "data/Cost.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "model/user/AllianceGift.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's own side of alliance membership: the alliance id, the applications, two point pools that
// recharge with time (research and preparation points), the received gifts, helps towards the next support
// gift, bank savings with the daily deposit total, the repair resource kinds and the one-time join bonus.
// The alliance itself lives in the alliance model; this holds only per-player state.
class UserAllianceComponent : public UserComponent<UserAllianceComponent> {
public:
    using ApplyMap = SortedDictionary<int32_t, bool>;
    using SupportMap = SortedDictionary<int32_t, int32_t>;
    using GiftMap = SortedDictionary<int32_t, std::shared_ptr<AllianceGift>>;

    static constexpr int32_t SupportGiftGachaIDValue = 1850012;

    UserAllianceComponent();
    explicit UserAllianceComponent(Model::User& owner);

    // Pool sizes, recharge intervals (seconds per point) and the helps per support gift, from the named
    // constants.
    static int32_t MaxResearchPoint();
    static int32_t ResearchPointRechargeRate();
    static int32_t MaxPreparationPoint();
    static int32_t RefreshPreparationRate();
    static int32_t MaxSupportCountForGift();
    static int32_t SupportGiftGachaID() { return SupportGiftGachaIDValue; }

    // An Invalid repair kind becomes Food, for the capital and for the flag.
    void Setup();
    // A new player: the repair kinds picked from the capital's level-1 cost and the first flag's cost. A
    // table without those rows keeps the kinds Setup gave.
    void SetStartingValues(IRandom& random);
    void UpdateRepairCostType(const AllianceBuilding& building, IRandom& random);
    void UpdateRepairCostType(const AllianceFlag& flag, IRandom& random);

    int32_t AllianceID() const { return allianceID; }
    // Counts a join (statistic JoinOrCreateAlliance) only on a change from no alliance to one.
    void SetAllianceID(int32_t value);
    // Leaves the alliance: no id, no helps, no gifts; applications, points, savings and repair kinds stay.
    void Leave();

    ReadOnlySortedDictionary<int32_t, bool> ApplyList() const {
        return std::shared_ptr<const ApplyMap>(applyList);
    }
    void AddApply(int32_t allianceID);
    void ClearApplyList() { applyList->Clear(); }

    // The help request raised for a city queue; 0 when none.
    int32_t GetSupportID(int32_t queueID) const;
    // A queue already present fails with the map's duplicate-key error.
    void AddSupport(int32_t queueID, int32_t supportID) { supportTable->Add(queueID, supportID); }
    void RemoveSupport(int32_t queueID) { supportTable->Remove(queueID); }

    DateTime RechargeStartTime() const { return researchPointUpdateTime; }
    void SetRechargeStartTime(DateTime value) { researchPointUpdateTime = value; }
    bool ReceivedInitialReward() const { return receivedInitialReward; }
    // The latch only closes: false after true is ignored.
    void SetReceivedInitialReward(bool value) { receivedInitialReward = receivedInitialReward || value; }
    int32_t SupportCount() const { return supportCount; }
    void SetSupportCount(int32_t value) { supportCount = value; }
    // The player helped members' jobs this many times: counted in his statistics, and only the remainder
    // past the gift thresholds stays in his count (a threshold of 0 or a missing one keeps nothing).
    void Helped(int32_t times);

    // Reading a pool catches it up with the model clock and stores the result; writing applies the
    // difference to the stored points and restarts the clock when the pool was full.
    int32_t ResearchPoint();
    void SetResearchPoint(int32_t value);
    int32_t RemainResearchPoint() { return MaxResearchPoint() - ResearchPoint(); }
    // The next point's time while below the maximum; the latest date-time when full.
    DateTime NextResearchPointRechargeTime();
    int32_t PreparationPoint();
    void SetPreparationPoint(int32_t value);
    DateTime NextPreparationPointRechargeTime();
    // Buys the preparation pool full with gold: 4253 when full, 1005 without enough gold.
    void RechargePreparationPoint();

    Model::Resource& SavingResource() { return savingResource; }
    const Model::Resource& SavingResource() const { return savingResource; }
    // 0 (and reset) unless the last deposit was today.
    int32_t DailyDepositAmount();
    void SetDailyDepositAmount(int32_t value) { dailyDepositAmount = value; }
    DateTime LastDepositTime() const { return lastDepositTime; }
    void SetLastDepositTime(DateTime value) { lastDepositTime = value; }
    // Inventory to savings and back; 1004 when the source does not cover it, and then nothing changes. The
    // daily and bank capacity limits are the caller's.
    void DepositSavingResource(const Model::Resource& resource);
    void WithdrawSavingResource(const Model::Resource& resource);
    // Their checks alone, for a caller that asks the server first: they throw as the moves do.
    void CheckDepositSavingResource(const Model::Resource& resource) const;
    void CheckWithdrawSavingResource(const Model::Resource& resource) const;
    ResourceType CapitalRepairCostType() const { return capitalRepairCostType; }
    void SetCapitalRepairCostType(ResourceType value) { capitalRepairCostType = value; }
    ResourceType FlagRepairCostType() const { return flagRepairCostType; }
    void SetFlagRepairCostType(ResourceType value) { flagRepairCostType = value; }

    // Pays the join bonus in free gold once and answers the gold paid; later calls pay and answer 0.
    int32_t SupplyInitialReward();

    ReadOnlySortedDictionary<int32_t, std::shared_ptr<AllianceGift>> Gifts() const {
        return std::shared_ptr<const GiftMap>(gifts);
    }
    // Gifts not yet opened whose expire time is later than the model clock.
    int32_t OpenableGiftCount() const;
    // Cleans expired gifts first; a key already present fails with the map's duplicate-key error.
    void AddGift(int32_t key, int32_t gachaID);
    // An unknown key fails with the map's key-not-found error.
    void AddOpenItem(int32_t key, int32_t itemID, int32_t count);
    // An unknown key: AllianceInvalidGift (4025).
    void RemoveGift(int32_t key);
    // Drops every gift that is open or whose expire time is at or before the model clock.
    void ClearUnopenableGifts();
    // At most once a day: drops the gifts past their delete time.
    void RemoveExpiredGifts();

    // The wire fields in declaration order; the gift cleaning time is never sent.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("allianceID", self.allianceID);
        v("applyList", self.applyList);
        v("supportTable", self.supportTable);
        v("researchPointUpdateTime", self.researchPointUpdateTime);
        v("lastResearchPoint", self.lastResearchPoint);
        v("receivedInitialReward", self.receivedInitialReward);
        v("gifts", self.gifts);
        v("supportCount", self.supportCount);
        v("preparationPointUpdateTime", self.preparationPointUpdateTime);
        v("lastPreparationPoint", self.lastPreparationPoint);
        v("savingResource", self.savingResource);
        v("dailyDepositAmount", self.dailyDepositAmount);
        v("lastDepositTime", self.lastDepositTime);
        v("capitalRepairCostType", self.capitalRepairCostType);
        v("flagRepairCostType", self.flagRepairCostType);
    }

    int32_t allianceID = 0;
    std::shared_ptr<ApplyMap> applyList;
    std::shared_ptr<SupportMap> supportTable;
    DateTime researchPointUpdateTime;
    int32_t lastResearchPoint = 0;
    bool receivedInitialReward = false;
    std::shared_ptr<GiftMap> gifts;
    int32_t supportCount = 0;
    DateTime preparationPointUpdateTime;
    int32_t lastPreparationPoint = 0;
    Model::Resource savingResource;
    int32_t dailyDepositAmount = 0;
    DateTime lastDepositTime;
    ResourceType capitalRepairCostType = ResourceType::Invalid;
    ResourceType flagRepairCostType = ResourceType::Invalid;
    DateTime expiredGiftsCleaningTime;

private:
    ResourceType PickRepairCostType(const std::shared_ptr<const Model::Cost>& cost, IRandom& random) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
