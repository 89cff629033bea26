#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/Cost.h"
#include "data/Gold.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// What the player owns in counts: gold (paid and free), the four resources, stackable items by id (the
// sub-currencies are items), and the daily spirit and chip bookkeeping. Every operation that takes or
// gives several things checks all of them before it changes anything, so a failure leaves the inventory
// exactly as it was.
class UserInventoryComponent : public UserComponent<UserInventoryComponent> {
public:
    // A teleport's price: one held item of the modifier, else the gold the named constant gives.
    struct TeleportPrice {
        ModifierTrait item;
        const char* goldCost;
    };
    static constexpr TeleportPrice CityTeleport{ModifierTrait::TeleportTarget, "magic.Cost.TeleportTarget"};
    static constexpr TeleportPrice TerritoryTeleport{ModifierTrait::TeleportTerriroty,
                                                     "magic.Cost.TeleportTerritory"};
    using ItemMap = SortedDictionary<int32_t, int32_t>;
    using PackageMap = SortedDictionary<int32_t, DateTime>;
    using CountView = ReadOnlySortedDictionary<int32_t, int32_t>;

    static constexpr std::string_view PlunderRssRateKey = "magic.initValue.PlunderRssRate";
    static constexpr std::string_view ChipStartingPriceKey = "magic.Cost.Chip.StartingPrice";
    static constexpr std::string_view ChipPriceIncreasedKey = "magic.Cost.Chip.PriceIncreased";
    static constexpr std::string_view ChipMaxIncreasedNumberKey = "magic.Cost.Chip.NumberIncreased";
    static constexpr std::string_view ChipPackageKey = "magic.InitValue.ChipPackage";
    static constexpr int32_t IronGatherCastleLevel = 10;
    static constexpr int32_t ManaGatherCastleLevel = 15;
    static constexpr int32_t SpiritPowerUnit = 30;
    static constexpr int32_t SpiritTroopTier = 4;

    UserInventoryComponent() = default;
    explicit UserInventoryComponent(Model::User& owner) : UserComponent(owner) {}

    // Share in thousandths of the uncollected production a plunder can reach; read once, on first use.
    static int32_t PlunderResourceBuildingRatio();

    void Setup() {}
    void SetStartingValues();

    // Gold.
    int32_t Gold() const { return gold.Total(); }
    int32_t GetPaidGold() const { return gold.Paid(); }
    int32_t GetFreeGold() const { return gold.Free(); }
    // Free gold first; 1019 for a negative amount, 1005 beyond the total unless ignoreNegativeResult.
    void PayGold(int32_t amount, bool ignoreNegativeResult, bool applyStatistic);
    // 1018 for a negative part.
    void DepositGold(int32_t free, int32_t paid);
    void Deposit(const Model::Gold& value) { DepositGold(value.free, value.paid); }

    // Resources.
    Model::Resource& Resource() { return resource; }
    const Model::Resource& Resource() const { return resource; }
    // Adds every part; a part that would leave an amount below 0 fails with 1004 before anything changes.
    void IncreaseResource(const Model::Resource& amount);
    void IncreaseResource(const std::shared_ptr<const Model::Resource>& amount);
    // Subtracts every part; 1004 when any amount would drop below 0, and then nothing is taken.
    void DecreaseResource(const Model::Resource& amount);
    void DecreaseResource(const std::shared_ptr<const Model::Resource>& amount);
    // One type; a negative amount takes. 1004 below 0; a type other than the four changes nothing.
    void IncreaseResource(ResourceType type, int32_t amount);

    // Items.
    CountView Items() const { return std::shared_ptr<const ItemMap>(items); }
    ReadOnlySortedDictionary<int32_t, DateTime> Packages() const {
        return std::shared_ptr<const PackageMap>(packages);
    }
    int32_t GetItemCount(int32_t itemID) const;
    // The held rows (count above 0) whose effect trait is `modifierTrait`, in ascending id.
    std::vector<std::shared_ptr<const Model::Item>> GetItemList(ModifierTrait modifierTrait) const;
    // Adds (or, negative, takes) items: 1701 for an unknown id, "Invalid item count" below 0. Premade
    // equipment becomes one equipment item whatever the count; premade material is ignored.
    void AddItem(int32_t itemID, int32_t count);
    void RemoveItem(int32_t itemID, int32_t count);
    // A buy-and-use of `count` units: the units held are used and each missing one is bought at the
    // item's gold price, so the price grows with the units bought.
    struct ItemPurchase {
        int32_t used = 0;
        int32_t bought = 0;
        int64_t price = 0;
    };
    ItemPurchase PlanBuyAndUse(const Model::Item& item, int32_t count) const;
    // 1005 when the gold is short of the plan's price, before anything is taken.
    void CheckBuyAndUse(const ItemPurchase& plan) const;
    // Takes the plan's held units and its price (checked first, so nothing goes on a refusal).
    void TakeBuyAndUse(int32_t itemID, const ItemPurchase& plan);
    void AddSubCurrency(ItemCurrencyTrait trait, int32_t count);
    // 0 when the table has no currency item of that kind.
    int32_t GetSubCurrency(ItemCurrencyTrait trait) const;

    // A teleport is paid with the first held item of its modifier, else its gold, which the balance must
    // exceed (a balance equal to the price is refused); paid in gold, it counts as gold used. PayTeleport
    // refuses with 1005 (nothing paid) what CanPayTeleport refuses.
    bool CanPayTeleport(const TeleportPrice& price) const;
    void PayTeleport(const TeleportPrice& price);

    // Costs. An item never held fails even for a need of 0.
    bool Available(const Model::Cost& cost) const;
    bool Available(const CountView& required) const;
    bool Available(ResourceType type, int32_t amount) const { return resource.Available(type, amount); }
    bool Available(const Model::Resource& required) const { return resource.Available(required); }
    bool Available(const std::shared_ptr<const Model::Resource>& required) const {
        return resource.Available(required);
    }
    // Throw 1004 when adding or subtracting `amount` would leave a held amount below 0.
    void CheckIncrease(const Model::Resource& amount) const;
    void CheckDecrease(const Model::Resource& amount) const;
    // False with item none when resources are short; false with the lowest missing item's row otherwise.
    bool TryAvailable(const Model::Cost& cost, std::shared_ptr<const Model::Item>& item) const;
    bool TryAvailableItem(const Model::Cost& cost, std::shared_ptr<const Model::Item>& item) const;
    // Resources (food, wood, iron, mana), then items by ascending id; all checked before any is taken.
    void Consume(const Model::Cost& cost);
    void Consume(const std::shared_ptr<const Model::Cost>& cost) {
        if (cost) Consume(*cost);
    }
    void Consume(const CountView& required);
    // Gives back the cost scaled by the rate, rounded up (exactly as it is at a rate of 1).
    void Refund(const Model::Cost& cost, float rate);
    void Refund(const std::shared_ptr<const Model::Cost>& cost, float rate) {
        if (cost) Refund(*cost, rate);
    }
    // Gives back only resources, each amount x rate truncated.
    void RefundOnlyResource(const Model::Cost& cost, float rate);
    void RefundOnlyResource(const std::shared_ptr<const Model::Cost>& cost, float rate) {
        if (cost) RefundOnlyResource(*cost, rate);
    }

    // Lord experience, then the gold as free gold, the resources and the items in the reward's order.
    void Reward(const Model::Reward& reward);
    void Reward(const std::shared_ptr<const Model::Reward>& reward) {
        if (reward) Reward(*reward);
    }
    bool CanGather(PlantationTrait trait) const;

    // Plunder taken from this player as defender by an attacker carrying `capacity`; changes nothing.
    // A capacity of 0 or less carries nothing: both results are all 0.
    void GetPlunderAmount(int32_t capacity, std::shared_ptr<Model::Resource>& owned,
                          std::shared_ptr<Model::Resource>& total) const;
    // The plunder rule over given amounts: `waiting` is the uncollected production per type, `stored` the
    // stock, `protection` the protected amount per type.
    static void CalculatePlunder(const Model::Resource& waiting, const Model::Resource& stored,
                                 const Model::Resource& protection, int32_t capacity, Model::Resource& owned,
                                 Model::Resource& total);

    // Grants the divine power's production share of each resource rate and returns it as a reward.
    // `abilities` is any map view of ModifierTrait -> rate; its order is kept.
    template <class Map> std::shared_ptr<Model::Reward> WildGrowth(const Map& abilities) {
        std::vector<std::pair<ResourceType, int32_t>> grants;
        for (const auto& [trait, rate] : abilities)
            AddWildGrowth(grants, trait, rate);
        return GrantWildGrowth(grants);
    }

    // Spirit.
    int32_t SpiritGainedToday() const { return spiritGainedToday; }
    void SetSpiritGainedToday(int32_t value) { spiritGainedToday = value; }
    int32_t SpiritGainedResetTime() const { return spiritGainedResetTime; }
    void SetSpiritGainedResetTime(int32_t value) { spiritGainedResetTime = value; }
    // Today's cap minus what was gained since the last reset; may be negative, no reset applied.
    int32_t RemainingSpirit() const;
    // Spirit from the player's own dead troops of tier 4 and up; returns the amount gained.
    int32_t GainSpirit(const CountView& deadTroops);
    // The same rule with the status values given: the daily cap and the per-mille converge rate.
    int32_t GainSpirit(const CountView& deadTroops, int32_t cap, int32_t convergeRate);

    // Chips.
    static int32_t ChipStartingPrice();
    static int32_t ChipPriceIncreased();
    static int32_t ChipMaxIncreasedNumber();
    DateTime LastPurchaseChipTime() const { return lastPurchaseChipTime; }
    void SetLastPurchaseChipTime(DateTime value) { lastPurchaseChipTime = value; }
    int32_t PurchaseChipCount() const { return purchaseChipCount; }
    void SetPurchaseChipCount(int32_t value) { purchaseChipCount = value; }
    int32_t GetChipPrice() const;
    // Books one package bought (the gold is paid by the caller): the chips, then the day's count.
    void PurchasedChip();
    // True with the chip currency row; 1701 when the table has none.
    bool TryGetChipItem(std::shared_ptr<const Model::Item>& chipItem) const;
    // 1701 without a chip item, 1007 when fewer are held; a negative amount is refused.
    void ConsumeChips(int32_t consumeAmount);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("gold", self.gold);
        v("resource", self.resource);
        v("items", self.items);
        v("spiritGainedToday", self.spiritGainedToday);
        v("spiritGainedResetTime", self.spiritGainedResetTime);
        v("packages", self.packages);
        v("lastPurchaseChipTime", self.lastPurchaseChipTime);
        v("purchaseChipCount", self.purchaseChipCount);
    }

    // Single listeners, called synchronously inside AddItem and only when set.
    std::function<void(int32_t)> ItemAdd;
    std::function<void()> AddPremadeItem;

    Model::Gold gold;
    Model::Resource resource;
    std::shared_ptr<ItemMap> items = std::make_shared<ItemMap>();
    int32_t spiritGainedToday = 0;
    int32_t spiritGainedResetTime = 0;
    std::shared_ptr<PackageMap> packages = std::make_shared<PackageMap>();
    DateTime lastPurchaseChipTime;
    int32_t purchaseChipCount = 0;

private:
    // The currency row of a kind, null when the table has none (also beyond the kinds present).
    static std::shared_ptr<const Model::Item> FindCurrency(ItemCurrencyTrait trait);
    // Throws what AddItem(itemID, count) would throw, changing nothing.
    void CheckItemChange(int32_t itemID, int32_t count) const;
    void AddWildGrowth(std::vector<std::pair<ResourceType, int32_t>>& grants, ModifierTrait trait,
                       int32_t rate) const;
    std::shared_ptr<Model::Reward>
    GrantWildGrowth(const std::vector<std::pair<ResourceType, int32_t>>& grants);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
